"""Everything that comes in several languages, and the pop-up in which one is chosen."""

import plistlib
from typing import NamedTuple

from studio import (BLUE, CORAL, GOLD, GREEN, LILAC, MINT, ORANGE, PINK, PURPLE, RED, ROSE, SHADOW, TEAL,
                    WHITE, YELLOW, bow, darker, drop, fill, flower, gem, glossy, heart, leaf, lighter, line,
                    panel, picture, place, shadowed, sparkle, star)

from .lettering import caption, logo, ribbon
from .parts import MIDDLE, WHOLE_SCREEN, centred
from .splash import butterfly

LANGUAGE_COUNT = 55


class Language(NamedTuple):
    id: int
    english_name: str
    own_name: str
    beauty_salon: str
    loading: str
    play: str
    font: str = "Noto Sans"


# In the order of the pop-up's buttons.
LANGUAGES = (
    Language(54, "Chinese", "中文", "美容沙龙", "加载中", "开始", "Noto Sans CJK SC"),
    Language(19, "French", "Français", "Salon de beauté", "Chargement", "Jouer"),
    Language(10, "German", "Deutsch", "Schönheitssalon", "Wird geladen", "Spielen"),
    Language(15, "Spanish", "Español", "Salón de belleza", "Cargando", "Jugar"),
    Language(41, "Russian", "Русский", "Салон красоты", "Загрузка", "Играть"),
    Language(29, "Korean", "한국어", "뷰티 살롱", "로딩 중", "시작", "Noto Sans CJK KR"),
    Language(26, "Japanese", "日本語", "ビューティーサロン", "読み込み中", "あそぶ", "Noto Sans CJK JP"),
    Language(34, "Dutch", "Nederlands", "Schoonheidssalon", "Laden", "Spelen"),
    Language(2, "Arabic", "العربية", "صالون التجميل", "جارٍ التحميل", "العب", "Noto Sans Arabic"),
    Language(21, "Hindi", "हिन्दी", "ब्यूटी सैलून", "लोड हो रहा है", "खेलें", "Noto Sans Devanagari"),
    Language(13, "English", "English", "Beauty Salon", "Loading", "Play"),
)
ENGLISH = LANGUAGES[-1]
BUBBLE_COLOURS = (RED, BLUE, ORANGE, "#4fcf9a", PURPLE, PINK, CORAL, TEAL, GREEN, ORANGE, BLUE)
BUBBLE_CHARMS = ((star, YELLOW), (flower, WHITE), (heart, RED), (flower, YELLOW), (gem, PINK), (bow, LILAC),
                 (flower, lighter(PINK)), (drop, WHITE), (star, YELLOW), (leaf, GREEN), (heart, PINK))
LOGO_COLOURS = (ROSE, ORANGE, "#ffd23c", "#5fd68a", "#3cc4ee", BLUE, "#b27cf2", PINK)
SPEECH_BUBBLE = ("M-74 76L74 76C116 76 142 48 142 6C142 -36 116 -66 74 -66L-30 -66Q-56 -92 -92 -96"
                 "Q-76 -82 -78 -66C-118 -64 -142 -36 -142 6C-142 48 -116 76 -74 76Z")
LOW_BUTTON_LIFT = 10 / 0.6  # The last button is placed 10 below its neighbour; its drawing makes up for that.


def _title(language):
    crest = [place(butterfly(), -28, 134, 0.36, 14), star(-118, 132, 15, turn=14), sparkle(-150, 166, 16),
             sparkle(232, 122, 20), star(204, 150, 11, turn=-10)]
    banner = [ribbon(218, PURPLE), place(caption(language.beauty_salon, language.font, 42,
                                                 darker(PURPLE, 0.55)), 0, 4)]
    posies = [[leaf(side * 238, -96, 20, turn=side * 40), flower(side * 218, -106, 21, WHITE)]
              for side in (-1, 1)]
    return [place(banner, 0, -122), place(logo("Tovaline", LOGO_COLOURS, "#b0368c"), 10, -24, 0.83), posies,
            crest]


def _button(index):
    language, colour = LANGUAGES[index], BUBBLE_COLOURS[index]
    charm, charm_colour = BUBBLE_CHARMS[index]
    size = min(54, 430 / len(language.own_name)) if language.font == ENGLISH.font else 68
    bubble = [shadowed(line(SPEECH_BUBBLE, WHITE, 11), 3, 1.5), glossy(SPEECH_BUBBLE, colour, width=3),
              place(caption(language.own_name, language.font, size, darker(colour, 0.6)), 0, 3),
              shadowed(charm(100, 72, 27, charm_colour, -12))]
    return place(bubble, 0, LOW_BUTTON_LIFT * (language is ENGLISH))


def _box():
    garland = [flower(side * x, 336 - x * 0.04, radius, colour) for side in (-1, 1)
               for x, radius, colour in ((134, 14, YELLOW), (104, 19, WHITE), (68, 22, LILAC))]
    leaves = [leaf(side * 160, 330, 18, turn=side * -12) for side in (-1, 1)]
    return [panel(-328, -366, 648, 700, PINK, 56), shadowed([leaves, garland, bow(0, 342, 52, ROSE)]),
            shadowed(place(butterfly(), 196, -268, 0.44, -16)), star(120, -314, 10, GOLD),
            star(272, -318, 12, MINT)]


def _write_texts(path):
    known = {language.id: language for language in LANGUAGES}
    by_id = [known.get(number, ENGLISH) for number in range(LANGUAGE_COUNT)]
    path.write_bytes(plistlib.dumps({getattr(ENGLISH, field): [getattr(each, field) for each in by_id]
                                     for field in ("beauty_salon", "loading", "play")}))


def recipes():
    veil = fill(WHOLE_SCREEN, SHADOW, opacity=0.72)
    made = {"MultiLanguage.plist": _write_texts,
            "Complete_PopupBg.png": picture(veil, (768, 1210), MIDDLE),
            "PopUp_Box.png": centred(_box, (680, 780))}
    for index, language in enumerate(LANGUAGES):
        loading = caption(language.loading, language.font, 68, darker(PURPLE, 0.3))
        made |= {f"Language_{index}.png": centred(_button(index), (308, 244)),
                 f"MainScreen_title_{language.id}.png": centred(_title(language), (650, 390)),
                 f"Title_{language.english_name}.png": centred(loading, (520, 130))}
    return made

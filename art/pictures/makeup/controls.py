"""The counter with its category buttons, the side panel, and their arrows."""

from functools import partial

import girl
from pictures.wardrobe import earrings
from pictures.wardrobe.collection import side_by_side
from studio import (BLUE, CORAL, GOLD, GREEN, LILAC, MINT, PINK, PURPLE, RED, ROSE, SKY, SQUASH, TEAL, WHITE,
                    box, button, contact_shadow, ellipse, fill, gem, glossy, heart, lighter, line, markup,
                    panel, picture, place, polar, radial, scallops, shadowed, shelf, silhouette, symmetric)

from . import cosmetics, hairstyles, props
from .samples import eye

# A button is shown at its full height until it is tapped, and at 0.85 of it afterwards.
_BUTTON_SQUASH = 0.85


def hairdo():
    head = [[fill(ear, girl.SKIN, girl.SKIN_LINE, 4) for ear in girl.EARS],
            fill(girl.HEAD, girl.SKIN, girl.SKIN_LINE, 6), girl.shut_eyes(), girl.blush(), girl.lips(),
            hairstyles.pigtails(hairstyles.STYLES[0].colour)]
    stand = glossy(symmetric("M0 0C-30 0 -46 3 -44 9C-22 14 -14 24 -14 60L0 60"), GOLD, width=2)
    return [place(stand, -24), place(head, -24, 108, 0.27, pivot=(girl.CENTRE, 560)),
            place(props.hairbrush(), 60, 2, 0.76, -10)]


def _sample_card(drawing, at, scale, colour):
    return [glossy(box(-70, 0, 140, 120, 24), colour, width=2, shine=0),
            fill(box(-62, 8, 124, 104, 18), girl.SKIN_LIGHT, WHITE, 2),
            place(drawing, 0, 60, scale, pivot=at)]


def eye_colours():
    shades = [heart(x, 22, 22, colour) for x, colour in zip((-66, -22, 22, 66), (BLUE, GREEN, PURPLE, GOLD))]
    return [place(_sample_card(eye(), (289, 556), 0.9, MINT), 0, 26), shades]


def blusher():
    return [place(props.powder_brush(PURPLE), 46, 2, 0.8, -14), place(props.compact(ROSE), -22, 6, 1.08)]


def lash_kit():
    card = _sample_card(cosmetics.shut_lashes(), (294, 524), 1, PINK)
    return [place(card, -38, 4, 0.84, 5), place(props.mascara(PURPLE), 26, 0, 1.08)]


def lipsticks():
    return [place(props.lipstick_tube(colour), x, 0, scale, -x / 9)
            for x, scale, colour in ((-48, 0.95, CORAL), (48, 0.95, PURPLE), (0, 1.16, RED))]


def earring_case():
    """An open jewel case with a pair hanging in its lid."""
    lid, lining = box(-76, 30, 152, 146, 30), box(-66, 38, 132, 128, 22)
    return [glossy(lid, PURPLE, width=2, shine=0), fill(lining, radial(WHITE, lighter(PINK, 0.65)), GOLD, 3),
            place(shadowed(side_by_side(earrings.hearts)), 0, 104, 0.86),
            glossy(box(-80, 0, 160, 42, 13), PURPLE, width=2), line("M-76 31L76 31", GOLD, 4),
            gem(0, 27, 12, SKY)]


def doily():
    """The eighth button does nothing, so it lies flat and pale, as part of the counter."""
    lace = [fill(scallops(ellipse(0, 0, 54), 16, -6) + "Z", WHITE, lighter(LILAC, 0.1), 1.5),
            [fill(ellipse(*polar(0, 0, 48, 22.5 * hole + 11), 3.5), lighter(LILAC, 0.3))
             for hole in range(16)],
            line(ellipse(0, 0, 36), lighter(LILAC, 0.3), 2, stroke_dasharray="4 5")]
    return place(lace, 36, -22, (1, 0.45))


def _standing(draw):
    """White-edged, to stand out from her clothes."""
    drawing = markup(draw())
    edge = silhouette([place(drawing, *polar(0, 0, 3.5, angle)) for angle in range(0, 360, 45)], WHITE)
    return [contact_shadow(0, 2, 160), edge, drawing]


def _category_button(draw, height, width=224):
    return picture(partial(_standing, draw), (width, height), (0, height / 2 / _BUTTON_SQUASH - 18),
                   squash=_BUTTON_SQUASH)


def _arrow(turn):
    return picture(button(0, 0, 42, ROSE, "chevron", turn), (94, 88), (0, 0), squash=_BUTTON_SQUASH)


def counter():
    return [fill(box(-400, -100, 800, 160), LILAC), shelf(-410, -96, 820, 172, LILAC, 40)]


def recipes():
    categories = ((hairdo, 188), (eye_colours, 152), (blusher, 156), (lash_kit, 176),
                  (partial(props.palette, TEAL, cosmetics.EYESHADOWS[:6]), 168), (lipsticks, 172),
                  (earring_case, 180, 176))  # narrow, so that its box stays off the doily
    buttons = [_category_button(*category) for category in categories]
    buttons.append(picture(doily, (200, 88), (0, 0), squash=SQUASH))
    turns = {"next": 0, "up": 90, "previous": 180, "down": 270}
    return {
        "SpaView_panel.png": picture(counter, (772, 152), (0, 0), squash=SQUASH),
        # It runs off the right of the window, and its arrows sit on its two ends.
        "Phase3_MakeupView_panel.png": picture(panel(-56, -424, 200, 852, PINK, 44), (196, 700), (0, 0),
                                               squash=SQUASH),
        **{f"Phase3_MakeupView_{way}_arrow.png": _arrow(turn) for way, turn in turns.items()},
        **{f"Phase3_MakeupView_PannelBtn_{number}.png": recipe for number, recipe in enumerate(buttons, 1)},
    }

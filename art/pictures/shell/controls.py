"""The round buttons of the title, the level screen and the settings."""

from studio import (BLUE, GOLD, LILAC, ORANGE, PINK, PURPLE, RED, ROSE, TEAL, WHITE, box, button, darker,
                    ellipse, fill, flower, gem, line, place, polar, rounded, shadowed, silhouette)

from .parts import GO_GREEN, centred

SETTING_SIZE = (90, 90)
SWITCHED_OFF = "#a9a6c4"
# On the level screen these two stand 85 apart, the second at 0.8, and both rock by 5 degrees. Their boxes
# stay apart as long as home + 0.8 * language is at most 156.
HOME_SIDE = 82
LANGUAGE_SIDE = 92


def _gear():
    teeth = [polar(0, 0, reach, 45 * tooth + turn) for tooth in range(8)
             for reach, turn in ((19, -15), (27, -9), (27, 9), (19, 15))]
    return fill(rounded(teeth, 2.5) + ellipse(0, 0, 8.5), WHITE, fill_rule="evenodd")


def _notes():
    return [fill(ellipse(-14, -16, 9, 7.5) + ellipse(11, -11, 9, 7.5), WHITE),
            line("M-7.5 -15L-7.5 17M17.5 -10L17.5 22", WHITE, 5),
            fill(rounded([(-10, 9), (20, 15), (20, 26), (-10, 20)], 2), WHITE)]


def _loudspeaker():
    return [fill(rounded([(-25, -9), (-14, -9), (3, -24), (3, 24), (-14, 9), (-25, 9)], 4), WHITE),
            line("M10 9Q16 0 10 -9M17 17Q30 0 17 -17", WHITE, 4.5)]


def _camera():
    body = box(-25, -18, 50, 35, 7) + ellipse(0, -1, 12.5)
    return [fill(body, WHITE, fill_rule="evenodd"), fill(box(-11, 14, 22, 9, 4) + ellipse(0, -1, 7.5), WHITE)]


def _globe():
    return line(ellipse(0, 0, 25) + ellipse(0, 0, 11.5, 25) + "M-23 9L23 9M-23 -9L23 -9", WHITE, 3.8)


def _embossed(glyph, colour):
    return [button(0, 0, 45, colour), place(silhouette(glyph, darker(colour, 0.4), 0.8), 0.6, -2), glyph]


def _off(glyph):
    stroke = "M-23 23L23 -23"
    return [_embossed(glyph, SWITCHED_OFF), line(stroke, WHITE, 10), line(stroke, RED, 6)]


def _charm():
    """A brooch, so that nobody takes it for a button."""
    return shadowed([flower(0, 0, 44, GOLD, 36), flower(0, 0, 38, PINK), gem(0, 0, 14, LILAC)], 2, 1)


def recipes():
    settings = {
        "1_1": _embossed(_gear(), PURPLE),
        "2_1": _embossed(_notes(), PINK),
        "2_2": _off(_notes()),
        "3_1": _embossed(_loudspeaker(), TEAL),
        "3_2": _off(_loudspeaker()),
        "4_1": _embossed(_camera(), ORANGE),
        "5_1": place(_charm(), scale=0.92),  # Small enough to hide under the gear.
        "next-button": button(0, 0, 45, TEAL, "chevron"),
        "previous-button": button(0, 0, 45, TEAL, "chevron", 180),
    }
    return {
        **{f"Setting_{name}.png": centred(drawing, SETTING_SIZE, 0.92) for name, drawing in settings.items()},
        "MainScreen_play.png": centred(button(2, -17, 64, GO_GREEN, "play"), (160, 176)),
        "MainScreen_mulity.png": centred(_embossed(_globe(), BLUE), (LANGUAGE_SIDE,) * 2, 0.97),
        "levelscreen_home.png": centred(button(0, 1, 38, PINK, "home"), (HOME_SIDE,) * 2),
        "PopUp_Close.png": centred(button(0, 1, 45, ROSE, "cross"), (100, 100)),
    }

"""The counter with its category buttons, the side panel, and their arrows."""

from functools import partial

import girl
from studio import (BLUE, CORAL, GOLD, GREEN, LILAC, MINT, PINK, PURPLE, RED, ROSE, SKY, SQUASH, TEAL, WHITE,
                    both_sides, box, button, contact_shadow, darker, drop, ellipse, fill, gem, glossy, heart,
                    lighter, line, markup, panel, pearl, picture, place, polar, scallops, shelf, silhouette,
                    symmetric)

from . import cosmetics, hairstyles, props
from .samples import eye

# A button is shown at its full height until it is tapped, and at 0.85 of it afterwards.
_BUTTON_SQUASH = 0.85


def wig_stand():
    head = [fill(girl.HEAD, girl.SKIN, girl.SKIN_LINE, 6), [fill(ear, girl.SKIN) for ear in girl.EARS],
            girl.shut_eyes(), girl.blush(), girl.lips(), hairstyles.braids(hairstyles.STYLES[0].colour)]
    stand = glossy(symmetric("M0 0C-30 0 -44 4 -42 10C-20 16 -11 30 -11 80L0 80"), lighter(PINK, 0.5),
                   width=2)
    return [place(props.hairbrush(), 44, 2, 0.8, -12), place(stand, -34),
            place(head, -34, 0, 0.235, pivot=(girl.CENTRE, 40))]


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
    return [place(card, -36, 4, 0.84, 5), place(props.mascara(PURPLE), 32, 0, 1.1)]


def lipsticks():
    return [place(props.lipstick_tube(colour), x, 0, scale, -x / 9)
            for x, scale, colour in ((-48, 0.95, CORAL), (48, 0.95, PURPLE), (0, 1.16, RED))]


def earring_stand():
    earring = [line("M-54 150L-54 112", darker(GOLD), 3), pearl(-54, 128, 9), drop(-54, 88, 31, SKY),
               gem(-54, 80, 10, PINK)]
    arm = "M0 140C-16 176 -40 142 -58 150C-74 158 -68 172 -60 168"
    return [both_sides([line(arm, darker(GOLD, 0.4), 9), line(arm, GOLD, 5.5), earring]),
            props.barrel(10, 11, 150, GOLD), heart(0, 166, 15, ROSE),
            glossy(symmetric("M0 0C-36 0 -52 4 -48 12C-30 20 -10 20 -5 36L0 36"), GOLD, width=2)]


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
    categories = ((wig_stand, 188), (eye_colours, 152), (blusher, 156), (lash_kit, 176),
                  (partial(props.palette, TEAL, cosmetics.EYESHADOWS[:6]), 168), (lipsticks, 172),
                  (earring_stand, 180, 176))  # narrow, so that its box stays off the doily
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

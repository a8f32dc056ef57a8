"""The category buttons, the side panel with its arrows, and the done button."""

from functools import partial

import girl
from studio import (BLUE, LILAC, ORANGE, PINK, PURPLE, ROSE, TEAL, WHITE, YELLOW, along, button, clip, darker,
                    ellipse, fill, glossy, inner_shade, lighter, line, linear, pearl, picture, place, radial,
                    scallops, shadowed, star)

from . import dresses, earrings, necklaces, shoes
from .collection import side_by_side
from .trinkets import wire


def _head():
    return girl.close_up(clothes=list)


def _tutu():
    return dresses.tutu().hung()


# By category: the button's colour, what it shows, the middle of that, and its scale.
CATEGORIES = (
    (PINK, _head, (383, 540), 0.155),
    (PURPLE, necklaces.locket, (383, 228), 0.5),
    (BLUE, _tutu, (385, 596), 0.25),
    (TEAL, shoes.SHOES[0][0], (385, 174), 0.66),
    (ORANGE, partial(side_by_side, earrings.chandeliers), (0, -2), 0.6),
)


def category_button(colour, draw, middle, scale):
    """A rosette with the item in its middle."""
    face = ellipse(0, 0, 49)
    return [shadowed(glossy(scallops(ellipse(0, 0, 56), 16, -5) + "Z", colour, width=1.8, shine=0), 2.5, 1.5),
            fill(face, radial(WHITE, lighter(colour, 0.85), lighter(colour, 0.55))),
            clip(face, shadowed(place(draw(), scale=scale, pivot=middle), 2, 1.2)), wire(face, 3.6)]


def side_panel(colour=LILAC):
    """A quilted board that runs off the right of the window, and narrows round the arrows at both ends."""
    rim = ("M790 934L722 934C680 934 660 910 656 872C652 836 622 838 622 796"
           "L622 276C622 234 652 236 656 200C660 162 680 138 722 138L790 138")
    board = rim + "Z"
    quilting = [line(f"M600 {y}L800 {y + rise}", WHITE, 1.5, opacity=0.35)
                for y in range(-80, 1160, 44) for rise in (-200, 200)]
    return [shadowed(fill(board, linear(lighter(colour, 0.15), darker(colour, 0.16))), 4, 5, 0.4),
            clip(board, quilting), inner_shade(board, darker(colour, 0.4), 7, -3, 5, 0.6), wire(rim, 8),
            [pearl(*spot, 3.2) for spot in along(rim, 56)]]


def done_button():
    return [button(0, 0, 47, "#4fcf9a", "tick"), star(-38, 34, 13, YELLOW, 15),
            star(42, -28, 10, YELLOW, -15)]


def recipes():
    def arrow(turn):
        return picture(button(0, 1, 39, ROSE, "chevron", turn), (96, 88), (0, 0))

    buttons = [partial(category_button, *category) for category in CATEGORIES]
    return {
        **{f"DressUp_Button_Dress_{number}.png": picture(draw, (132, 132), (0, -1))
           for number, draw in enumerate(buttons, 1)},
        "Phs3_SubPanel.png": picture(side_panel, (176, 836), (680, 540)),
        "prev.png": arrow(90),
        "next.png": arrow(-90),
        "done.png": picture(done_button, (108, 106), (0, -1)),
    }

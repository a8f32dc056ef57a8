"""What several of the spa's tools are made of."""

import math

from studio import (SILVER, WHITE, box, cylinder, darker, ellipse, fill, glossy, lighter, line, linear, place,
                    shadowed)

STEEL_EDGE = darker(SILVER, 0.5)
STOUT = 1.35  # How much a slim tool is widened for its icon, so that it still reads when small.


def aimed(tool, tip, grip, scale=1):
    """Lays down a tool that was drawn upright with its working point at the origin."""
    heading = math.degrees(math.atan2(tip[1] - grip[1], tip[0] - grip[0]))
    return place(tool, *tip, scale, heading - 90)


def shrunk(tool, tip, grip, scale):
    """The same for an icon."""
    return shadowed(aimed(tool, tip, grip, (scale * STOUT, scale)), 2, 1.5)


def turned(outline, colour, width=2):
    """Something round and upright: a handle, a cap or a collar."""
    return fill(outline, cylinder(colour), darker(colour, 0.45), width)


def collar(y, width, height, colour=SILVER):
    return turned(box(-width / 2, y, width, height, 3), colour, 1.6)


def dish(radius_x, radius_y, colour):
    """A shallow plate about the origin."""
    return [glossy(ellipse(0, -7, radius_x - 3, radius_y), darker(colour, 0.12), shine=0),
            glossy(ellipse(0, 0, radius_x, radius_y), colour, shine=0),
            line(ellipse(0, 0, radius_x - 7, radius_y - 6), WHITE, 3, stroke_dasharray="0.1 9"),
            fill(ellipse(0, -1, radius_x - 14, radius_y - 12), linear(lighter(colour, 0.55), WHITE),
                 darker(colour, 0.1), 1.5)]

"""What the salon's tools are built from."""

from studio import (SILVER, SQUASH, WHITE, box, cylinder, darker, fill, glossy, lighter, line, linear,
                    picture, shadowed)

STEEL = "#8794b5"
CHARCOAL = "#5d5a82"


def tool(drawing, size, foot=0):
    """A picture for the panel of a drawing that stands on the origin, `foot` right of the picture's middle.

    Every tool's picture is as high as puts its bottom edge on the shadow that the game lays under it.
    """
    middle = (-foot, size[1] / 2 / SQUASH - 4)
    return picture(lambda: shadowed(drawing(), 2, 1.5), size, middle, squash=SQUASH)


def upright(width, bottom, top, radius):
    """The outline of a part that is centred on the tool's axis."""
    return box(-width / 2, bottom, width, top - bottom, radius)


def barrel(outline, colour):
    return fill(outline, cylinder(colour), darker(colour, 0.42), 2.2)


def chrome(outline):
    paint = linear((0, SILVER), (0.28, WHITE), (0.55, SILVER), (0.8, lighter(STEEL, 0.2)), (1, SILVER),
                   start=(0, 0.6), end=(1, 0.4))
    return fill(outline, paint, darker(STEEL), 2.2)


def ribs(width, heights, colour):
    return [line(f"M{-width / 2} {y}Q0 {y - 4} {width / 2} {y}", darker(colour, 0.3), 2.2, opacity=0.6)
            for y in heights]


def badge(outline, colour):
    """A pale label, to print an emblem on."""
    return glossy(outline, lighter(colour, 0.9), width=1.6, shine=0)

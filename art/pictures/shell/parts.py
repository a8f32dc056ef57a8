"""What several of these screens are built from."""

import random

from studio import (GOLD, SQUASH, WHITE, box, darker, fill, lighter, linear, picture, polar, polygon, radial,
                    sparkle)

MIDDLE = (384, 512)
WHOLE_SCREEN = box(-40, -170, 848, 1364)
GO_GREEN = "#4fcf7e"
GILT = linear(lighter(GOLD, 0.75), GOLD, darker(GOLD, 0.12), start=(0.2, 1), end=(0.8, 0))
GILT_EDGE = darker(GOLD, 0.4)


def backdrop(drawing):
    """The recipe for a background, which is shown stretched from y -128 to 1152."""
    return picture(drawing, (768, 1024), MIDDLE, squash=SQUASH)


def centred(drawing, size, scale=1):
    return picture(drawing, size, (0, 0), scale)


def arch(x, bottom, width, height):
    """The outline of a round-headed window or door."""
    radius, top = width / 2, bottom + height
    left, right, spring, pull = x - radius, x + radius, top - radius, radius * 0.552
    return (f"M{left} {bottom}L{left} {spring}C{left} {spring + pull} {x - pull} {top} {x} {top}"
            f"C{x + pull} {top} {right} {spring + pull} {right} {spring}L{right} {bottom}Z")


def sunburst(x, y, radius, count=16, opacity=0.5):
    fading = radial((0, WHITE, opacity), (1, WHITE, 0), centre=(x, y), radius=radius, scene=True)
    step = 360 / count
    return [fill(polygon([(x, y), *(polar(x, y, radius * 1.1, 90 + step * (ray + side))
                                    for side in (-0.25, 0.25))]), fading) for ray in range(count)]


def strewn(seed, count, left, bottom, right, top):
    """(x, y, a number from 0 to 1) for things scattered over a box."""
    chance = random.Random(seed)
    return [(chance.uniform(left, right), bottom + (top - bottom) * (index + chance.random()) / count,
             chance.random()) for index in range(count)]


def glitter(seed, count, *area):
    return [sparkle(x, y, 6 + 12 * size) for x, y, size in strewn(seed, count, *area)]

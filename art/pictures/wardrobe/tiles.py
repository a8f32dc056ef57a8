"""The gilt-edged tile that every item of the dress-up is offered on."""

from studio import (GOLD, LILAC, WHITE, box, clip, darker, fill, inner_shade, lighter, line, linear, picture,
                    place, radial, shadowed)

SIZE = (128, 140)  # Even while it wobbles, its box stays clear of its neighbours' and the arrows'.
FRAME = box(-60, -65, 120, 132, 22)
WINDOW = box(-56, -61, 112, 124, 18)


def tile(content):
    gilt = linear(lighter(GOLD, 0.7), GOLD, darker(GOLD, 0.12), start=(0.2, 1), end=(0.8, 0))
    return [shadowed(fill(FRAME, gilt, darker(GOLD, 0.35), 1.4), 2, 1.2, 0.4),
            fill(WINDOW, radial(WHITE, "#fff8fc", lighter(LILAC, 0.6), centre=(0.45, 0.58), radius=0.75)),
            inner_shade(WINDOW, LILAC, 1.5, -3, 2.5, 0.5), clip(WINDOW, shadowed(content, 2, 1.5, 0.25)),
            line(WINDOW, darker(GOLD, 0.25), 1.2)]


def thumbnail(drawing, at, scale):
    """The recipe for a tile centred on the point `at` of a drawing (or of a function that makes one).

    It shows 112 by 124 pixels of it.
    """
    def draw():
        return tile(place(drawing() if callable(drawing) else drawing, 0, 1, scale, pivot=at))

    return picture(draw, SIZE, (0, 0))

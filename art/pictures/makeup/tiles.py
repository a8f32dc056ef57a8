"""The tiles that items are offered on."""

from studio import LILAC, WHITE, box, clip, darker, fill, lighter, line, picture, place, radial, shadowed

SIZE = (132, 128)  # The closest slots are 130 apart.
_MARGIN = 5


def tile(drawing, at, scale, size):
    """A card about the origin that shows the drawing around its point `at`."""
    width, height = (side - 2 * _MARGIN for side in size)
    card = box(-width / 2, -height / 2, width, height, 26)
    window = box(4 - width / 2, 4 - height / 2, width - 8, height - 8, 22)
    content = place(drawing() if callable(drawing) else drawing, scale=scale, pivot=at)
    return [shadowed(fill(card, WHITE, darker(LILAC, 0.15), 1.5), 2, 1.2),
            fill(window, radial(WHITE, lighter(LILAC, 0.45), radius=0.75)), clip(window, content),
            line(window, LILAC, 1.2)]


def thumbnail(drawing, at, scale, size=SIZE, squash=1):
    """The recipe for a tile, on which 114 by 110 pixels of the scaled drawing show at the usual size."""
    pixels = (size[0], round(size[1] * squash))
    return picture(lambda: tile(drawing, at, scale, size), pixels, (0, 0), squash=squash)

"""The candy letters of the two logos, and the ribbon that carries a line of text."""

from studio import (GOLD, ROSE, WHITE, blur, both_sides, darker, ellipse, fill, heart, lighter, line, linear,
                    mask, moved, place, rounded, shadowed, text, warped)

STROKE = 31
GAP = 33
TALLNESS = 1.22
DOT = (0, 146)

# The path of the pen, and how far it advances. The T leans over the letter that follows it.
LETTERS = {
    "B": ("M0 0L0 124C74 134 76 72 14 68C92 74 88 -10 0 0", 66),
    "T": ("M-14 118Q38 134 94 128M38 126Q34 60 38 0", 50),
    "a": (ellipse(31, 35, 31, 35) + "M63 70L63 14Q63 2 69 0", 70),
    "e": ("M3 36Q34 28 58 44C58 84 0 82 0 35C0 -4 38 -8 58 6", 58),
    "i": ("M0 70L0 0", 2),
    "l": ("M0 130L0 20Q0 0 12 0", 12),
    "n": ("M0 70L0 0M0 34C4 80 56 84 56 42L56 0", 59),
    "o": (ellipse(32, 35, 32, 36), 63),
    "r": ("M0 70L0 0M0 32Q6 74 40 70", 40),
    "v": ("M0 70Q10 28 28 0Q46 28 56 70", 54),
}


def _candy(path, colour):
    paint = linear(lighter(colour, 0.5), colour, darker(colour, 0.12), start=(0, 150), end=(0, -16),
                   scene=True)
    modelling = [blur(3, line(path, darker(colour, 0.25), STROKE + 4),
                      line(moved(path, -2, 4), paint, STROKE - 5)),
                 blur(1.3, line(moved(path, -5, 6), WHITE, 5, opacity=0.75))]
    return [line(path, darker(colour, 0.55), STROKE + 5), mask(line(path, WHITE, STROKE), modelling)]


def logo(word, colours, rim, bend=0.0004):
    """A word standing on an arc through the origin, each letter in the next of the colours."""
    pen = -(sum(LETTERS[letter][1] + GAP for letter in word) - GAP) / 2
    rims, borders, faces = [], [], []
    for index, letter in enumerate(word):
        stroke, advance = LETTERS[letter]
        path = warped(stroke, lambda x, y: (x, y * TALLNESS))
        middle = pen + advance / 2
        spot = dict(x=middle, y=-bend * middle ** 2, turn=-115 * bend * middle, pivot=(advance / 2, 0))
        is_dotted = letter == "i"
        outer = path + (ellipse(*DOT, 9) if is_dotted else "")
        rims.append(place([line(moved(outer, 0, drop), rim, STROKE + 34) for drop in (0, -7)], **spot))
        borders.append(place(line(outer, WHITE, STROKE + 23), **spot))
        faces.append(place([_candy(path, colours[index % len(colours)]), is_dotted and heart(*DOT, 24, ROSE)],
                           **spot))
        pen += advance + GAP
    return [shadowed(rims, 7, 5), borders, faces]


def ribbon(half_width, colour):
    """A banner 76 high, about the origin."""
    end = half_width + 44
    tail = rounded([(-half_width + 30, 16), (-end, 14), (-end + 22, -20), (-end, -54),
                    (-half_width + 30, -52)], 4)
    band = (f"M{-half_width} 34Q0 50 {half_width} 34L{half_width} -38Q0 -30 {-half_width} -38Z")
    hems = "".join(f"M{8 - half_width} {y}Q0 {y + rise} {half_width - 8} {y}"
                   for y, rise in ((28, 16), (-32, 8)))
    edge = darker(colour, 0.5)
    return shadowed([both_sides(fill(tail, darker(colour, 0.2), edge, 3)),
                     fill(band, linear(lighter(colour, 0.25), colour, darker(colour, 0.15)), edge, 3),
                     line(hems, lighter(GOLD, 0.5), 2, stroke_dasharray="7 6")], 5, 4)


def caption(words, font, size, edge):
    """White words with a coloured edge, centred on the origin."""
    baseline = -size * 0.33
    return [text(words, 0, baseline - size * 0.05, size, edge, edge, size * 0.18, font),
            text(words, 0, baseline, size, WHITE, edge, size * 0.18, font)]

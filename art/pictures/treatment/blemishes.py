"""What ails her, each drawn about the origin.

Thirty of them share one face, so every kind has a colour and an outline of its own and stays well inside
its picture.
"""

import random

from studio import (INK, SKY, WHITE, YELLOW, blur, both_sides, darker, drop, ellipse, fill, glossy, glow,
                    lighter, line, linear, place, polar, radial, scallops, shadowed, smooth, sparkle, star,
                    taper)

SORE = "#f7798c"
BRUISE = "#b98ae0"
MUD = "#a8744a"
DRY = "#f6cfa2"
WAX = "#ffd257"
GERM_COLOURS = ("#86d94f", "#4fd0c8", "#ffb23e", "#7fa8ff")


def _blob(radius_x, radius_y, seed, count=9, wobble=0.14):
    chance = random.Random(seed)
    points = [polar(0, 0, 1 + chance.uniform(-wobble, wobble), 360 * i / count) for i in range(count)]
    return smooth([(x * radius_x, y * radius_y) for x, y in points], closed=True)


def _scatter(count, radius_x, radius_y):
    """Points spread evenly over an ellipse, like the seeds of a sunflower."""
    points = [polar(0, 0, ((i + 0.5) / count) ** 0.5, 137.5 * i) for i in range(count)]
    return [(x * radius_x, y * radius_y) for x, y in points]


def _dome(x, y, radius, colour):
    paint = radial(lighter(colour, 0.65), colour, darker(colour, 0.12), centre=(0.38, 0.68), radius=0.7)
    return [fill(ellipse(x, y, radius, radius * 0.92), paint, darker(colour, 0.25), 1.1),
            fill(ellipse(x - radius * 0.34, y + radius * 0.36, radius * 0.22), WHITE, opacity=0.85)]


def bump():
    crest = "M-38 -12C-30 -6 -29 27 1 27C31 27 30 -6 39 -12"
    paint = linear((0, "#ffc9cc"), (0.4, "#ff93a8"), (0.75, "#f088b4", 0.8), (1, BRUISE, 0))
    return [glow(0, -6, 54, 36, BRUISE, 0.75), fill(crest + "C20 -28 -20 -28 -38 -12Z", paint),
            fill(taper(crest, 3.2), "#c9598c"), fill(taper("M-18 8Q-14 19 -2 21", 5.5), WHITE, opacity=0.9),
            star(42, 22, 10, turn=-15), star(25, 37, 6.5, turn=20), star(-40, 6, 7, turn=10)]


def sting():
    thorn = fill("M-1 2L13 17L4 -1Z", darker(BRUISE, 0.6), darker(BRUISE, 0.6), 1)
    return [glow(0, 0, 25, 23, BRUISE, 0.95), _dome(0, -1, 11, BRUISE), thorn]


def pimple():
    return [glow(0, 0, 19, 19, SORE, 0.8), _dome(0, 0, 9.5, "#ff7d7d"), _dome(-0.5, 1, 4.4, "#fff0b8")]


def pimple_mark():
    return [glow(0, 0, 13, 13, SORE, 0.85), fill(ellipse(0, 0, 4), darker(SORE, 0.1))]


def ointment():
    """The dab that sinks into a pimple's mark."""
    return [glossy(_blob(15, 13, 4), "#d5fbee", line("M-7 -2C-6 7 7 7 6 -1C5 -5 -1 -4 0 0", "#7fd8bd", 1.8),
                   width=1.2)]


def soothing_glow():
    return [glow(0, 0, 22, 22, "#fffbd0"), sparkle(12, 12, 9), sparkle(-13, -10, 7)]


def scratch(turn):
    marks = ("M-19 8Q-2 13 17 8", "M-26 -1Q0 4 26 -1", "M-16 -10Q2 -6 20 -10")
    return place([glow(0, 0, 31, 20, SORE, 0.45),
                  [[fill(taper(mark, 8), "#ffe9e0"), fill(taper(mark, 4.6), "#e8506c")] for mark in marks]],
                 turn=turn)


def rash():
    spots = [fill(ellipse(x, y, 1.8 + i % 3 * 0.6), "#ee5f74", opacity=0.85)
             for i, (x, y) in enumerate(_scatter(22, 31, 21))]
    return [glow(0, 0, 44, 34, "#ff7f86", 0.8), spots]


def _bead(x, y, radius):
    return [fill(ellipse(x, y, radius, radius * 0.9), radial("#f2fcff", "#a5e2fb", centre=(0.55, 0.25),
                                                             radius=0.7), "#62b4e2", 1.1),
            fill(ellipse(x - radius * 0.3, y + radius * 0.35, radius * 0.26), WHITE)]


def rash_water():
    return [_bead(*bead) for bead in ((-19, 7, 6), (0, 14, 4.6), (17, 6, 6.6), (-3, -3, 5), (9, -14, 4))]


def mud_specks(seed):
    """They leave the middle free, where a plaster will lie."""
    chance = random.Random(seed)
    return [glow(0, 0, 56, 40, MUD, 0.12),
            [place(fill(_blob(size, size * 0.85, seed + x, 6, 0.2), MUD, opacity=0.7), x, y)
             for x, y in _scatter(26, 48, 38)[5:] for size in [chance.uniform(2.2, 4.2)]]]


def stray_hair(turn):
    curl = "M0 -13C-3 -5 -11 0 -8 8C-5 15 6 12 4 5C2 0 -5 4 -2 11C1 18 9 19 14 16"
    return place([glow(0, -13, 6, 5, "#d98d72", 0.9), fill(taper(curl, 3.4, (1, 0.9, 0.7, 0.2)), "#5a2f22")],
                 turn=turn)


def germ(number):
    """One of four cheeky little creatures."""
    colour = GERM_COLOURS[number]
    body = (scallops(ellipse(0, 0, 12), 9, -2.6) + "Z", _blob(14, 13, 2), ellipse(0, 0, 15, 12),
            _blob(13.5, 13.5, 7, 10, 0.2))[number]
    angles = ((60, 120), range(10, 360, 51), range(0, 360, 45), (50, 90, 130))[number]
    feelers = [[line(smooth([polar(0, 0, 10, angle), polar(0, 0, 18, angle)]), darker(colour, 0.4), 1.8),
                fill(ellipse(*polar(0, 0, 18.5, angle), 2.3), colour, darker(colour, 0.4), 1)]
               for angle in angles]
    across, size = (0, 5.6) if number % 2 else (5, 4.2)
    eye = [fill(ellipse(across, 3, size), WHITE, darker(colour, 0.45), 0.8),
           fill(ellipse(across * 0.85, 2.6, size * 0.52), INK), fill(ellipse(across - 1, 3.8, 0.9), WHITE)]
    grin = [fill("M-5.5 -4Q0 -5 5.5 -4C4 -11 -4 -11 -5.5 -4Z", "#7a2942"),
            fill("M-2 -4.4L2 -4.4L1.6 -7L-1.6 -7Z", WHITE)]
    return shadowed([feelers, glossy(body, colour, width=1.4, shine=0), both_sides(eye), grin], 1.5, 1, 0.25)


def germ_water():
    return [drop(0, 1, 22, SKY), _bead(19, -13, 4.5), _bead(-19, 6, 3.5)]


def dry_patch(radius_x, radius_y):
    """Chapped skin, crazed like dry sand."""
    cracks = [place(line("M0 0L0 4M0 0L-4 -2M0 0L4 -3", darker(DRY, 0.2), 1.1), x, y, turn=47 * i)
              for i, (x, y) in enumerate(_scatter(round(radius_x / 4.4), radius_x * 0.72, radius_y * 0.5))]
    patch = _blob(radius_x * 0.88, radius_y * 0.72, 3, 12)
    return [glow(0, 0, radius_x * 1.05, radius_y * 1.1, SORE, 0.5), blur(1, fill(patch, DRY)), cracks]


def cream(half_width, bottom, top):
    """A band of honey-coloured wax, as a spatula leaves it."""
    reach = half_width
    band = smooth([(-reach, 2), (-reach * 0.8, top - 3), (-reach * 0.4, top), (0, top - 4),
                   (reach * 0.45, top), (reach * 0.85, top - 4), (reach, 3), (reach * 0.8, bottom + 1),
                   (reach * 0.35, bottom + 2), (0, bottom), (-reach * 0.4, bottom + 3),
                   (-reach * 0.82, bottom)], closed=True)
    strokes = [fill(taper(f"M{reach * start} {y}Q0 {y + 5} {reach * end} {y}", 3.5), paint, opacity=0.6)
               for start, end, y, paint in ((-0.8, 0.3, top - 16, WHITE), (-0.3, 0.85, 0, darker(WAX, 0.12)),
                                            (-0.75, 0.5, bottom + 9, lighter(YELLOW, 0.6)))]
    return [glossy(band, WAX, strokes, width=1.8), sparkle(reach * 0.72, top - 13, 8)]

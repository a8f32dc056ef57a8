"""Ornaments and pointers. An ornament is centred on (x, y) and about twice `radius` across."""

from .colours import GOLD, GREEN, PINK, ROSE, SKY, WHITE, YELLOW, darker, lighter
from .outlines import ellipse, moved, polar, polygon, rounded, symmetric, taper
from .style import glossy, glow, shadowed
from .svg import both_sides, fill, line, linear, place, radial

# Outlines of radius 50 about the origin; size and place them with `moved`.
HEART = symmetric("M0 25C-10 52 -50 48 -50 14C-50 -12 -18 -30 0 -46")
STAR = rounded([polar(0, -3, 28 if i % 2 else 57, 90 + 36 * i) for i in range(10)], 9)
SPARKLE = symmetric("M0 50Q-5 5 -50 0Q-5 -5 0 -50")
DROP = symmetric("M0 50C-10 26 -33 6 -33 -18C-33 -37 -18 -50 0 -50")
LEAF = "M-50 0C-26 34 24 30 50 0C24 -28 -26 -32 -50 0Z"


def _motif(usual_colour):
    """Turns draw(colour, edge width), drawn at radius 50, into motif(x, y, radius, colour, turn)."""
    def decorate(draw):
        def motif(x, y, radius, colour=usual_colour, turn=0):
            edge = min(2.5, 0.5 + radius * 0.05) * 50 / radius
            return place(draw(colour, edge), x, y, radius / 50, turn)

        return motif

    return decorate


@_motif(PINK)
def heart(colour, edge):
    return glossy(HEART, colour, glow(-24, 20, 18, 15, WHITE, 0.6), width=edge)


@_motif(YELLOW)
def star(colour, edge):
    return glossy(STAR, colour, glow(-7, 8, 24, 24, WHITE, 0.7), width=edge, shine=0)


@_motif(SKY)
def drop(colour, edge):
    return glossy(DROP, colour, glow(6, -32, 20, 12, WHITE, 0.6), width=edge)


@_motif(GREEN)
def leaf(colour, edge):
    return glossy(LEAF, colour, fill(taper("M-50 0Q0 6 42 0", 5), darker(colour)), width=edge, shine=0.4)


@_motif(WHITE)
def sparkle(colour, edge):
    return [glow(0, 0, 34, 34, colour, 0.6), fill(SPARKLE, colour), glow(0, 0, 14, 14, WHITE)]


@_motif("#fdeef4")
def pearl(colour, edge):
    paint = radial(lighter(colour, 0.8), colour, darker(colour, 0.22), centre=(0.36, 0.68), radius=0.75)
    return [fill(ellipse(0, 0, 50), paint, darker(colour, 0.35), edge), fill(ellipse(-17, 19, 12), WHITE)]


@_motif(SKY)
def gem(colour, edge):
    outer, inner = ([polar(0, 0, reach, 22.5 + 45 * i) for i in range(9)] for reach in (52, 29))
    shades = [lighter(colour, a) for a in (0.15, 0.45, 0.75, 0.35)]
    shades += [darker(colour, a) for a in (0.1, 0.3) * 2]
    return [[fill(polygon([*outer[i:i + 2], inner[i + 1], inner[i]]), shades[i]) for i in range(8)],
            fill(polygon(inner), linear(lighter(colour, 0.6), colour)),
            line(polygon(outer), darker(colour, 0.45), edge), sparkle(-17, 19, 24)]


@_motif(SKY)
def bubble(colour, edge):
    film = radial((0, WHITE, 0.1), (0.7, lighter(colour), 0.3), (1, colour, 0.7))
    return [fill(ellipse(0, 0, 50), film, lighter(colour, 0.6), edge),
            fill(taper("M-37 6Q-33 33 -6 37", 11), WHITE),
            fill(taper("M10 -39Q33 -33 39 -10", 6), lighter(PINK, 0.6), opacity=0.8)]


@_motif(PINK)
def flower(colour, edge):
    paint = linear(lighter(colour, 0.55), colour, darker(colour, 0.15))
    petal = [fill(symmetric("M0 0C-18 12 -26 28 -19 41C-15 48 -7 50 0 50"), paint, darker(colour, 0.35),
                  edge),
             fill(taper("M0 12L0 35", 4), darker(colour, 0.2), opacity=0.6)]
    return [[place(petal, turn=72 * i) for i in range(5)], pearl(0, 0, 13, GOLD)]


@_motif(PINK)
def bow(colour, edge):
    deep = darker(colour, 0.32)
    tail = "M-3 0C-14 -8 -26 -22 -32 -37L-20 -35L-14 -45C-7 -32 -2 -16 2 -4Z"
    loop = "M-4 6C-14 22 -32 35 -43 31C-53 26 -54 -12 -45 -20C-36 -26 -14 -16 -4 -5Z"
    folds = [fill(taper("M-5 2Q-17 12 -31 13", 7, (0.6, 1, 0)), deep, opacity=0.7),
             fill(taper("M-5 -2Q-17 -3 -28 -8", 5, (0.6, 1, 0)), deep, opacity=0.6),
             fill(taper("M-18 17Q-34 31 -43 23", 4), WHITE, opacity=0.7)]
    return [both_sides([glossy(tail, darker(colour, 0.08), width=edge, shine=0),
                        glossy(loop, colour, folds, width=edge, shine=0)]),
            glossy(rounded([(-9, -11), (9, -11), (10, 12), (-10, 12)], 8), colour, width=edge)]


def ring(x, y, radius, colour=ROSE):
    """The hint ring. Its white rim keeps it visible on skin, hair and walls alike."""
    circle = ellipse(0, 0, 41)
    return place([shadowed(line(circle, WHITE, 11), 0.5, 1.3, 0.6, colour),
                  line(circle, linear(lighter(colour, 0.3), colour), 6.5),
                  fill(taper("M-39 13C-35 26 -26 35 -13 39", 2.6), WHITE, opacity=0.85)], x, y, radius / 50)


def arrow(x, y, length, breadth, colour=YELLOW, turn=0):
    """An arrow with its tip at (x, y), pointing right before it is turned."""
    neck, half = -breadth * 0.8, breadth / 2
    upper = [(neck, half * 1.1), (neck, half * 0.46), (-length, half * 0.36)]
    shape = rounded([(2, 0), *upper, *((u, -v) for u, v in reversed(upper))], breadth * 0.12)
    shape = moved(shape, x, y, turn=turn)
    return [line(shape, WHITE, 7), glossy(shape, colour)]


def pointing_hand(x, y, scale=1):
    """A gloved hand, 86 by 115, with the tip of its raised finger at (x, y)."""
    edge = "#8a5aa8"
    glove = ("M-10 -11C-10 3 10 3 10 -11L10 -37C14 -30 24 -32 25 -41C30 -35 38 -38 39 -46"
             "C45 -42 51 -46 51 -55C52 -74 48 -86 39 -97L1 -97"
             "C-10 -88 -20 -76 -29 -61C-35 -50 -24 -43 -17 -51L-10 -60Z")
    creases = "M10 -37L10 -51M25 -41L25 -53M39 -46L38 -56M-10 -60Q-9 -66 -6 -70"
    return place([glossy(glove, "#fbf7ff", width=1), line(glove + creases, edge, 2.6),
                  line("M12 -70L13 -84M22 -69L22 -84M32 -70L30 -84", lighter(edge, 0.55), 2),
                  glossy(rounded([(-3, -93), (43, -93), (45, -112), (-5, -112)], 8), PINK),
                  heart(20, -103, 6, WHITE)], x, y, scale)

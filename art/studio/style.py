"""The house style: glossy objects lit from the top left, and the furniture of every screen."""

import itertools
import math

from .colours import LILAC, PINK, SHADOW, WHITE, darker, lighter
from .outlines import along, bounds, box, ellipse, headings, moved, polar, rounded, smooth, symmetric, taper
from .svg import EVERYWHERE, blur, clip, fill, group, line, linear, markup, place, radial, silhouette

LIGHT = 130  # Where the light comes from, in degrees.

# Button glyphs, about 50 across and centred on the origin.
GLYPHS = {
    "home": rounded([(0, 28), (-30, 0), (-19, 0), (-19, -23), (-6, -23), (-6, -5), (6, -5), (6, -23),
                     (19, -23), (19, 0), (30, 0)], 4),
    "next": rounded([(29, 0), (-1, 28), (-1, 11), (-23, 11), (-23, -11), (-1, -11), (-1, -28)], 5),
    "play": rounded([(30, 0), (-17, 29), (-17, -29)], 9),
    "tick": rounded([(-28, 0), (-17, 11), (-6, -1), (18, 25), (29, 14), (-6, -24)], 5),
    "cross": moved(rounded([polar(*polar(0, 0, reach, quarter), 7, quarter + side)
                            for quarter in (0, 90, 180, 270)
                            for reach, side in ((28, -90), (28, 90), (7, 90))],
                           5), turn=45),
    "chevron": rounded([(22, 0), (-5, 28), (-16, 17), (0, 0), (-16, -17), (-5, -28)], 6),
}


def glow(x, y, radius_x, radius_y, colour, opacity=1):
    """A soft patch of colour that fades to nothing: blush, light or shade."""
    falloff = ((0, 1), (0.25, 0.88), (0.5, 0.55), (0.75, 0.17), (0.9, 0.03), (1, 0))
    return fill(ellipse(x, y, radius_x, radius_y), radial(*((at, colour, opacity * a) for at, a in falloff)))


def contact_shadow(x, y, width, opacity=0.35):
    return glow(x + width * 0.03, y, width * 0.62, width * 0.13, SHADOW, opacity)


def shadowed(drawing, distance=3, softness=2, opacity=0.3, colour=SHADOW):
    """The drawing over its own drop shadow."""
    drawing = markup(drawing)
    shadow = place(silhouette(drawing, colour, softness), distance * 0.4, -distance)
    return group(shadow, opacity=opacity) + drawing


def inner_shade(outline, colour, x, y, softness, opacity=1):
    """Colour along the inside of the edge that shifting the shape by (x, y) would uncover."""
    rim = fill(EVERYWHERE + moved(outline, x, y), colour, fill_rule="evenodd", opacity=opacity)
    return clip(outline, blur(softness, rim))


def highlight(outline, inset, width, opacity=0.75):
    """A streak of light inside the longest stretch of the edge that faces the light."""
    points = along(outline, 97)[:-1]
    area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(points, points[1:] + points[:1]))
    outward = [heading - math.copysign(90, area) for heading in headings(points * 2)]
    stretches = itertools.groupby(zip(points * 2, outward),
                                  lambda spot: math.cos(math.radians(spot[1] - LIGHT)) > 0.6)
    lit = max((list(spots) for faces_light, spots in stretches if faces_light), key=len, default=[])
    if len(lit) < 5:
        return ""
    spine = smooth([polar(*point, -inset, normal) for point, normal in lit[1:-1]])
    return clip(outline, fill(taper(spine, width), WHITE, opacity=opacity))


def glossy(outline, colour, *details, width=2.5, shine=0.75):
    """An object in the house style. `details` are painted on it, under its shading and highlight."""
    left, bottom, right, top = bounds(outline)
    size = min(right - left, top - bottom, 130)
    body = linear(lighter(colour, 0.38), colour, darker(colour, 0.08), start=(0.2, 1), end=(0.7, 0))
    return group(fill(outline, body), clip(outline, details),
                 inner_shade(outline, darker(colour, 0.28), -size * 0.06, size * 0.08, size * 0.05, 0.55),
                 shine and highlight(outline, size * 0.14, size * 0.1, shine),
                 line(outline, darker(colour, 0.42), width))


def cylinder(colour):
    """Paint for an upright bottle, tube or handle."""
    return linear((0, colour), (0.25, lighter(colour, 0.6)), (0.55, colour), (1, darker(colour, 0.22)),
                  start=(0, 0), end=(1, 0))


def button(x, y, radius=45, colour=PINK, glyph=None, turn=0):
    """A round button, with one of GLYPHS if named. Its shadow reaches a tenth beyond its radius."""
    face = ellipse(0, 0, 38.5)
    parts = [shadowed(fill(ellipse(0, 0, 44.3), linear(WHITE, lighter(colour, 0.72)), darker(colour, 0.15),
                           1.4),
                      2, 1.1),
             fill(face, radial(lighter(colour, 0.3), colour, darker(colour, 0.25), centre=(0.45, 0.62),
                               radius=0.66), darker(colour, 0.3), 1.4),
             glow(4, -27, 24, 10, lighter(colour, 0.6), 0.7),
             fill(symmetric("M0 35C-16 35 -29 25 -32 11C-22 5 -10 8 0 8"),
                  linear((0, WHITE, 0.6), (1, WHITE, 0.06)))]
    if glyph:
        shape = moved(GLYPHS[glyph], scale=0.92, turn=turn)
        parts += [fill(moved(shape, 0.6, -2), darker(colour, 0.35), darker(colour, 0.35), 3, opacity=0.7),
                  fill(shape, linear(WHITE, WHITE, lighter(colour, 0.8)))]
    return place(parts, x, y, radius / 45)


def panel(left, bottom, width, height, colour=LILAC, radius=28):
    """A framed, stitched card to lay thumbnails on."""
    def inset(by):
        return box(left + by, bottom + by, width - 2 * by, height - 2 * by, max(radius - by, 2))

    return group(shadowed(glossy(inset(0), colour, shine=0)),
                 fill(inset(9), linear(lighter(colour, 0.92), lighter(colour, 0.68)), darker(colour, 0.12),
                      1.5),
                 inner_shade(inset(9), colour, 2, -4, 3, 0.6),
                 line(inset(4.5), WHITE, 1.8, stroke_dasharray="7 7", opacity=0.85))


def shelf(left, bottom, width, height, colour=LILAC, apron=46):
    """A counter seen from a little above: a polished top for tools, over a scalloped apron."""
    top, front = bottom + height, bottom + apron
    count = round(width / 48)
    step = width / count
    frill = [fill(ellipse(left + step * (i + 0.5), front - 8, step / 2, 22),
                  linear(WHITE, lighter(colour, 0.7)),
                  darker(colour, 0.2), 1.5) for i in range(count)]
    surface = box(left, front, width, height - apron, 14)
    streaks = [fill(taper(f"M{left + width * at} {front}L{left + width * at + height * 0.5} {top}", across,
                          (1, 1)), WHITE, opacity=0.16) for at, across in ((0.1, 46), (0.19, 14), (0.7, 30))]
    return group(fill(box(left, bottom, width, apron + 10), linear(darker(colour, 0.22), colour)), frill,
                 fill(surface, linear(lighter(colour, 0.25), lighter(colour, 0.75)), darker(colour, 0.3)),
                 clip(surface, streaks), glossy(box(left, top - 16, width, 16, 8), colour),
                 glossy(box(left, front - 8, width, 18, 9), colour))

"""Locks to build hairstyles from, and the style that she starts with."""

import random

from studio import (PINK, along, backwards, between, both_sides, bow, clip, darker, edges, fill, group,
                    joined, lighter, line, linear, markup, mix, place, shadowed, silhouette, smooth,
                    symmetric, taper, without)

from .geometry import BUST, CENTRE, EARS, HAIR_COLOUR, HEAD, SKIN_LINE

_STEPS = 40


def sheen(colour):
    """Brown hair gleams gold; fair and dyed hair would look dull in that, and gleams white."""
    red, green, blue = bytes.fromhex(colour[1:])
    return mix(lighter(colour, 0.25), "#ffcf87" if blue < green < red < 235 else "#fff6f0", 0.5)


def tress(first, second, colour=HAIR_COLOUR, shine=(0.35,), strands=7):
    """Hair that flows between two open outlines, both running from root to tip.

    `shine` lists where bands of light cross it, as fractions of its length.
    """
    chance = random.Random(first + second)
    rungs = list(zip(along(first, _STEPS + 1), along(second, _STEPS + 1)))

    def fibre(across, start, end, width, paint, opacity):
        span = rungs[max(0, round(start * _STEPS)):round(end * _STEPS) + 1]
        return fill(taper(smooth([between(*rung, across) for rung in span]), width), paint, opacity=opacity)

    body = linear((0, darker(colour, 0.22)), (0.3, colour), (0.65, colour),
                  (1, mix(colour, sheen(colour), 0.22)),
                  start=between(*rungs[0]), end=between(*rungs[-1]), scene=True)
    outline = joined(first, backwards(second))
    texture = [line(outline, darker(colour, 0.4), width, opacity=0.08) for width in (8, 16, 26)]
    for index in range(strands):
        across = (index + chance.uniform(0.3, 0.7)) / strands
        paint = sheen(colour) if index % 2 else darker(colour, 0.45)
        texture.append(fibre(across, chance.uniform(0, 0.25), chance.uniform(0.7, 1), 2.6, paint, 0.36))
    for middle in shine:
        for index in range(strands * 2):
            across, reach = 0.14 + 0.72 * (index + 0.5) / strands / 2, chance.uniform(0.04, 0.1)
            centre = middle + chance.uniform(-0.02, 0.02)
            texture += [fibre(across, centre - reach * 2, centre + reach * 2, 11, sheen(colour), 0.13),
                        fibre(across, centre - reach, centre + reach, 4, sheen(colour), 0.55)]
    return [fill(outline, body), clip(outline, texture), line(outline, darker(colour, 0.5), 2)]


def lock(spine, width, colour=HAIR_COLOUR, shine=(0.4,), profile=(0.45, 0.9, 1, 0.75, 0)):
    """One lock along an open outline, from its root to a pointed tip."""
    return tress(*edges(spine, width, profile), colour, shine, max(3, round(width / 14)))


def mass(outline, colour=HAIR_COLOUR):
    """Hair in shade, to fill the gaps between locks."""
    return fill(outline, linear(darker(colour, 0.3), darker(colour, 0.6)), darker(colour, 0.6))


def hairstyle(behind=(), over_shoulders=(), front=()):
    """One layer to lie over her body, from three depths of hair.

    `behind` hides behind her head and shoulders and `over_shoulders` behind her head only; `front` hides
    nowhere and casts a shadow on her face.
    """
    front = markup(front)
    shadow = group(place(silhouette(front, SKIN_LINE, 5), 2, -9), opacity=0.5)
    return [without([HEAD, *EARS], without([BUST], behind), over_shoulders), clip(HEAD, shadow), front]


def swept_fringe(colour=HAIR_COLOUR):
    """The whole top of a head of hair, parted on the right and tucked behind the ears."""
    return [
        tress("M424 822C516 838 596 762 597 644C598 600 582 566 558 540",
              "M436 756C488 736 528 690 542 632C549 602 555 570 558 540", colour, (0.36,)),
        tress("M430 822C330 852 174 792 169 644C168 600 184 566 208 540",
              "M438 760C380 736 270 716 232 640C218 610 211 572 208 540", colour, (0.42,), 9),
        tress("M433 786C506 792 556 716 553 606", "M437 756C454 700 514 678 553 606", colour, (0.4,), 5),
        tress("M432 800C330 818 216 748 213 604", "M438 760C396 694 276 700 213 604", colour, (0.42,)),
        tress("M435 778C366 778 322 724 280 664", "M438 758C424 702 356 668 280 664", colour, (0.4,), 5),
    ]


def long_waves(colour=HAIR_COLOUR):
    """(behind, over_shoulders) for hair that falls in waves to her chest."""
    shade = darker(colour, 0.18)
    back = symmetric("M383 810C250 810 178 740 174 630C170 540 146 480 150 410C152 350 140 300 160 250"
                     "C200 200 300 210 383 210", CENTRE)
    behind = [lock("M270 460C300 400 296 330 312 250", 70, darker(colour, 0.45), ()),
              lock("M206 700C160 600 176 540 150 460C124 380 160 340 138 290C128 256 132 226 152 204", 66,
                   shade,
                   (0.42,)),
              lock("M210 620C200 520 158 470 172 390C184 320 140 280 158 220C164 200 176 186 194 180", 70,
                   colour,
                   (0.42, 0.78))]
    forward = [lock("M240 500C232 420 282 370 268 300C258 250 262 210 292 184", 58, shade, (0.6,)),
               lock("M226 540C186 450 234 390 218 320C202 250 196 190 232 152C242 142 246 130 242 116", 72,
                    colour,
                    (0.3, 0.68))]
    return [mass(back, colour), both_sides(behind, CENTRE)], both_sides(forward, CENTRE)


def default_hair(colour=HAIR_COLOUR, ribbon=PINK):
    return [hairstyle(*long_waves(colour), swept_fringe(colour)),
            ribbon and shadowed(bow(532, 752, 62, ribbon, -32), 4, 3)]

"""What hairstyles are built from: partings, fringes, braids, buns and curls."""

import itertools
import math

from girl import CENTRE
from girl.hair import lock, mass, tress
from studio import (along, both_sides, darker, ellipse, fill, flipped, headings, line, markup, moved, polar,
                    shadowed, smooth, symmetric, taper, without)

ROOT_TO_TIP = (0.3, 0.85, 1, 0.7, 0)
WISP = (0.5, 1, 0.8, 0.5, 0)

_TEMPLE = "C168 600 184 566 208 540"  # The outside of every style comes in to the top of her ear.


def raised(drawing, colour):
    """Hair, or an ornament, that shades the hair under it."""
    return shadowed(drawing, 5, 4, 0.45, darker(colour, 0.7))


def fan(partings, colour, shine=(0.4,), strands=5):
    """Tresses side by side, between each of a list of open outlines and the next."""
    return [tress(*pair, colour, shine, strands) for pair in itertools.pairwise(partings)]


def centre_parting(colour):
    side = [tress("M383 812C310 846 172 786 169 644" + _TEMPLE, "M383 760C300 750 214 680 208 540", colour),
            raised(tress("M383 796C300 812 196 740 200 620C201 590 204 562 208 540",
                         "M383 750C340 716 256 704 228 636C216 606 211 572 208 540", colour,
                         (0.38,)), colour),
            raised(tress("M383 772C322 790 244 730 214 606", "M383 742C356 676 268 684 214 606", colour,
                         (0.36,), 6), colour)]
    return both_sides(side, CENTRE)


def swept_up(colour):
    """Combed back from the hairline to the crown."""
    hairline = "M383 716C350 738 290 728 254 684C222 646 216 590 208 540"
    combing = ["M208 540C184 566 168 600 169 644C172 760 270 828 383 826",
               "M226 580C186 680 260 806 383 826", "M262 640C240 720 304 800 383 826",
               "M320 690C306 750 346 806 383 826", "M383 690L383 826"]
    face = symmetric(hairline + "L208 500L383 500", CENTRE)
    return [without([face], both_sides(fan(combing, colour, (0.5,)), CENTRE)),
            both_sides(line(hairline, darker(colour, 0.5), 2), CENTRE)]


def full_fringe(colour):
    """Cut just above the brows, and curving in at the ends."""
    crown = tress("M383 818C290 834 172 780 169 644" + _TEMPLE, "M383 770C290 760 216 680 208 540", colour)
    cuts = [("M383 806C260 810 186 710 216 584", "M383 790C300 760 236 690 216 584"),
            ("M383 802C276 796 212 716 238 634", "M383 790C320 760 272 710 270 648"),
            ("M383 802C304 784 254 716 280 650", "M383 796C350 760 322 710 326 656")]
    middle = [("M383 802C332 774 310 712 336 655", "M383 802C390 760 380 700 384 654"),
              ("M383 802C376 760 376 700 390 654", "M383 802C434 774 456 712 430 655")]
    under = mass(symmetric("M383 810C280 810 210 740 216 640C260 690 330 690 383 690", CENTRE), colour)
    return [under, both_sides([crown, [tress(*cut, colour, (0.52,), 5) for cut in cuts]], CENTRE),
            [tress(*cut, colour, (0.5,), 5) for cut in middle]]


def side_fringe(colour):
    """Loose locks that fall to the left over hair that is swept up."""
    return raised([tress("M440 764C510 770 552 700 552 612", "M440 750C470 700 520 690 552 612", colour,
                         strands=4),
                   tress("M446 760C380 836 196 776 196 640C196 618 190 600 178 590",
                         "M446 750C380 720 270 720 240 650C226 616 206 594 178 590", colour),
                   tress("M446 760C380 800 280 750 250 650", "M446 750C410 680 320 690 250 650", colour),
                   tress("M446 760C390 764 366 710 334 668", "M446 750C436 704 390 672 334 668", colour,
                         strands=4)], colour)


def tendrils(colour):
    """A wisp on each cheek, clear of the ear and the eye."""
    wisp = "M212 600C204 560 230 530 224 488C218 450 232 424 250 414"
    return both_sides(lock(wisp, 15, colour, (0.5,), WISP), CENTRE)


def _stations(spine, width, end_width, pitch):
    """(x, y, width, turn) down a narrowing spine, `pitch` widths apart; a turn of 0 hangs straight down."""
    points = along(spine, 200)
    step, due = math.dist(*points[:2]), 0
    for index, (point, heading) in enumerate(zip(points, headings(points))):
        if index * step >= due:
            across = width + (end_width - width) * index / len(points)
            due += across * pitch
            yield *point, across, heading + 90


def _link(edges, x, y, width, turn, colour, shine):
    return tress(*(moved(edge, x, y, width / 100, turn) for edge in edges), colour, shine, 4)


def braid(spine, width, end_width, colour):
    left = ("M-34 52C-62 20 -50 -22 14 -44", "M-34 52C-14 26 30 6 14 -44")
    right = [flipped(edge) for edge in left]
    links = [_link(right if index % 2 else left, *station, colour, (0.45,))
             for index, station in enumerate(_stations(spine, width, end_width, 0.31))]
    return [mass(taper(spine, width * 0.6, (1, end_width / width)), colour), links[::-1]]


def tuft(x, y, size, colour, turn=0):
    """The loose end of a braid."""
    spines = ("M0 0C-16 -24 -34 -50 -30 -88", "M0 0C16 -24 34 -50 28 -90", "M0 0C-6 -40 8 -70 -2 -110")
    return [lock(moved(spine, x, y, size / 100, turn), size * 0.4, colour, (0.5,), ROOT_TO_TIP)
            for spine in spines]


def ringlet(spine, width, colour):
    """A corkscrew curl that ends in a flick."""
    coil = ("M-38 38C-18 18 30 26 48 -2C54 -14 50 -32 38 -38",
            "M-38 38C-50 32 -54 14 -48 2C-30 -26 18 -18 38 -38")
    flick = ("M-30 30C20 10 56 -30 -14 -78", "M30 40C80 -10 50 -70 -14 -78")
    stations = list(_stations(spine, width, width * 0.6, 0.47))
    return [mass(taper(spine, width * 0.7, (1, 0.8, 0.6, 0)), colour),
            _link(flick, *stations[-1], colour, (0.5,)),
            [_link(coil, *station, colour, (0.42,)) for station in stations[::-1]]]


def bun(x, y, radius, colour, turn=0):
    """Hair wound round and round, each turn lapping the last."""
    turns = [("M-70 -70C-140 10 -70 104 10 98C70 94 104 40 96 -10", "M-70 -70C-60 0 20 30 96 -10"),
             ("M-20 80C50 100 130 20 84 -56", "M-20 80C0 20 20 -30 84 -56"),
             ("M-84 -52C-96 30 -20 84 52 60", "M-84 -52C-40 -40 30 0 52 60"),
             ("M-60 -80C-50 -10 30 44 96 10", "M-60 -80C20 -120 104 -70 96 10"),
             ("M-98 0C-70 -44 0 -66 66 -72", "M-98 0C-104 -80 0 -124 66 -72")]
    return [mass(ellipse(x, y, radius * 0.9), colour),
            [raised(tress(*(moved(edge, x, y, radius / 100, turn) for edge in edges), colour, (0.45,), 5),
                    colour)
             for edges in turns]]


def curl(colour):
    """One tight curl of radius 50 about the origin, seen end on."""
    def spiral(*radii):
        return smooth([polar(0, 0, radius, step * 45) for step, radius in enumerate(radii)])

    outer = spiral(44, 52, 54, 53, 51, 48, 44, 39, 33, 25, 15)
    inner = spiral(44, 32, 25, 20, 16, 13, 11, 9, 9, 11, 15)
    return markup([fill(ellipse(0, 0, 42), darker(colour, 0.22)),
                   tress(outer, inner, colour, (0.34,), 5)])

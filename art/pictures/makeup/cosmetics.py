"""Nine each of eye colours, blushes, eyeshadows, lipsticks and lashes, in close-up scene coordinates."""

from functools import partial

import girl
from girl import CENTRE, CHEEKS, UPPER_LID
from girl.eyes import SHUT_LID
from studio import (INK, PINK, SKY, WHITE, along, both_sides, clip, darker, ellipse, fill, gem, glow,
                    headings, heart, place, polar, smooth, sparkle, star, taper)

EYE_COLOURS = ("#3f7ff0", "#45b84e", "#9a5a2c", "#9a5fe6", "#f266ae",
               "#eaa62a", "#8c9bb5", "#2fd6ae", "#8fd4ff")
BLUSHES = ("#ff5f9e", "#ff8a5c", "#f4435c", "#e58cf5", "#ffb547", "#fa4fc4", "#f7806f", "#ffa3d4", "#e8508a")
EYESHADOWS = ("#ff62ad", "#4db4ff", "#a060f0", "#ffc52e", "#36d6b0",
              "#ff8440", "#4a5fe0", "#86d23e", "#a3684e")
LIPSTICKS = ("#ec2447", "#ff4fa3", "#ff7a4d", "#a956e0", "#a82358",
             "#ffa3cd", "#d9707a", "#f5b53a", "#4fb4f0")

_GLITTER = ((262, 596, 5), (282, 608, 3.5), (246, 586, 3), (314, 604, 4))


def blush(colour):
    x, y = CHEEKS[0]
    shimmer = [sparkle(x - 18, y + 8, 7), sparkle(x + 6, y - 10, 4.5)]
    return [clip(girl.HEAD, both_sides(glow(x, y, 72, 48, colour, 0.6), CENTRE)), both_sides(shimmer, CENTRE)]


def eyeshadow(colour):
    return [girl.eyeshadow(colour, 0.92), both_sides([sparkle(*speck) for speck in _GLITTER], CENTRE)]


def lipstick(colour):
    """A little fuller than her bare lips, and glossier."""
    x, y = girl.MOUTH
    return [place(girl.lips(colour=colour, gloss=0.9), x, y, (1.06, 1.2), pivot=(x, y)),
            sparkle(x + 16, y - 7, 6)]


def _rays(count, start, lengths, lean=24, splay=0):
    """The spines of lashes on the left eye, from `start` along the lid; `lengths` are the first and last."""
    roots = along(UPPER_LID, count, start, 0.95)
    for index, (root, heading) in enumerate(zip(roots, headings(roots))):
        length = lengths[0] + (lengths[1] - lengths[0]) * index / (count - 1)
        outward = heading - 90 + splay
        yield smooth([root, polar(*root, length * 0.6, outward + lean), polar(*root, length, outward)])


def _hairs(spines, width, colour=INK):
    return [fill(taper(spine, width, (1, 0.7, 0)), colour) for spine in spines]


def _liner(weight=10, colour=INK):
    return fill(taper(UPPER_LID, weight, (0.1, 0.6, 0.9, 1.05, 1.1, 0.4)), colour)


def _lower(count, length, width=3):
    roots = along(girl.LOWER_LID, count, 0.1, 0.12 * count)
    return _hairs([smooth([root, polar(*root, length * 0.6, heading - 84),
                           polar(*root, length, heading - 98)])
                   for root, heading in zip(roots, headings(roots))], width)


def _tipped(spines, ornament):
    return [ornament(*along(spine, 2)[1]) for spine in spines]


def long_and_curled():
    return [_liner(), _hairs(_rays(7, 0.42, (22, 38)), 6), _lower(3, 11)]


def doll():
    return [_liner(12), _hairs(_rays(4, 0.46, (24, 32), 34, 8), 11), _lower(4, 13, 4.5)]


def cat_eye():
    wing = ("M310 594C284 602 262 586 250 578C240 574 228 580 218 590"
            "C222 568 236 552 251 546C258 574 280 592 310 594Z")
    return [_liner(12), fill(wing, INK), fill(taper("M272 520Q250 530 236 548", 4), INK)]


def feathery():
    return [_liner(), _hairs(_rays(22, 0.24, (13, 34), 16), 3), _lower(6, 10, 2)]


def spiky_clusters():
    return [_liner(), [_hairs(_rays(4, 0.44, (length, length + 8), 4, splay), 5)
                       for splay, length in ((-24, 20), (0, 30), (24, 20))]]


def starry():
    navy, spines = darker(SKY, 0.85), list(_rays(4, 0.5, (26, 34), 14))
    return [_liner(colour=navy), _hairs(spines, 6, navy), _tipped(spines, partial(star, radius=8))]


def sweetheart():
    plum, spines = darker(PINK, 0.75), list(_rays(3, 0.62, (28, 32)))
    return [_liner(colour=plum), _hairs(_rays(9, 0.36, (12, 20)), 4, plum), _hairs(spines, 6, plum),
            _tipped(spines, partial(heart, radius=8.5))]


def butterfly():
    plumes = (("M272 584Q250 596 244 620", "#a060f0"), ("M262 576Q236 582 222 606", PINK),
              ("M254 562Q232 560 216 578", "#36c6e0"))
    wings = [[fill(taper(spine, 15, (0.2, 0.7, 1, 0)), colour, INK, 1.8),
              fill(ellipse(*along(spine, 4)[2], 2.6), WHITE)] for spine, colour in plumes]
    return [wings, _liner(), _hairs(_rays(4, 0.4, (12, 20)), 4), _lower(3, 10)]


def jewelled():
    stones = [gem(x, y, 4 + index * 0.6, (SKY, PINK)[index % 2])
              for index, (x, y) in enumerate(along("M322 592C300 606 264 598 246 562", 6))]
    scroll = fill(taper("M256 566C244 550 222 552 222 568C222 578 235 578 234 569", 7, (1, 0.8, 0.5, 0.2)),
                  INK)
    return [_liner(11), _hairs(_rays(6, 0.4, (24, 30), 12), 5), scroll, stones, _lower(2, 10)]


LASHES = (long_and_curled, doll, cat_eye, feathery, starry, spiky_clusters, sweetheart, butterfly, jewelled)


def lashes(left_eye):
    return both_sides(left_eye(), CENTRE)


def shut_lashes():
    """Those of the left eye alone."""
    roots = along(SHUT_LID, 6, 0.25, 0.97)
    hairs = [smooth([root, polar(*root, 12, heading + 84), polar(*root, 20, heading + 66)])
             for root, heading in zip(roots, headings(roots))]
    return [fill(taper(SHUT_LID, 8, (0.2, 0.9, 1, 0.6)), INK), _hairs(hairs, 5)]

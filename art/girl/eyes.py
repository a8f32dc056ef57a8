"""Eyes, lashes, lids and brows."""

from studio import (INK, WHITE, along, backwards, blur, both_sides, clip, darker, ellipse, fill, glow,
                    headings, joined, lighter, line, linear, mask, mix, moved, place, polar, radial, smooth,
                    sparkle, taper, without)

from .geometry import (CENTRE, EYE_COLOUR, EYE_OPENINGS, EYES, HAIR_COLOUR, LEFT_EYE, SKIN_LINE, SKIN_SHADE,
                       UPPER_LID)
from .skin import complexion

HALF_LID = "M344 532C338 550 320 558 297 558C276 558 260 556 250 550"
SHUT_LID = "M344 540C332 526 314 521 297 521C276 521 259 531 249 548"

# The left brow, from its inner end outward.
BROWS = {
    "normal": "M336 624C314 637 280 637 255 617",
    "happy": "M337 628C316 646 278 647 253 622",
    "sad": "M342 644C322 626 284 618 254 614",
    "angry": "M348 606C322 618 290 638 256 634",
}


def eye_whites():
    """They reach a little under the skin, so that no seam shows."""
    paint = linear((0, "#b9b7d8"), (0.42, "#f7f6ff"), (1, WHITE))
    return both_sides(fill(LEFT_EYE, paint, paint, 8), CENTRE)


def eyeball(x, y, colour=EYE_COLOUR):
    """One iris, 72 by 76."""
    deep = darker(colour, 0.85)
    iris = ellipse(0, 0, 34.5, 36.5)
    fibres = [fill(taper(smooth([polar(0, 0, 19, angle), polar(0, 0, 32, angle)]), 2.2),
                   lighter(colour, 0.7) if angle % 24 else deep, opacity=0.3) for angle in range(0, 360, 12)]
    return place([fill(iris, radial((0, lighter(colour, 0.6)), (0.42, colour), (1, darker(colour, 0.7)),
                                    centre=(0.52, 0.16), radius=0.8)),
                  fibres,
                  fill(taper("M-22 -17C-12 -32 12 -32 22 -17", 7), lighter(colour, 0.75), opacity=0.65),
                  fill(ellipse(0, 1, 19, 20.5), mix(deep, "#140c1e", 0.75)),
                  clip(iris, glow(0, 34, 52, 30, mix(deep, INK), 0.85)), line(iris, deep, 2.6),
                  fill(moved(ellipse(0, 0, 11, 9.5), -13, 14, turn=35), WHITE),
                  fill(ellipse(15, -13, 4.6), WHITE, opacity=0.95), sparkle(14, 13, 6)], x, y)


def eyeballs(colour=EYE_COLOUR):
    """Set a little toward the nose, so that she looks at the player rather than past them."""
    return [eyeball(x + inward, y - 1, colour) for (x, y), inward in zip(EYES, (2, -2))]


def _lash_line(lid, side, length=21, count=4, colour=INK, weight=1, reach=0.64):
    """A lid's dark edge with lashes on its outer part; they rise if `side` is -1 and hang if it is 1."""
    points = along(lid, 41)
    directions = headings(points)
    hairs = []
    for index in range(count):
        share = index / max(count - 1, 1)
        spot = round(40 * (reach + (0.93 - reach) * share))
        root, outward, size = points[spot], directions[spot] + 90 * side, length * (0.85 + 0.25 * share)
        sweep = outward - side * (52 - 34 * share) if side < 0 else outward - 34
        curl = smooth([root, polar(*root, size * 0.6, sweep), polar(*root, size, sweep + 22 * side)])
        hairs.append(fill(taper(curl, 6 * weight, (1, 0.7, 0)), colour))
    return [fill(taper(lid, 10 * weight, (0.1, 0.6, 0.9, 1.05, 1.1, 0.4)), colour), hairs]


def lashes(length=21, count=4, colour=INK, weight=1, reach=0.64):
    """Lashes of the open eyes: `count` of them, from `reach` along the lid to its outer corner."""
    lower = [fill(taper(hair, 2.4, (1, 0.7, 0)), colour, opacity=0.7)
             for hair in ("M257 533Q252 529 247 529", "M266 524Q263 519 258 517")]
    return both_sides([_lash_line(UPPER_LID, -1, length, count, colour, weight, reach), lower], CENTRE)


def shut_eyes(half=False):
    """Lids that hide the open eyes and their default lashes; they fit in 330 by 130 around (383, 563)."""
    lid = HALF_LID if half else SHUT_LID
    patch = ("M354 528C358 580 334 612 294 612C262 620 230 610 224 570"
             "C220 530 256 502 297 504C324 504 346 510 354 528Z")
    stencil = both_sides([blur(2, fill(patch, WHITE))], CENTRE)
    if half:
        below = joined(HALF_LID, "M250 550L262 522L280 498L350 498")
        stencil += both_sides(fill(below, "#000"), CENTRE)
    modelling = [glow(296, 578 if half else 562, 36, 18, WHITE, 0.3),
                 fill(taper("M336 574C322 596 284 600 260 580", 2.4), SKIN_LINE, opacity=0.35)]
    return [mask(stencil, complexion()),
            both_sides([modelling, _lash_line(lid, -1 if half else 1, 19, weight=0.85)], CENTRE)]


def eyeshadow(colour, strength=0.8):
    sweep = joined(UPPER_LID, backwards("M346 550C346 596 318 613 290 613C262 613 242 598 232 574"))
    powder = [blur(4.5, fill(sweep, colour, opacity=strength)),
              glow(304, 601, 22, 9, lighter(colour, 0.7), 0.7)]
    return without(EYE_OPENINGS, both_sides(powder, CENTRE))


def brows(mood="normal", colour=HAIR_COLOUR):
    spine = BROWS[mood]
    paint = linear(darker(colour, 0.25), mix(colour, SKIN_SHADE, 0.2), start=(0.3, 0), end=(1, 0))
    return both_sides(fill(taper(spine, 9, (0.25, 0.9, 0.85, 0.65, 0.4, 0)), paint, paint, 2.4), CENTRE)

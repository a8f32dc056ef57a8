"""The pieces that dresses are sewn from, in the full-length figure's coordinates."""

import math
import random
from typing import NamedTuple

from girl import figure
from girl.figure import CENTRE, EDGE, fabric
from studio import (EVERYWHERE, WHITE, along, backwards, between, blur, both_sides, clip, darker, ellipse,
                    fill, flipped, glow, group, joined, lighter, line, linear, mask, pearl, place, scallops,
                    shadowed, smooth, sparkle, symmetric, taper, without)

SNOW = "#fbf4ff"  # Pure white would be shaded grey.
WAIST_Y = 622
WAIST_HALF = 47
ARMS = (figure.LEFT_ARM, flipped(figure.LEFT_ARM, CENTRE))


class Dress(NamedTuple):
    """Three drawings: what lies over her arms, what passes behind them, and what is behind all of her."""

    top: list
    skirt: list
    behind: list = ()

    def worn(self):
        clear_of_arms = [fill(EVERYWHERE, WHITE), [fill(arm, "#000", "#000", EDGE) for arm in ARMS]]
        return [without([figure.BODY], self.behind), mask(clear_of_arms, self.skirt), self.top]

    def hung(self):
        return [self.behind, self.skirt, self.top]


class Skirt(NamedTuple):
    """The cut of a skirt, or of one tier of it. `puff` runs from 0 for a cone to 1 for a bell."""

    hem_y: float
    half_width: float
    puff: float = 0.5
    top_y: float = WAIST_Y
    top_half: float = WAIST_HALF

    def seam(self, across):
        """From the top down to the hem; `across` runs from -1 at the left edge to 1 at the right."""
        flare, drop = self.half_width - self.top_half, self.top_y - self.hem_y
        sag = self.half_width * 0.2 * (1 - across ** 2)
        reaches = (0, 0.3 + 0.42 * self.puff, 0.68 + 0.28 * self.puff, 1)
        falls = (0, 0.33 - 0.2 * self.puff, 0.66 - 0.08 * self.puff, 1)
        points = [f"{CENTRE + across * (self.top_half + flare * reach):.2f} "
                  f"{self.top_y - (drop + sag) * fall:.2f}" for reach, fall in zip(reaches, falls)]
        return f"M{points[0]}C{' '.join(points[1:])}"

    def point(self, across, down):
        return along(self.seam(across), 1, down)[0]

    def row(self, down=1):
        """A line round the skirt from left to right; by default the hem."""
        return smooth([self.point(i / 4, down) for i in range(-4, 5)])

    def spots(self, count, down, reach=0.85):
        return [self.point(reach * (2 * i / (count - 1) - 1), down) for i in range(count)]

    def outline(self, waves=0, depth=5):
        hem = scallops(self.row(), waves, -depth) if waves else self.row()
        return joined(self.seam(-1), hem, backwards(self.seam(1)))

    def folds(self, colour, count):
        """A valley of shade between each two waves of the hem, and a ridge of light on each."""
        def streak(across, width, paint, opacity):
            return fill(taper(self.seam(across), width, (0.1, 0.4, 0.8, 1)), paint, opacity=opacity)

        pitch = 2 * self.half_width / count
        valleys = [2 * i / count - 1 for i in range(1, count)]
        return [blur(pitch * 0.07,
                     [streak(at, pitch * 0.36, darker(colour, 0.3), 0.42) for at in valleys],
                     [streak(at - 1.15 / count, pitch * 0.26, WHITE, 0.36) for at in valleys]),
                [streak(at, 1.5, darker(colour, 0.35), 0.4) for at in valleys]]

    def sewn(self, colour, *details, waves=9, depth=4):
        """The skirt itself. It casts a shadow on whatever is under it."""
        cloth = fabric(self.outline(waves, depth), colour, details, self.folds(colour, waves))
        return shadowed(cloth, 3, 2, 0.28, darker(colour, 0.6))

    def veil(self, colour, waves, depth=6, opacity=0.55):
        """The skirt in tulle."""
        outline = self.outline(waves, depth)
        return [group(fill(outline, linear(colour, lighter(colour, 0.55))),
                      clip(outline, self.folds(colour, waves)), opacity=opacity),
                line(outline, darker(colour, 0.25), 1, opacity=0.8)]

    def glitter(self, count, colour=WHITE):
        chance = random.Random(count)
        spots = [self.point(chance.uniform(-0.95, 0.95), chance.uniform(0.02, 0.95) ** 0.6)
                 for _ in range(count)]
        return [sparkle(*spot, chance.uniform(4, 8), colour) if i % 5 == 0 else
                fill(ellipse(*spot, chance.uniform(0.8, 1.7)), colour, opacity=0.85)
                for i, spot in enumerate(spots)]


def pair(*drawings):
    """Something drawn on her left, and its mirror image."""
    return both_sides(drawings, CENTRE)


def bodice(colour, *details, waist="C338 672 341 646 339 616L385 612"):
    """It covers her vest. `waist` is its outline from her left armpit down and in to the middle."""
    outline = symmetric(f"M385 740C371 740 362 749 359 763L342 758C344 736 341 716 337 700{waist}", CENTRE)
    seams = pair(fill(taper("M352 716C356 680 362 650 362 616", 1.8), darker(colour, 0.3), opacity=0.5))
    return shadowed(fabric(outline, colour, glow(370, 690, 22, 52, WHITE, 0.35), seams, details), 2, 1.2, 0.2)


def sash(colour, y=WAIST_Y, height=18):
    top, bottom = y + height / 2, y - height / 2
    return fabric(symmetric(f"M385 {top - 3}Q356 {top - 3} 338 {top + 1}Q334 {y} 336 {bottom + 1}"
                            f"Q356 {bottom - 4} 385 {bottom - 4}", CENTRE), colour)


def lace(outline, count, colour=WHITE, depth=5):
    """A row of little scallops that hangs from an open outline running left to right."""
    points = along(outline, count + 1)
    eyelets = [between(a, b) for a, b in zip(points, points[1:])]
    band = joined(scallops(outline, count, -depth), backwards(outline))
    return [fill(band, colour, darker(colour, 0.25), 0.9),
            [fill(ellipse(x, y - depth * 0.4, depth * 0.17), darker(colour, 0.25)) for x, y in eyelets],
            line(outline, colour, 2)]


def fur(spine, width, colour=SNOW):
    """A fluffy band along an open outline."""
    band = taper(spine, width, (0.75, 1, 1, 1, 0.75))
    points = along(band, 60)
    tufts = round(sum(map(math.dist, points, points[1:])) / 9)
    return shadowed(fabric(scallops(band, tufts, 2.6) + "Z", colour), 2, 1.5, 0.25)


def beading(outline, count, radius=3.5):
    return [pearl(*spot, radius) for spot in along(outline, count)]


def puff_sleeve(colour, cuff=SNOW):
    puff = "M346 760C318 774 288 748 296 718C300 702 322 692 340 698C347 716 349 740 346 760Z"
    gathers = ("M310 708Q303 728 312 748", "M322 702Q318 728 326 752", "M333 702Q335 724 338 744")
    return [lace("M307 703Q322 692 340 694", 5, cuff),
            fabric(puff, colour, glow(314, 742, 15, 15, WHITE, 0.6), folds=gathers),
            fabric(taper("M305 707Q321 695 341 698", 6, (1, 1)), cuff)]


def long_sleeve(colour, *details):
    arm = ("M346 760C326 756 318 744 313 722C307 698 300 672 291 646C280 618 270 586 261 560L287 548"
           "C298 576 315 604 325 636C331 658 337 680 341 700Z")
    return fabric(arm, colour, details, folds=("M300 648Q310 640 322 642", "M330 730Q326 700 318 676"))


def flutter_sleeve(colour, size=1):
    frill = joined("M348 761C326 764 308 746 298 722", scallops("M298 722Q316 704 341 708", 4, -4))
    sleeve = fabric(frill, colour, folds=("M338 752Q318 738 309 714", "M341 748Q328 730 322 708"))
    return place(sleeve, 348, 761, size, pivot=(348, 761))

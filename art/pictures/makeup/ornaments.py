"""What she wears in her hair."""

from girl import CENTRE
from studio import (CORAL, GOLD, GREEN, PINK, ROSE, SKY, WHITE, YELLOW, along, both_sides, ellipse, fill,
                    flower, gem, glossy, headings, heart, leaf, lighter, line, pearl, place, polar, rounded,
                    sparkle, symmetric, taper)

OVER_THE_CROWN = "M180 620C180 730 270 796 383 796C496 796 586 730 586 620"


def headband(colour):
    dots = [fill(ellipse(x, y + (6 if index % 2 else -6), 4.5), WHITE)
            for index, (x, y) in enumerate(along(OVER_THE_CROWN, 25))]
    return glossy(taper(OVER_THE_CROWN, 36, (0.2, 0.85, 1, 0.85, 0.2)), colour, dots, width=2, shine=0)


def scrunchie(spine, colour, radius=19):
    points = along(spine, 6)
    puffs = [place(glossy(ellipse(0, 0, radius * 0.75, radius), colour, width=2), *point, turn=heading)
             for point, heading in zip(points, headings(points))]
    return [puffs[:3], puffs[:2:-1]]


def tiara(y):
    """It stands on the height `y`."""
    frame = symmetric("M0 96C-10 76 -20 58 -34 46C-42 50 -50 58 -56 68C-60 48 -68 34 -78 26"
                      "C-88 28 -96 32 -104 38C-106 16 -114 -6 -126 -22C-90 -4 -44 4 0 4")
    side = [pearl(-56, 70, 8), pearl(-104, 40, 7), gem(-54, 30, 10, SKY), gem(-94, 10, 7, PINK)]
    return place([glossy(frame, GOLD, width=2, shine=0), both_sides(side), pearl(0, 98, 10),
                  [pearl(*spot, 6.5) for spot in along("M-126 -22C-70 10 70 10 126 -22", 21)],
                  heart(0, 44, 22, ROSE), sparkle(22, 66, 16)], CENTRE, y)


def starfish(x, y, radius, turn=0):
    arms = rounded([polar(0, 0, 22 if corner % 2 else 62, 90 + 36 * corner) for corner in range(10)], 14)
    dots = [fill(ellipse(*polar(0, 0, reach, 90 + 72 * arm), 4.2 - reach / 18), lighter(YELLOW, 0.6))
            for arm in range(5) for reach in (12, 24, 35)]
    return place(glossy(arms, CORAL, dots, width=2, shine=0), x, y, radius / 50, turn)


def pearl_string(spine, count):
    return [line(spine, WHITE, 2), [pearl(*spot, 9) for spot in along(spine, count)]]


def flower_crown():
    vine = "M192 664C230 750 310 776 383 776C456 776 536 750 574 664"
    spots = along(vine, 9)
    leaves = [leaf(*polar(*spot, 32, heading + side), 22, GREEN, heading + side)
              for spot, heading in zip(spots, headings(spots)) for side in (50, -130)]
    large = [flower(*spot, 36, (PINK, lighter(YELLOW, 0.2))[index % 2], spot[0])
             for index, spot in enumerate(spots[::2])]
    return [leaves, [flower(*spot, 26, WHITE, spot[0]) for spot in spots[1::2]], large]

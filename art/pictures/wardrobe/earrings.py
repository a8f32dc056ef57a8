"""Nine earrings. Each is the left one of its pair, at close-up size, with the lobe at the origin."""

from studio import (BLUE, DROP, GOLD, GREEN, LILAC, MINT, PINK, PURPLE, RED, ROSE, SKY, TEAL, WHITE, YELLOW,
                    along, ellipse, flower, gem, glossy, heart, leaf, moved, pearl, sparkle, star)

from .trinkets import butterfly, crescent, rainbow, set_gem, wire

PEARL = "#ffdfec"


def stud(colour=GOLD):
    return pearl(0, 0, 9, colour)


def pearl_drops():
    cap = "M-17 -52C-14 -32 14 -32 17 -52Q8 -46 0 -54Q-8 -46 -17 -52Z"
    return [wire("M0 0L0 -50"), set_gem(0, 0, 13, ROSE), pearl(0, -25, 10, PEARL), pearl(0, -65, 23, PEARL),
            glossy(cap, GOLD, width=1.6, shine=0)]


def hearts():
    return [wire("M0 0L0 -40"), heart(0, 0, 12, GOLD), heart(0, -52, 33, GOLD), heart(0, -52, 26, ROSE)]


def hoops():
    beads = along(ellipse(0, -37, 31, 37), 5, 0.57, 0.93)
    return [wire(ellipse(0, -37, 31, 37), 9), stud(),
            [pearl(*spot, 9, colour) for spot, colour in zip(beads, (PINK, TEAL) * 3)]]


def moons_and_stars():
    return [wire("M0 0L0 -24M8 -24L8 -44", 3), crescent(0, -50, 33, YELLOW), star(13, -46, 15, SKY),
            star(0, 0, 14, GOLD)]


def cherries():
    return [wire("M0 0Q-16 -20 -17 -46M0 0Q16 -26 15 -58", 4, GREEN), leaf(-15, -6, 19, GREEN, 20),
            pearl(-17, -52, 19, RED), pearl(15, -66, 20, RED), stud()]


def butterflies():
    return [wire("M0 0L0 -76", 3), butterfly(0, -42, 34, BLUE), pearl(0, -80, 8, LILAC), stud(LILAC)]


def daisies():
    return [wire("M0 0L0 -40"), leaf(-15, -74, 16, GREEN, 55), leaf(15, -74, 16, GREEN, -55),
            flower(0, -47, 31, WHITE), flower(0, -2, 17, PINK, 36)]


def chandeliers():
    fan = "M0 -16C-10 -22 -28 -30 -28 -48Q0 -58 28 -48C28 -30 10 -22 0 -16Z"
    drops = [[glossy(moved(DROP, x, y, size), PURPLE, width=1.6), sparkle(x - 3, y - 2, 6)]
             for x, y, size in ((-25, -62, 0.3), (25, -62, 0.3), (0, -72, 0.38))]
    return [drops, wire("M0 0L0 -20"), glossy(fan, GOLD, width=2), gem(0, -38, 11, MINT),
            set_gem(0, 0, 13, PURPLE)]


def rainbows():
    return [wire("M0 0L0 -74", 3), rainbow(0, -52, 32), glossy(moved(DROP, 0, -78, 0.25), SKY, width=1.5),
            stud(PINK)]


EARRINGS = (pearl_drops, hearts, hoops, moons_and_stars, cherries, butterflies, daisies, chandeliers,
            rainbows)

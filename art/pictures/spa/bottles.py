"""The finishing tools: the steamer, the spray, and the two lotions with their sponges.

Whatever stands is drawn standing on the origin.
"""

from studio import (GOLD, LILAC, MINT, ORANGE, PINK, PURPLE, ROSE, SKY, TEAL, WHITE, YELLOW, bow, box,
                    bubble, darker, drop, ellipse, fill, gem, glossy, heart, lighter, line, linear,
                    moved, pearl, picture, place, polar, sparkle, star, symmetric, taper)

from .parts import collar, turned


def steam_sign(x, y, colour):
    return [line(f"M{x + u} {y - 15}C{x + u - 11} {y - 4} {x + u + 11} {y + 4} {x + u} {y + 15}", colour, 4.5)
            for u in (-14, 0, 14)]


def steamer():
    """Its hood opens at (0, 240)."""
    body = symmetric("M0 8L-52 8C-84 26 -84 96 -52 132C-44 142 -40 148 -38 156L0 156")
    hood = symmetric("M0 156L-34 156C-40 190 -62 210 -72 238L0 238")
    glass = linear((0, WHITE, 0.9), (0.4, lighter(SKY, 0.5), 0.85), (1, SKY, 0.9), start=(0, 0), end=(1, 0))
    return [[glossy(ellipse(x, 9, 17, 8), PURPLE, shine=0) for x in (-38, 38)],
            fill(hood, glass, darker(SKY, 0.35)), fill(taper("M-52 220Q-34 196 -26 168", 7), WHITE),
            fill(ellipse(0, 238, 73, 17), linear(darker(SKY, 0.1), WHITE), darker(SKY, 0.35)),
            line(ellipse(0, 238, 68, 13), WHITE, 3), bubble(22, 196, 10), bubble(4, 180, 6),
            glossy(body, PINK, fill("M-90 44Q0 22 90 44L90 0L-90 0Z", lighter(PINK, 0.8))),
            collar(146, 88, 17, GOLD), fill(ellipse(0, 88, 34), WHITE, darker(PINK, 0.2)),
            steam_sign(0, 88, TEAL),
            [pearl(x, 22, 6.5, tint) for x, tint in ((-20, MINT), (0, YELLOW), (20, SKY))]]


def spray():
    """Its nozzle is at (35, 167) and faces right."""
    bottle = symmetric("M0 3L-30 3C-44 3 -44 20 -43 40C-42 80 -38 104 -18 124L-18 132L0 132")
    water = [fill("M-50 92Q-24 102 0 92Q24 82 50 92L50 0L-50 0Z", linear(lighter(TEAL, 0.25), TEAL)),
             line("M2 130Q4 60 -8 14", WHITE, 2.5, opacity=0.5), bubble(24, 22, 6), bubble(-26, 26, 4)]
    return [glossy(bottle, lighter(SKY, 0.55), water),
            fill(ellipse(0, 56, 24), WHITE, darker(TEAL, 0.2), 1.6), drop(0, 57, 17),
            collar(140, 16, 16), collar(126, 46, 19, GOLD),
            glossy(box(14, 160, 21, 14, 4), WHITE, width=1.8), turned(box(-20, 153, 40, 34, 10), ROSE)]


def glow_lotion():
    bottle = symmetric("M0 4C-30 4 -44 22 -44 54C-44 86 -26 100 -15 112L-15 122L0 122")
    rays = [line("M{} {}L{} {}".format(*polar(0, 68, 17, angle), *polar(0, 68, 24, angle)), WHITE, 3.5)
            for angle in range(0, 360, 45)]
    return [glossy(bottle, ORANGE, rays), pearl(0, 68, 12, YELLOW),
            turned(symmetric("M0 166C-16 166 -13 146 -11 130L0 130"), lighter(PINK, 0.3)),
            collar(116, 38, 17, GOLD)]


def shiner_lotion():
    bottle = symmetric("M0 18L-26 18C-34 18 -36 24 -37 32L-44 100C-45 116 -28 124 -14 128L0 128")
    return [glossy(bottle, PURPLE, [sparkle(*spot) for spot in ((22, 104, 9), (-20, 44, 7), (20, 42, 6))]),
            star(0, 78, 22), collar(124, 32, 16, GOLD), gem(0, 157, 19, LILAC)]


def glow_sponge():
    """A waisted bath sponge, with a dab of lather."""
    top = "M0 21C-14 21 -20 28 -33 28C-56 28 -56 -18 -33 -18C-20 -18 -14 -12 0 -12" \
          "C14 -12 20 -18 33 -18C56 -18 56 28 33 28C20 28 14 21 0 21Z"
    pores = [[fill(ellipse(x, y - 1.2, radius, radius * 0.8), lighter(YELLOW, 0.7)),
              fill(ellipse(x, y, radius, radius * 0.8), darker(YELLOW, 0.22))]
             for x, y, radius in ((-36, 10, 5), (-25, -5, 3.5), (-40, -4, 2.5), (-18, 12, 3), (-5, 0, 4.5),
                                  (8, 10, 2.5), (17, -3, 3), (33, -5, 5), (42, 7, 2.5))]
    lather = "".join(ellipse(*puff) for puff in ((15, 23, 8), (27, 25, 11), (39, 21, 8), (28, 16, 7)))
    return [glossy(moved(top, 0, -17), ROSE, shine=0, width=2), fill(moved(top, 0, -9), lighter(PINK, 0.8)),
            glossy(top, YELLOW, pores, width=2, shine=0.4),
            line(lather, darker(SKY, 0.1), 3), fill(lather, WHITE), bubble(2, 30, 6)]


def shiner_sponge():
    fluff = "".join(ellipse(*polar(0, 0, 38, 30 * i), 13) for i in range(12))
    puff = lighter(MINT, 0.5)
    return [line(fluff, darker(puff, 0.4), 4), fill(fluff, puff), fill(ellipse(0, 0, 40), puff),
            glossy(ellipse(0, 1, 37), MINT, line("M-40 -6Q0 10 40 -6", WHITE, 15), width=1.5),
            bow(0, 4, 24, ROSE), heart(0, 4, 6, WHITE)]


def recipes():
    def standing(drawing, size, scale=1):
        return picture(place(drawing, size[0] / 2, 1, scale), size)

    return {
        "Phase5_steamer.png": standing(steamer(), (180, 260)),
        "Phase5_steamer_Panal.png": picture(place(steamer(), 75, 6, 0.75), (150, 200)),
        "Phase5_spary_bottle.png": standing(spray(), (130, 200)),
        "Phase5_spary_bottle_Panal.png": picture(place(spray(), 55, 5, 0.82), (110, 160)),
        "Phase5_glow_bottle_Panal.png": standing(glow_lotion(), (100, 170)),
        "Phase5_shiner_bottlePanal.png": standing(shiner_lotion(), (100, 180)),
        "Phase5_glow_bottle_sponge.png": picture(glow_sponge(), (110, 80), (0, -1)),
        "Phase5_glow_bottle_spongePanal.png": picture(glow_sponge(), (120, 90), (0, 2)),
        "Phase5_shiner_bottle_sponge.png": picture(shiner_sponge(), (110, 110), (0, 0)),
        "Phase5_shiner_bottle_spongePanal.png": picture(shiner_sponge(), (120, 90), (0, 0), 0.82),
    }

"""Ornaments for clothes and jewellery. Each is centred on (x, y) and about twice `radius` across."""

from studio import (GOLD, INK, LILAC, MINT, PINK, RED, SKY, WHITE, YELLOW, both_sides, darker, ellipse, fill,
                    gem, glossy, glow, lighter, line, linear, pearl, place, polar, radial, scallops, smooth,
                    symmetric, taper)


def _edge(radius):
    """The width at which to outline a drawing of radius 50, so that it still shows when shrunk."""
    return min(2.2, 0.5 + radius * 0.05) * 50 / radius


def wire(outline, width=4, colour=GOLD):
    return [line(outline, darker(colour, 0.42), width * 1.35), line(outline, colour, width * 0.85),
            line(outline, lighter(colour, 0.7), width * 0.28)]


def set_gem(x, y, radius, colour):
    return [pearl(x, y, radius, GOLD), gem(x, y, radius * 0.76, colour)]


def butterfly(x, y, radius, colour, turn=0):
    edge = _edge(radius)
    upper = "M-2 2C-8 30 -34 48 -48 40C-58 28 -44 0 -26 -4Z"
    lower = "M-2 0C-20 4 -44 -8 -40 -28C-34 -48 -8 -38 -2 -8Z"
    wings = [glossy(lower, lighter(colour, 0.25), fill(ellipse(-24, -21, 8), PINK), width=edge, shine=0),
             glossy(upper, colour, glow(-16, 12, 22, 22, WHITE, 0.8), fill(ellipse(-37, 27, 7), WHITE),
                    width=edge, shine=0),
             line("M-1 16Q-4 30 -12 36", darker(GOLD, 0.4), edge * 1.2)]
    body = fill(ellipse(0, -3, 6, 23), GOLD, darker(GOLD, 0.4), edge)
    return place([both_sides(wings), body], x, y, radius / 50, turn)


def crescent(x, y, radius, colour=YELLOW):
    moon = "M12 49C-24 54 -50 28 -48 -4C-44 -52 24 -68 48 -18C20 -36 -14 -24 -16 6C-17 24 -6 42 12 49Z"
    return place(glossy(moon, colour, width=_edge(radius)), x, y, radius / 50)


def snowflake(x, y, radius, colour=WHITE, edge=None):
    def coat(paint, width):
        arm = line("M0 0L0 46M-13 39L0 27L13 39", paint, width)
        return [place(arm, turn=60 * i) for i in range(6)]

    return place([edge and coat(edge, 13), coat(colour, 7.5)], x, y, radius / 50)


def shell(x, y, radius, colour=PINK):
    edge = _edge(radius)
    rim = [polar(0, -10, 52, angle) for angle in range(175, 0, -17)]
    ribs = [fill(taper(f"M0 -40L{u:.1f} {v:.1f}", 5), darker(colour, 0.3), opacity=0.6)
            for u, v in rim[2:-1:2]]
    return place([glossy(symmetric("M0 -24L-20 -30L-17 -45L0 -47"), colour, width=edge, shine=0),
                  glossy(scallops(smooth(rim), 5, 8) + "L0 -42Z", colour, glow(-8, 14, 34, 26, WHITE, 0.7),
                         ribs, width=edge, shine=0)], x, y, radius / 50)


def cloud(x, y, radius):
    puffs = scallops("M-44 -18C-56 44 56 44 44 -18", 4, 13) + "Q0 -32 -44 -18Z"
    return place(fill(puffs, linear(WHITE, WHITE, lighter(SKY, 0.6)), darker(SKY, 0.15), _edge(radius)),
                 x, y, radius / 50)


def rainbow(x, y, radius):
    def arch(reach):
        return smooth([polar(0, 0, reach, angle) for angle in range(0, 181, 20)])

    bands = [line(arch(45 - 9 * i), colour, 9.5) for i, colour in enumerate((RED, YELLOW, MINT, LILAC))]
    scale = radius / 50
    return [place([line(arch(45), darker(RED, 0.35), 13), bands], x, y, scale),
            [cloud(x + side * 32 * scale, y - 6 * scale, radius * 0.46) for side in (-1, 1)]]


def rose(x, y, radius, colour=PINK):
    deep, edge = darker(colour, 0.38), _edge(radius)
    spiral = smooth([polar(0, 0, 3 + step * 2.1, step * 50) for step in range(17)])
    petals = scallops(ellipse(0, 0, 41), 6, -12) + "Z"
    return place([fill(petals, radial(colour, lighter(colour)), deep, edge),
                  line(spiral, deep, edge, opacity=0.8)], x, y, radius / 50, x * 37)


def pompom(x, y, radius, colour=WHITE):
    paint = radial(lighter(colour, 0.8), colour, darker(colour, 0.14), centre=(0.4, 0.65), radius=0.7)
    fluff = scallops(ellipse(x, y, radius * 0.88), 10, -radius * 0.17) + "Z"
    return fill(fluff, paint, darker(colour, 0.28), 1)


def bunny_face(x, y, radius):
    side = [fill(ellipse(-22, 12, 6.5, 8), INK), glow(-36, -8, 16, 12, PINK, 0.8),
            line("M0 -8Q-4 -22 -15 -15", INK, 3)]
    return place([both_sides(side), fill(ellipse(0, -3, 9, 6.5), PINK)], x, y, radius / 50)

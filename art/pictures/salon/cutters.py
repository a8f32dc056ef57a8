"""Scissors, trimmer and razor."""

from studio import (BLUE, ORANGE, RED, WHITE, YELLOW, darker, ellipse, fill, glossy, lighter, line, mirror,
                    moved, pearl, place, polygon, rounded, star, symmetric, taper)

from .parts import CHARCOAL, STEEL, badge, barrel, chrome, ribs, tool, upright


def scissors():
    loop = moved(ellipse(0, 0, 22, 27), -33, 35, turn=-18)
    neck = taper("M-24 58Q-12 72 -4 92", 17, (1, 0.9, 1))
    half = [chrome("M-12 88C-14 130 16 186 44 206C50 204 30 150 12 96Q4 80 -12 88Z"),
            line("M8 112L40 196", WHITE, 2, opacity=0.9),
            line(loop, darker(RED, 0.42), 18), fill(neck, RED, darker(RED, 0.42)), line(loop, RED, 13),
            fill(taper("M-55 34Q-52 58 -30 62", 5), WHITE, opacity=0.75)]
    return [half, mirror(half), pearl(0, 102, 9, YELLOW)]


def trimmer():
    teeth = [(x + dx, y) for x in range(-36, 36, 9) for dx, y in ((0, 168), (2.5, 184), (6.5, 184), (9, 168))]
    body = symmetric("M0 0C-24 0 -31 12 -31 34C-31 70 -24 84 -32 112Q-39 130 -38 146L0 146")
    return [chrome(polygon([(-36, 140), *teeth, (36, 140)])), glossy(body, ORANGE),
            barrel(upright(80, 136, 156, 7), CHARCOAL), badge(upright(26, 62, 118, 13), YELLOW),
            pearl(0, 104, 10, RED), star(0, 78, 8), ribs(34, (24, 34, 44), ORANGE)]


def razor():
    handle = symmetric("M0 0C-14 0 -17 12 -16 34C-15 70 -7 90 -10 112L-24 136L0 136")
    head = rounded([(-48, 132), (48, 132), (48, 178), (-48, 178)], 11)
    blades = [fill(upright(76, y, y + 7, 2), WHITE, STEEL, 1.5) for y in (143, 152, 161)]
    return [glossy(handle, BLUE), badge(upright(13, 18, 74, 6), BLUE), ribs(9, range(30, 70, 10), BLUE),
            pearl(0, 118, 6, YELLOW), glossy(head, lighter(BLUE, 0.15), shine=0),
            fill(upright(82, 140, 171, 5), CHARCOAL), blades]


def recipes():
    # The game lays these three shadows a little left of the middle, so the tools lean to the right.
    return {
        "HV_Panel_Scissor.png": tool(lambda: place(scissors(), y=1, turn=-4), (168, 176), foot=-14),
        "HV_Panel_Trimmer.png": tool(lambda: place(trimmer(), turn=-10), (130, 156), foot=-20),
        "HV_ToolRazor.png": tool(lambda: place(razor(), turn=-8), (130, 152), foot=-12),
    }

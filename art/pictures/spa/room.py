"""The spa room, with a round window on a bamboo garden, and the counter that holds the tools."""

from girl.clothes import cloth
from studio import (CREAM, GOLD, LILAC, MINT, ORANGE, PINK, ROSE, SHADOW, SKY, SQUASH, TEAL, WHITE,
                    WOOD, YELLOW, along, both_sides, box, bubble, button, clip, contact_shadow, darker,
                    ellipse, fill, flower, glossy, glow, inner_shade, leaf, lighter, line, linear,
                    mix, pearl, picture, place, polar, scallops, shadowed, shelf, smooth, symmetric, taper)

from .parts import collar, turned

MIDDLE = 384
WALL = "#bdeee9"
TILE = "#8fdcdc"
TIMBER = lighter(WOOD, 0.3)
FOLIAGE = "#7fd08a"
CHAIR = "#c7aaf3"
DADO = 400  # Where the tiles end.
WINDOW = (MIDDLE, 770, 268)  # x, y, radius


def wall():
    stripes = [fill(box(x, DADO, 32, 760), WHITE, opacity=0.2) for x in range(-16, 768, 64)]
    scales = [fill(ellipse(x + row % 2 * 32, y, 32, 34),
                   linear(TILE, lighter(TILE, 0.25 + 0.15 * ((x // 64 + row) % 3))), WHITE, 2)
              for row, y in enumerate(range(100, DADO + 30, 32)) for x in range(0, 800, 64)]
    return [fill(box(-40, -170, 850, 1370), linear(lighter(WALL, 0.3), WALL, TILE)), stripes,
            clip(box(-40, 0, 850, DADO), scales),
            shadowed(glossy(box(-40, DADO - 8, 850, 22), CREAM, shine=0))]


def bamboo(x, lean, colour):
    joints = [turned(box(-10, y, 20, 84, 6), colour, 1.4) for y in range(0, 520, 84)]
    sprigs = [leaf(side * 38, y + 16, 34, colour, 90 - side * 62)
              for y, side in ((168, -1), (252, 1), (336, -1), (336, 1), (420, 1))]
    return place([sprigs, joints], x, 520, turn=lean)


def window():
    x, y, radius = WINDOW
    pane = ellipse(x, y, radius)
    clouds = [fill(scallops(f"M{left} {base}Q{left + 60} {base + 56} {left + 130} {base}", 4, 11) + "Z",
                   WHITE, opacity=0.9) for left, base in ((240, 950), (430, 930))]
    garden = [fill(pane, linear(lighter(SKY, 0.15), lighter(SKY, 0.7), CREAM)), clouds,
              fill(ellipse(190, 560, 220, 150), lighter(FOLIAGE, 0.5)),
              fill(ellipse(600, 550, 240, 150), lighter(FOLIAGE, 0.35)),
              both_sides([bamboo(196, -2, lighter(FOLIAGE, 0.4)), bamboo(146, 1, FOLIAGE)], MIDDLE)]
    return [clip(pane, garden), inner_shade(pane, SHADOW, 4, -8, 6, 0.2),
            shadowed(line(pane, darker(TIMBER, 0.3), 28), 6, 5, 0.2),
            line(pane, linear(lighter(TIMBER, 0.45), TIMBER), 23),
            line(ellipse(x, y, radius + 3), WHITE, 3, opacity=0.5)]


def garland():
    vine = "M-10 1120Q190 1050 384 1140"
    spots = along(vine, 13)
    leaves = [leaf(x, y + (10 if i % 2 else -14), 24, FOLIAGE, 35 if i % 2 else -55)
              for i, (x, y) in enumerate(spots)]
    blooms = [flower(x, y, 17, lighter(tint, 0.3), x)
              for (x, y), tint in zip(spots[4::3], (PINK, YELLOW, PINK))]
    return shadowed(both_sides([line(vine, darker(FOLIAGE), 4), leaves, blooms], MIDDLE), 5, 4, 0.15)


def candle(x, y, height, colour):
    flame = symmetric("M0 30C-4 20 -9 14 -9 8C-9 2 -4 0 0 0")
    return place([glow(0, height + 18, 46, 46, YELLOW, 0.55), turned(box(-17, 0, 34, height, 6), colour, 1.6),
                  fill(ellipse(0, height - 3, 15, 4), lighter(colour, 0.7)),
                  line(f"M0 {height - 3}L0 {height + 6}", darker(WOOD, 0.6), 2),
                  place(fill(flame, linear(ORANGE, YELLOW, WHITE), ORANGE, 1), 0, height + 3)], x, y)


def rolled_towel(x, y, colour):
    spiral = smooth([polar(x, y, 2 + step * 1.25, step * 50) for step in range(17)])
    return [cloth(ellipse(x, y, 27), colour, width=2), line(spiral, darker(colour, 0.25), 2)]


def orchid(x, y):
    stem = "M0 40C-6 110 4 170 -44 196"
    blooms = [flower(u, v, 21 - 2 * i, lighter(ROSE, 0.45), 25 * i)
              for i, (u, v) in enumerate(along(stem, 4, 0.42, 1))]
    pot = symmetric("M0 0L-18 0C-34 14 -34 36 -25 48L0 48")
    return place([line(stem, darker(FOLIAGE), 4),
                  leaf(-26, 64, 32, FOLIAGE, 140), leaf(24, 66, 32, FOLIAGE, 48),
                  glossy(pot, CREAM, width=2), collar(44, 56, 9, GOLD), blooms], x, y)


def pebbles(x, y):
    grey = mix(LILAC, "#9aa3b8", 0.6)
    return [glossy(ellipse(x + shift, y + rise, reach, reach * 0.4), lighter(grey, rise / 130), width=2)
            for shift, rise, reach in ((0, 15, 40), (3, 38, 31), (-1, 56, 22))]


def ledge(left, y):
    bracket = glossy(symmetric("M0 -38L-7 -30L-7 0L0 0"), TIMBER, shine=0)
    return shadowed([[place(bracket, left + x, y) for x in (40, 110)],
                     glossy(box(left, y - 14, 150, 16, 7), TIMBER)], 6, 4, 0.2)


def side_table(x):
    return [glossy(box(x - 70, 100, 140, 110, 8), TIMBER, shine=0), pearl(x, 176, 8, GOLD),
            glossy(box(x - 82, 200, 164, 20, 9), lighter(TIMBER, 0.3))]


def furnishings():
    towels = [rolled_towel(x, y, lighter(tint, 0.4))
              for x, y, tint in ((34, 246, PINK), (88, 246, YELLOW), (61, 292, SKY))]
    return [ledge(-16, 470), candle(32, 472, 66, lighter(PINK, 0.35)), candle(78, 472, 42, CREAM),
            ledge(634, 470), orchid(716, 472), side_table(56), towels,
            side_table(712), pebbles(690, 220), flower(690, 294, 18, PINK),
            candle(746, 220, 50, lighter(MINT)),
            [bubble(*spot) for spot in ((52, 700, 24), (84, 760, 13), (40, 850, 17), (722, 790, 20),
                                        (700, 880, 12), (742, 930, 15))]]


def chair():
    """A padded shell that she leans back in."""
    rim = "M170 100C110 260 100 420 170 560C230 670 538 670 598 560C668 420 658 260 598 100"
    back = scallops(rim, 11, 15) + "Z"
    ribs = [fill(taper(f"M{MIDDLE} 120L{x} {y}", 9, (0, 0.6, 1)), darker(CHAIR, 0.25), opacity=0.4)
            for x, y in along(rim, 12)[1:-1]]
    return shadowed(glossy(back, CHAIR, ribs, glow(MIDDLE + 10, 330, 260, 260, darker(CHAIR, 0.45), 0.55),
                           shine=0), 8, 8, 0.25)


def room():
    return [wall(), window(), garland(), furnishings(), chair()]


def counter():
    return [fill(box(-20, -140, 808, 284), PINK), shelf(-20, -129, 808, 280, "#ffa9c4", 66)]


def recipes():
    def arrow(turn):
        return picture(button(44, 45, 39, TEAL, "chevron", turn), (88, 88))

    return {
        "p1_bgIpad.png": picture(room, (768, 1024), (MIDDLE, 512), squash=SQUASH),
        "Bottom_Panel2.png": picture(counter, (768, 280), (MIDDLE, 11)),
        "phase5_next.png": arrow(0),
        "phase5_prev.png": arrow(180),
        "SV_Panel_Tool_Shadow.png": picture(contact_shadow(0, 0, 104, 0.4), (140, 32), (0, 0)),
    }

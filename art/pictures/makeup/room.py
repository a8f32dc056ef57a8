"""The dressing room: a mirror ringed with lamps, between curtains and shelves of bottles."""

from girl.clothes import cloth
from studio import (CORAL, CREAM, GOLD, LILAC, MINT, PINK, ROSE, SKY, SQUASH, WHITE, YELLOW, along,
                    both_sides, bow, box, clip, darker, ellipse, fill, flower, glossy, glow, heart,
                    inner_shade, leaf, lighter, line, linear, pearl, picture, place, radial, scallops,
                    shadowed, sparkle, star, symmetric)

from .props import brush_pot, lipstick_tube, nail_polish, perfume

MIDDLE = 384
WALL = "#ffd9e2"
CURTAIN = "#c9a9f2"
TABLE_Y = 150
_ARCH = "M150 150L128 700C122 900 240 1020 384 1020C528 1020 646 900 640 700L618 150"


def wall():
    stripes = [fill(box(x, -140, 32, 1310), WHITE, opacity=0.3) for x in range(-16, 768, 64)]
    dots = [fill(ellipse(x, y + x // 64 % 2 * 40, 4), PINK, opacity=0.3)
            for x in range(32, 768, 64) for y in range(160, 1160, 80)]
    return [fill(box(-40, -170, 850, 1370), linear(lighter(WALL, 0.3), WALL, darker(WALL, 0.08))), stripes,
            dots]


def lamp(x, y):
    return [glow(x, y, 46, 46, "#fff3b0", 0.8), fill(ellipse(x, y, 18), GOLD, darker(GOLD), 1.5),
            fill(ellipse(x, y, 14.5), radial(WHITE, WHITE, lighter(YELLOW, 0.4)))]


def lit_mirror():
    glass = _ARCH + "Z"
    glints = [line(f"M60 {y}L720 {y + 520}", WHITE, width, opacity=0.35)
              for y, width in ((690, 70), (610, 18), (60, 90), (-30, 22))]
    return [fill(glass, linear(lighter(SKY, 0.72), lighter(SKY, 0.5), lighter(LILAC, 0.4))),
            clip(glass, glints), inner_shade(glass, SKY, 10, -30, 14, 0.5),
            shadowed(line(_ARCH, darker(GOLD, 0.2), 56), 6, 6, 0.22),
            line(_ARCH, lighter(GOLD, 0.3), 52), line(_ARCH, CREAM, 42),
            [lamp(*spot) for spot in along(_ARCH, 23, 0.03, 0.97)],
            [sparkle(*spot) for spot in ((214, 880, 13), (548, 900, 17), (578, 850, 9))]]


def swag(left):
    """A quarter of the valance, hemmed with pearls."""
    right = left + 192
    hem = scallops(f"M{left} 1120L{right} 1120", 1, -46)
    folds = [f"M{left + 8} 1140Q{left + 96} {y} {right - 8} 1140" for y in (1050, 1100)]
    return [cloth(f"{hem}L{right} 1170L{left} 1170Z", CURTAIN, folds=folds, width=2),
            [pearl(*spot, 5.5) for spot in along(hem, 15)]]


def curtains():
    drape = "M-20 1170L130 1170C130 980 90 820 26 740C50 700 56 660 50 610Q20 596 -20 606Z"
    folds = [f"M{x} 1150C{x} 980 {x * 0.7} 840 {x * 0.2} 745" for x in (20, 56, 94)]
    side = [cloth(drape, lighter(CURTAIN, 0.15), folds=folds, width=2, fold_width=14), bow(20, 738, 32, GOLD),
            swag(0), swag(192)]
    return shadowed([both_sides(side, MIDDLE), [star(x, 1112, 19) for x in (192, 384, 576)]], 6, 5, 0.2)


def ledge(x, y, *things):
    """A little shelf; each thing on it is (drawing, offset, scale)."""
    return shadowed([[place(thing, x + offset, y, scale) for thing, offset, scale in things],
                     glossy(box(x - 62, y - 13, 124, 14, 7), CREAM, width=2)], 5, 4, 0.2)


def posy():
    blooms = ((-24, 104, PINK), (22, 112, YELLOW), (-2, 138, WHITE), (4, 86, CORAL))
    vase = symmetric("M0 0L-16 0C-34 20 -28 44 -13 58L-18 70L0 70")
    return [leaf(-32, 78, 22, turn=150), leaf(34, 82, 22, turn=30), glossy(vase, lighter(SKY), width=2),
            [flower(x, y, 21, colour, x) for x, y, colour in blooms]]


def dressing_table():
    drawer = [glossy(box(14, 20, 150, 84, 12), lighter(CREAM, 0.4), width=1.5, shine=0),
              heart(89, 62, 12, GOLD)]
    return [fill(box(-20, -140, 808, TABLE_Y + 130), darker(CREAM, 0.06)), both_sides(drawer, MIDDLE),
            shadowed(glossy(box(-20, TABLE_Y - 26, 808, 34, 8), CREAM, width=2)),
            place(posy(), 56, TABLE_Y + 4, 0.95), place(brush_pot(MINT), 704, TABLE_Y + 4)]


def room():
    shelves = [ledge(40, 480, (perfume(ROSE), -6, 0.85), (nail_polish(MINT), 40, 0.7)),
               ledge(40, 350, (nail_polish(CORAL), -18, 0.7), (lipstick_tube(ROSE), 14, 0.45),
                     (nail_polish(LILAC), 44, 0.7)),
               ledge(728, 440, (perfume(SKY), 0, 0.85))]
    return [wall(), lit_mirror(), curtains(), shelves, dressing_table()]


def recipes():
    return {"MakeUpBackgrond.png": picture(room, (768, 1024), (MIDDLE, 512), squash=SQUASH)}

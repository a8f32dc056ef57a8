"""The room behind the title: a dressing table with a lit mirror, between drawn curtains."""

from pictures.makeup import props
from studio import (CREAM, GOLD, HEART, LILAC, MINT, PINK, PURPLE, RED, ROSE, SKY, TEAL, WHITE, YELLOW, along,
                    both_sides, bow, box, bubble, clip, contact_shadow, darker, ellipse, fill, glossy, glow,
                    inner_shade, lighter, line, linear, moved, pearl, place, radial, shadowed, shelf, taper)

from .parts import GILT, GILT_EDGE, WHOLE_SCREEN, backdrop

MIRROR = (402, 340)
CURTAIN = "#c9a0f4"
TABLE_Y = 96


def _wall():
    stripes = [fill(box(x, -140, 48, 1300), WHITE, opacity=0.22) for x in range(-24, 768, 96)]
    hearts = [fill(moved(HEART, x, y + x // 96 % 2 * 50, 0.17), WHITE, opacity=0.6)
              for x in range(48, 768, 96) for y in range(100, 1152, 100)]
    return [fill(WHOLE_SCREEN, linear("#ffb3d6", "#ffd0e4", "#ffc0d8")), stripes, hearts,
            glow(398, 830, 420, 300, CREAM, 0.8)]


def _mirror():
    frame, bulbs, glass = (ellipse(*MIRROR, 262 - inset, 296 - inset) for inset in (0, 23, 46))
    glints = [line(f"M{x} 300L{x + 300} 700", WHITE, width, opacity=0.4)
              for x, width in ((90, 46), (150, 12))]
    return [shadowed(glossy(frame, lighter(TEAL, 0.45), shine=0), 8, 8), line(frame, GILT_EDGE, 11),
            line(frame, GILT, 7), fill(glass, radial(WHITE, "#d9f4ff", "#a5dcfa")), clip(glass, glints),
            inner_shade(glass, SKY, 4, -8, 8), line(glass, GILT_EDGE, 9), line(glass, GILT, 5.5),
            [[glow(x, y, 38, 38, "#fffbd0", 0.9), pearl(x, y, 13, lighter(YELLOW, 0.65))]
             for x, y in along(bulbs, 23)[:-1]]]


def _curtain():
    drape = "M-20 1170L170 1170C160 960 110 740 26 572C60 480 70 300 60 60L-20 60Z"
    folds = [[fill(taper(spine, 20), darker(CURTAIN, 0.3), opacity=0.45),
              fill(taper(moved(spine, 15), 10), WHITE, opacity=0.35)]
             for spine in ("M120 1170C112 960 80 760 14 582", "M66 1170C66 960 46 780 4 582",
                           "M14 1170C20 960 14 780 -6 582", "M10 562C34 480 36 300 30 60")]
    return [shadowed(glossy(drape, CURTAIN, folds, shine=0), 6, 8), bow(24, 572, 40, GOLD, -14)]


def _valance():
    swags = [[glossy(ellipse(x, 1130, 104, 74), CURTAIN, shine=0),
              [line(ellipse(x, 1140, 96 - inset, 66 - inset), darker(CURTAIN, 0.2), 4, opacity=0.5)
               for inset in (0, 20)],
              [pearl(*point, 6, lighter(GOLD, 0.3)) for point in along(ellipse(x, 1130, 104, 74), 22, 0.5)]]
             for x in range(0, 769, 192)]
    return shadowed(swags, 6, 6)


def _cosmetics():
    things = ((props.perfume(MINT), 48, 20, 1.15), (props.brush_pot(ROSE), 132, 26, 1),
              (props.nail_polish(RED), 92, -22, 0.9), (props.compact(PINK), 702, 34, 0.9),
              (props.lipstick_tube(ROSE), 630, 6, 0.85))
    return [[contact_shadow(x, TABLE_Y + rise + 2, 70), place(thing, x, TABLE_Y + rise, scale)]
            for thing, x, rise, scale in things]


def _room():
    bubbles = ((96, 420, 26), (126, 500, 15), (84, 330, 12), (700, 380, 22), (676, 520, 28), (716, 300, 11))
    drawer = [glossy(box(24, -104, 190, 76, 14), lighter(LILAC, 0.4)), pearl(104, -58, 11, GOLD)]
    drawers = [fill(box(-20, -150, 808, 170), linear(darker(LILAC, 0.12), LILAC)), both_sides(drawer, 384)]
    return [_wall(), both_sides(_curtain(), 384), _valance(), _mirror(), drawers,
            shelf(-20, -20, 808, 190, lighter(PURPLE, 0.35)), _cosmetics(),
            [bubble(*spot) for spot in bubbles]]


def recipes():
    return {"MainScreen_Bg.png": backdrop(_room)}

"""The tools of the two masks: bowls, brushes, the shower and the towel."""

from girl.clothes import cloth, polka_dots
from studio import (BLUE, CORAL, CREAM, GOLD, ROSE, SILVER, SKY, TEAL, WHITE, YELLOW, box,
                    darker, drop, ellipse, fill, flower, glossy, heart, leaf, lighter, line, pearl,
                    picture, place, polar, radial, scallops, shadowed, symmetric, taper)

from .parts import STEEL_EDGE, aimed, collar, shrunk, turned
from .skin import BERRY, CLAY

TOWEL = "#6cc4f7"
FAN = symmetric("M0 24C-12 24 -23 20 -29 12C-22 -4 -14 -18 -10 -32L0 -32")
PADDLE = symmetric("M0 25C-14 25 -22 18 -22 6C-22 -8 -15 -22 -11 -32L0 -32")


def brush(head, cream, colour):
    """Its bristles, loaded with cream, are about the origin."""
    bristles = [line(f"M{x * 0.3} -32L{x} 24", darker(CREAM, 0.3), 1.2) for x in range(-28, 29, 7)]
    load = scallops("M36 2L-36 2", 6, 5) + "L-36 30L36 30Z"
    handle = symmetric("M0 -48L-9 -48C-8 -70 -14 -100 -13 -130C-12 -148 -7 -156 0 -156")
    return [glossy(head, "#ffe9c4", bristles, glossy(load, cream, width=1.5, shine=0), width=2),
            turned(handle, colour), heart(0, -122, 7, WHITE), collar(-52, 24, 23, GOLD),
            line("M-11 -44L11 -44", darker(GOLD, 0.35), 1.2)]


def bowl(cream, colour, emblem):
    """Standing on the origin, heaped with cream."""
    body = symmetric("M0 6C-42 6 -66 30 -68 70L0 70")
    heap = "M-58 68C-54 84 -38 88 -28 88C-26 100 -8 102 -2 112C14 106 24 98 24 89C42 88 54 82 58 68" \
           "C30 52 -30 52 -58 68Z"
    swirls = [fill(taper(swirl, 4), darker(cream, 0.25), opacity=0.6)
              for swirl in ("M-28 88Q-4 78 24 89", "M-46 74Q0 60 44 76")]
    return [glossy(box(-30, 0, 60, 14, 6), darker(colour, 0.1), shine=0), glossy(body, colour),
            fill(ellipse(0, 70, 68, 17), lighter(colour, 0.7), darker(colour, 0.42)),
            glossy(heap, cream, swirls, width=2), emblem]


def shower():
    """The rose is at (48, 156) and faces down and to the left."""
    neck = taper("M112 22C116 80 116 140 70 172", 28, (0.85, 1, 0.85, 0.8, 1.1))
    grip = taper("M112 26Q115 66 111 106", 33, (0.85, 1, 1, 0.85))
    holes = [fill(ellipse(x, y * 0.5, 2.6, 2), darker(BLUE, 0.35))
             for reach, count in ((0, 1), (14, 6), (28, 12))
             for x, y in (polar(0, 0, reach, 360 * i / count) for i in range(count))]
    rose = [glossy("M-45 2C-42 30 -22 42 0 42C22 42 42 30 45 2Z", SILVER),
            glossy(ellipse(0, 3, 47, 27), BLUE, shine=0),
            fill(ellipse(0, -2, 39, 21), radial(WHITE, lighter(SKY, 0.45)), STEEL_EDGE, 1.6),
            place(holes, 0, -2)]
    return [place([collar(2, 17, 12), collar(11, 25, 16)], 112), glossy(neck, SILVER), glossy(grip, BLUE),
            drop(113, 72, 11, lighter(SKY, 0.7)), place(rose, 49, 157, turn=-32)]


def terry():
    return polka_dots(0, 0, 170, 170, 9, 1)


def open_towel():
    back = "M40 140C70 168 130 170 156 146C170 110 160 60 164 28C130 8 90 20 60 26Z"
    front = "M18 132C44 160 100 164 142 152C150 110 136 60 146 16C110 -2 60 18 14 10C4 50 26 90 18 132Z"
    bands = [line(f"M4 {y}C60 {y + 8} 110 {y - 12} 150 {y + 6}", WHITE, width, opacity=0.9)
             for y, width in ((30, 9), (44, 3.5))]
    folds = ("M52 146Q58 100 44 60", "M112 150Q104 110 116 64")
    return [cloth(back, darker(TOWEL, 0.1), terry()),
            shadowed(cloth(front, TOWEL, terry(), bands, folds=folds), 2), flower(80, 100, 22, WHITE)]


def folded_towels():
    def folded(left, bottom, width, colour):
        right = left + width
        bands = [line(f"M{left + x} {bottom}L{left + x} {bottom + 46}", WHITE, across, opacity=0.9)
                 for x, across in ((24, 8), (36, 3))]
        return cloth(box(left, bottom, width, 44, 21), colour, terry(), bands,
                     line(f"M{left + 54} {bottom + 21}Q{right - 40} {bottom + 17} {right} {bottom + 22}",
                          darker(colour, 0.35), 2.5))

    return [folded(4, 6, 152, TOWEL), shadowed(folded(11, 45, 138, lighter(TOWEL, 0.2))),
            shadowed(flower(108, 93, 22, WHITE))]


def recipes():
    fan, paddle = brush(FAN, CLAY, ROSE), brush(PADDLE, BERRY, TEAL)
    stand = glossy(symmetric("M96 36L82 36C82 22 70 22 68 14C74 8 86 7 96 7", 96), TEAL)
    leaves = [leaf(-26, 32, 15, turn=140), leaf(-4, 30, 15, turn=40)]
    berries = [pearl(x, y, 9, "#8f6be0") for x, y in ((-26, 30), (-9, 27), (-17, 41))]

    def leaning(tool):
        return picture(shrunk(tool, (95, 112), (62, 4), 0.7), (130, 140))

    return {
        "Phase5_dirty_mask_bottlePanal.png": picture(place(bowl(CLAY, CORAL, leaves), 74, 6), (150, 124)),
        "Phase5_face_dot_bottle.png": picture(place(bowl(BERRY, YELLOW, berries), 74, 6), (150, 124)),
        "Phase5_dirty_mask_brush.png": picture(aimed(fan, (33, 154), (88, 0)), (110, 185)),
        "Phase5_face_dot_brush.png": picture(aimed(paddle, (38, 155), (88, 0)), (110, 185)),
        "Phase5_dirty_mask_brushPanal.png": leaning(fan),
        "Phase5_face_dot_brushPanal.png": leaning(paddle),
        "Phase5_shower.png": picture(shower(), (140, 210)),
        "Phase5_showerPanal.png": picture([place(shower(), 4, 12, 0.82), stand], (140, 180)),
        "Phase5_towel-use.png": picture(open_towel(), (170, 170)),
        "Phase5_towel_Panal.png": picture(folded_towels(), (160, 120)),
    }

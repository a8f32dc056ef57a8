"""The salon on the level screen. Its windows are the activity icons, drawn in `doorways`."""

from studio import (CREAM, GOLD, GREEN, LILAC, MINT, PINK, PURPLE, ROSE, SHADOW, WHITE, YELLOW, blur,
                    both_sides, box, darker, ellipse, fill, flower, gem, glossy, glow, heart, leaf, lighter,
                    line, linear, pearl, picture, rounded, shadowed, symmetric)

from .doorways import WINDOWS
from .garden import bush
from .parts import GILT, GILT_EDGE, arch

AXIS = 384
TOP_AXIS = 389  # The top windows are placed a little to the right, and their storey follows them.
ROOF = "#a984ee"


def _storey(axis, half_width, bottom, top, colour):
    wall = box(axis - half_width, bottom, 2 * half_width, top - bottom)
    bricks = [line(box(x + row % 2 * 24, y, 48, 24), darker(colour, 0.14), 1.2, opacity=0.4)
              for row, y in enumerate(range(bottom, top, 24)) for x in range(72, 680, 48)]
    eaves_shadow = blur(6, fill(box(0, top - 20, 768, 40), SHADOW, opacity=0.25))
    pilaster = glossy(box(axis - half_width - 6, bottom, 20, top - bottom, 4), CREAM, width=1.8, shine=0)
    return [glossy(wall, colour, bricks, eaves_shadow, shine=0), both_sides(pilaster, axis)]


def _cornice(axis, half_width, y):
    """A ledge with a frill like icing."""
    count = round(half_width / 13)
    step = 2 * (half_width - 6) / count
    frill = [fill(ellipse(axis - half_width + 6 + step * (index + 0.5), y, step / 2, 12), WHITE, LILAC, 1.5)
             for index in range(count)]
    ledge = box(axis - half_width, y, 2 * half_width, 15, 7)
    return shadowed([frill, glossy(ledge, LILAC, width=2, shine=0)])


def _roof():
    outline = symmetric("M389 1022L290 1022C262 1022 250 960 176 912L389 912", TOP_AXIS)
    slate = linear(ROOF, lighter(ROOF, 0.35))
    tiles = [fill(ellipse(x + row % 2 * 16, y, 16, 19), slate, darker(ROOF, 0.3), 1.5)
             for row, y in enumerate(range(924, 1040, 19)) for x in range(165, 620, 32)]
    railing = [[line(f"M{x} 1024L{x} 1044", GILT_EDGE, 3), pearl(x, 1046, 5.5, GOLD)]
               for x in range(293, 490, 24)]
    gable = [shadowed(glossy(arch(TOP_AXIS, 916, 140, 150), CREAM, shine=0)),
             fill(ellipse(TOP_AXIS, 992, 54), GILT, GILT_EDGE),
             glossy(ellipse(TOP_AXIS, 992, 46), MINT, shine=0),
             heart(TOP_AXIS, 990, 35, ROSE), gem(TOP_AXIS, 1076, 15, PINK)]
    return [railing, glossy(outline, ROOF, tiles, shine=0),
            glossy(box(276, 1016, 226, 13, 6), CREAM, width=2, shine=0), gable]


def _lantern(x, y):
    glass = rounded([(x - 11, y - 20), (x + 11, y - 20), (x + 17, y + 16), (x - 17, y + 16)], 4)
    cap = rounded([(x - 23, y + 14), (x + 23, y + 14), (x, y + 36)], 4)
    return [glow(x, y, 52, 52, "#fffbd0"), fill(glass, linear(WHITE, YELLOW), darker(PURPLE), 3),
            glossy(cap, PURPLE, width=2), pearl(x, y + 38, 5, GOLD), pearl(x, y - 25, 6, PURPLE)]


def _house():
    steps = [glossy(box(AXIS - half, y, 2 * half, 22, 9), lighter(LILAC, 0.5), width=2, shine=0)
             for half, y in ((166, 58), (146, 76))]
    return [_storey(TOP_AXIS, 190, 650, 914, "#ffc9de"), _storey(AXIS, 220, 385, 652, "#ffe9b8"),
            _storey(AXIS, 246, 96, 388, "#aeeedb"), _roof(),
            glossy(box(124, 88, 520, 28, 6), LILAC, shine=0), steps,
            _cornice(TOP_AXIS, 218, 904), _cornice(AXIS, 238, 644), _cornice(AXIS, 264, 380),
            both_sides(_lantern(194, 272), AXIS)]


def _window_box(x, y, width):
    blooms = [[leaf(x + u + 10, y + 5, 10, turn=30),
               flower(x + u, y + 5 + index % 2 * 3, 10, (PINK, WHITE, YELLOW)[index % 3], 25 * index)]
              for index, u in enumerate(range(14 - width // 2, width // 2 - 8, 20))]
    return shadowed([glossy(box(x - width / 2, y - 14, width, 17, 6), CREAM, width=2, shine=0), blooms])


def _awning():
    stripes = [fill(f"M{AXIS + 28 * i} 394L{AXIS + 28 * i + 28} 394L{AXIS + 33 * i + 33} 362"
                    f"C{AXIS + 33 * i + 33} 338 {AXIS + 33 * i} 338 {AXIS + 33 * i} 362Z",
                    linear(lighter(colour), colour), darker(ROSE, 0.2), 1.8)
               for i, colour in zip(range(-5, 5), (ROSE, WHITE) * 5)]
    return shadowed([stripes, glossy(box(AXIS - 146, 388, 292, 9, 4), ROSE, width=1.8, shine=0)], 5, 4)


def _topiary(x):
    pot = rounded([(x - 20, 66), (x + 20, 66), (x + 28, 112), (x - 28, 112)], 6)
    return [line(f"M{x} 110L{x} 150", "#9a6a44", 6), bush(x, 168, 32, 32, GREEN, count=5),
            glossy(pot, PINK, heart(x, 86, 10, WHITE)), glossy(box(x - 32, 104, 64, 13, 5), PINK, shine=0)]


def _front():
    """Drawn over the icons, so it keeps to their edges."""
    boxes = [_window_box(x, y - height / 2 + 8, width - 4) for (x, y), (width, height) in WINDOWS.values()]
    return [_awning(), boxes, both_sides(_topiary(186), AXIS)]


def recipes():
    return {"levelscreen_Bilding.png": picture(_house, (548, 1180), (384, 505)),
            "levelscreen_Bilding_1.png": picture(_front, (540, 910), (412, 512))}

"""What tells the player where to go: hint cards, markers, swipe guides and the progress meter."""

import girl
from studio import (GREEN, PINK, RED, ROSE, SKY, WHITE, YELLOW, arrow, box, button, clip, darker, ellipse,
                    fill, glossy, glow, group, inner_shade, lighter, line, linear, picture, place, polar,
                    radial, rounded, shadowed, sparkle)

from . import blemishes, tools
from .tools import aimed

GO = "#45c96b"


def _rub(x, y):
    return [arrow(x + 27, y, 27, 17, GO), arrow(x - 27, y, 27, 17, GO, 180),
            fill(box(x - 7, y - 2.2, 14, 4.4), GO)]


def _swipe(x, y, turn):
    return arrow(x, y, 44, 22, GO, turn)


def _hints():
    """For each step: the ailment, the tool at work on it, and how the finger moves."""
    def big(blemish, x, y, scale=1.5):
        return place(blemish, x, y, scale)

    mist = [fill(ellipse(*polar(-6, 24, reach, angle), 2.2), SKY)
            for reach in (9, 17) for angle in (-50, -20, 10)]
    return [
        [big(blemishes.bump(), -16, -12, 0.85), place(tools.ice_pack(), 20, -4, 0.44, -20), _rub(0, -44)],
        [big(blemishes.sting(), -26, 24), aimed(tools.injector(), (-26, 24), (40, -40), 0.48),
         _swipe(42, -8, -90)],
        [big(blemishes.pimple(), -20, 22, 1.8), aimed(tools.pimple_remover(), (-10, 12), (40, -44), 0.6),
         sparkle(18, 38, 13, YELLOW)],
        [big(blemishes.pimple_mark(), -22, 22, 2.2), aimed(tools.pimple_wrap(), (-2, 20), (60, -20), 0.6),
         _rub(-6, -34)],
        [big(blemishes.scratch(-10), -14, 34, 1.1), place(tools.plaster(), -12, -10, 0.66, -20),
         _swipe(44, -24, -90)],
        [big(blemishes.rash_water(), -20, 22, 1.3), aimed(tools.plucker(True), (6, 14), (60, -26), 0.62),
         _rub(-10, -38)],
        [big(blemishes.rash(), -30, 16, 0.95),
         place([place(tools.laser_ray(), -58), tools.laser()], -2, 18, 0.5), _rub(-12, -38)],
        [big(blemishes.mud_specks(1), -12, 20, 1), place(tools.sponge(), 16, 2, 0.56, 15), _rub(0, -44)],
        [big(blemishes.stray_hair(20), -22, 20, 1.8), aimed(tools.tweezers(), (-12, 18), (50, -36), 0.5),
         _swipe(-26, -52, -90)],
        [big(blemishes.germ(0), 30, 12, 1.4), place(tools.spray_bottle(), -6, 28, 0.52), mist],
        [big(blemishes.germ_water(), -28, 18, 1.1), place(tools.towel(), 8, 32, 0.42, 18), _rub(-12, -40)],
        [big(blemishes.cream(80, -22, 21), 0, 22, 0.66), aimed(tools.spatula(), (4, 18), (50, -40), 0.7),
         _rub(-14, -32)],
    ]


def _card(scene):
    skin = ellipse(0, 0, 63)
    return [shadowed(fill(ellipse(0, 0, 69), linear(WHITE, lighter(PINK, 0.7)), PINK, 2.5), 2, 1.4),
            fill(skin, radial(girl.SKIN_LIGHT, girl.SKIN)), clip(skin, scene),
            line(skin, darker(PINK, 0.05), 2)]


def _swipe_arrow():
    """A little see-through, because it lies over the very thing that it asks the player to swipe."""
    shape = rounded([(296, 40), (232, 77), (232, 57), (6, 57), (6, 23), (232, 23), (232, 3)], 9)
    return [group(fill(shape, linear(lighter(GO), GO)), opacity=0.85), line(shape, darker(GO, 0.35), 8),
            line(shape, WHITE, 4.5)]


def _meter_frame():
    well = box(20, 20, 300, 44, 22)
    return [shadowed(glossy(box(6, 8, 328, 68, 34), PINK, width=3)),
            fill(well, "#fff4fa", darker(ROSE, 0.1), 2),
            inner_shade(well, PINK, 0, -6, 3, 0.6)]


def _meter():
    stripes = [line(f"M{x} -4L{x + 24} 44", WHITE, 11, opacity=0.3) for x in range(0, 300, 32)]
    return glossy(box(2, 2, 292, 36, 18), GREEN, stripes, glow(148, 30, 150, 7, WHITE, 0.6), width=2)


def recipes():
    cards = {f"Hint_{step}.png": picture(_card(scene), (150, 150), (0, 0))
             for step, scene in enumerate(_hints(), 1)}
    return cards | {
        "arrow1.png": picture(arrow(40, 5, 88, 64, GO, -90), (80, 100)),
        "arrow.png": picture(_swipe_arrow(), (300, 80)),
        "line.png": picture(fill(box(16, 1, 256, 14, 7), linear(WHITE, YELLOW)), (300, 16)),
        "progrese-bar.png": picture(_meter_frame(), (340, 84)),
        "progrese-bar-meter.png": picture(_meter(), (296, 40)),
        "CloseNormal.png": picture(button(20, 20.5, 18, RED, "cross"), (40, 40)),
    }

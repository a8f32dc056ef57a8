"""The tools' pictures: as they lie on the counter, and as they follow the finger.

The game tests fixed points, so each moving tool has its working point exactly where it is aimed here.
"""

from studio import (BLUE, CREAM, LILAC, PINK, SKY, WHITE, box, contact_shadow, darker, ellipse, fill, flower,
                    glossy, lighter, line, linear, picture, place, polar, shadowed, sparkle, without)

from . import tools
from .tools import aimed

NEEDLE_TIP = (135, 460)  # In the injector's own layer.
NEEDLE_HEADING = -52


def _lying(drawing, size):
    """An icon, drawn about the origin, over its shadow on the counter."""
    return picture(shadowed(drawing, 4, 2.2), size, (0, 0))


def _bowl(rim_y, radius, depth, colour, emblem, contents):
    """(back, contents, front), which do not overlap, so that a dimmed bowl is evenly see-through."""
    dip = radius * 0.27
    near_rim = f"M{-radius} {rim_y}C{-radius} {rim_y - dip} {radius} {rim_y - dip} {radius} {rim_y}"
    base = rim_y - depth
    wall = (f"{near_rim}C{radius} {base + 36} {radius * 0.66} {base + 12} {radius * 0.45} {base + 8}"
            f"L{radius * 0.5} {base}Q0 {base - 10} {-radius * 0.5} {base}L{-radius * 0.45} {base + 8}"
            f"C{-radius * 0.66} {base + 12} {-radius} {base + 36} {-radius} {rim_y}Z")
    hollow = fill(ellipse(0, rim_y, radius - 2, dip * 0.75), linear(darker(colour, 0.3), colour),
                  lighter(colour, 0.7), 5)
    middle = rim_y - depth * 0.53
    front = [contact_shadow(0, base, radius * 1.5), glossy(wall, colour), emblem(0, middle, 19, WHITE),
             [emblem(side * radius * 0.52, middle + 8, 10, WHITE) for side in (-1, 1)],
             line(near_rim, darker(colour, 0.35), 8), line(near_rim, lighter(colour, 0.75), 5)]
    return without([wall], hollow), without([wall], contents), front


def _snowflake(x, y, radius, colour):
    arm = line("M0 0L0 20M-6 17L0 11L6 17", colour, 3)
    return place([place(arm, turn=60 * i) for i in range(6)], x, y, radius / 20)


def _bowls():
    cubes = [tools.ice_cube(*cube) for cube in ((-20, 88, 40, 18), (22, 90, 40, -22), (-39, 60, 38, -12),
                                                (40, 60, 38, 14), (0, 56, 42, 6))]
    balls = [tools.cotton_ball(x, y, 22) for x, y in ((-17, 70), (19, 72), (-35, 47), (36, 47), (0, 44))]
    ice = _bowl(54, 81, 90, BLUE, _snowflake, [cubes, sparkle(48, 106, 11)])
    cotton = _bowl(44, 71, 88, LILAC, flower, balls)
    cuts = (("ice_bowl_2", (170, 60), (0, 66)), ("ice_cube_on_bowl", (130, 90), (1, 76)),
            ("ice_bowl_1", (180, 110), (0, 4)), ("cotton_bowl_2", (150, 56), (0, 56)),
            ("cotton_on_bowl", (120, 80), (0, 58)), ("cotton_bowl_1", (160, 110), (0, -6)))
    return {f"{name}.png": picture(layer, size, at) for layer, (name, size, at) in zip(ice + cotton, cuts)}


def _icons():
    plasters = [place(tools.plaster(SKY), 0, 2, 1.05, -28), shadowed(place(tools.plaster(), 0, 2, 1.05, 28))]
    # The mat lies under the spatula, which is a picture of its own.
    mat = glossy(box(-34, -84, 160, 66, 24), CREAM, line(box(-26, -77, 144, 52, 18), PINK, 1.8,
                                                        stroke_dasharray="6 6"), shine=0)
    wax = [contact_shadow(-46, -36, 130), shadowed(mat), place(tools.wax_pot(), -48, -34)]
    return {
        "panel_injector.png": _lying(aimed(tools.injector(), (-64, 68), (60, -60), 0.85), (150, 150)),
        "pimple_remover.png": _lying(aimed(tools.pimple_remover(), (-50, 66), (52, -62), 0.84), (140, 160)),
        "pimple_warp.png": _lying(aimed(tools.pimple_wrap(), (46, 59), (-52, -62), 0.8), (140, 160)),
        "panel_bandage.png": _lying(plasters, (160, 120)),
        "panel_plucker.png": _lying(place(tools.plucker(), 0, 73, 0.95), (80, 170)),
        "laser_panel.png": _lying(place(tools.laser(), -70, 42, 1.13), (170, 160)),
        "face_dot_sponge.png": _lying(place(tools.sponge(), -1, 3, 1.08), (160, 130)),
        "hair_remover.png": _lying(aimed(tools.tweezers(), (50, 76), (-46, -64), 0.9), (140, 170)),
        "Paneltowel.png": _lying(tools.folded_towel(), (190, 140)),
        "waxing_box.png": picture(wax, (260, 180), (0, 0)),
    }


def _injector():
    layers = (("1", tools.injector_body(), (140, 160), (196, 389)),
              ("2", tools.injector_plunger(), (220, 300), (216, 356)),
              ("blood", tools.injector_juice(), (50, 58), (193, 388)),
              ("3", tools.injector_glass(), (80, 90), (205, 370)))
    thumb = polar(*NEEDLE_TIP, 100, NEEDLE_HEADING)
    return {f"injector_{name}.png": picture(aimed(layer, NEEDLE_TIP, thumb), size, at)
            for name, layer, size, at in layers}


def _moving_tools():
    drawings = {
        "moving_ice": (place(tools.ice_pack(), 66, 16), (140, 200)),
        "moving_pimple_remover": (aimed(tools.pimple_remover(), (20, 208), (50, 0)), (80, 220)),
        "moving_pimple_warp": (aimed(tools.pimple_wrap(), (55, 215), (40, 0)), (90, 230)),
        "bandage_1": (place(tools.plaster(), 65, 75), (130, 150)),
        "plucker_animation_1": (aimed(tools.plucker(), (65, 162), (40, 0)), (90, 180)),
        "plucker_animation_with_cotton": (aimed(tools.plucker(True), (65, 162), (40, 0)), (90, 180)),
        "moving_cotton": ([tools.cotton_ball(28, y, 25) for y in (110, 70, 30)], (56, 140)),
        "moving_laser": (place(tools.laser(), 10, 110), (140, 140)),
        "laser_ray": (place(tools.laser_ray(), 0, 10), (64, 20)),
        "moving_sponge": (place(tools.sponge(), 72, 66), (150, 120)),
        "hair_animation_1": (aimed(tools.tweezers(), (95, 190), (20, 20)), (110, 200)),
        "hair_animation_2": (aimed(tools.tweezers(True), (95, 190), (20, 20)), (110, 200)),
        "spary_bottle": (place(tools.spray_bottle(), 98, 153), (110, 170)),
        "moving_towel (2)": (place(tools.towel(), 75, 205), (150, 230)),
        "waxing_tool": (aimed(tools.spatula(), (18, 54), (132, 14)), (150, 70)),
    }
    return {f"{name}.png": picture(*drawing) for name, drawing in drawings.items()}


def recipes():
    eraser = picture(fill(ellipse(20, 20, 20), PINK), (40, 40))
    return _bowls() | _icons() | _injector() | _moving_tools() | {"Pink_Point.png": eraser}

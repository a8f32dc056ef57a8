"""The fine instruments: the pimple loop, the cotton bud and the tweezers. Each works at its origin."""

from studio import (BLUE, GOLD, ORANGE, PINK, PURPLE, SILVER, WHITE, both_sides, box, clip, darker, ellipse,
                    fill, gem, glossy, heart, line, picture, symmetric, taper)

from .parts import STEEL_EDGE, aimed, collar, shrunk, turned


def pimple_loop():
    loop = symmetric("M0 11C-14 11 -13 -8 0 -22")
    handle = symmetric("M0 -66L-9 -66C-17 -86 -10 -104 -13 -130C-18 -170 -13 -194 0 -194")
    ribs = [line(f"M-11 {y}Q0 {y - 4} 11 {y}", darker(PURPLE, 0.3), 1.6) for y in (-84, -92, -100)]
    return [line(loop, STEEL_EDGE, 7), line(loop, "#f2f6ff", 3.6), collar(-64, 8, 45),
            turned(handle, PURPLE), ribs, collar(-72, 21, 12, GOLD), gem(0, -152, 9, PINK)]


def cotton_bud():
    stick = box(-6, -160, 12, 150, 4)
    stripes = [line(f"M-8 {y}L8 {y + 11}", WHITE, 5) for y in range(-160, -20, 18)]

    def wad(outline, *wisps):
        return glossy(outline, "#f7f4ff", [fill(taper(wisp, 2), "#c3b8e0") for wisp in wisps], width=2)

    return [turned(stick, BLUE), clip(stick, stripes), line(stick, darker(BLUE, 0.45), 2),
            wad(symmetric("M0 19C-22 19 -21 -14 -7 -32L0 -33"), "M-13 -2Q2 -4 14 8", "M-10 -17Q2 -18 14 -7"),
            wad(symmetric("M0 -186C-18 -186 -17 -160 -7 -144L0 -143"), "M-10 -170Q2 -170 11 -160")]


def tweezers(gap):
    """`gap` is how far each jaw stands from the middle."""
    bulge = gap * 0.6 + 11
    arm = f"M-4 -204C{-bulge} -150 {-bulge - 7} -70 {-gap} 4"
    grip = f"M-5 -198C{-bulge + 2} -160 {-bulge - 1} -120 {-bulge} -72"
    return [both_sides([glossy(taper(arm, 14, (0.8, 1, 1, 0.9, 0.25)), SILVER, width=2),
                        glossy(taper(grip, 17, (0.8, 1, 1, 0.9)), ORANGE, width=2)]),
            glossy(ellipse(0, -192, 15, 17), ORANGE, width=2), heart(0, -192, 8, WHITE)]


def icon(tool):
    return picture(shrunk(tool, (98, 112), (18, 10), 0.64), (120, 130))


def recipes():
    def held_tweezers(gap):
        return picture(aimed(tweezers(gap), (116, 195), (26, 0)), (130, 210))

    return {
        "Phase5_moving_pimple_remover.png": picture(aimed(pimple_loop(), (15, 195), (50, 0)), (100, 210)),
        "Phase5_cotton_use.png": picture(aimed(cotton_bud(), (20, 188), (40, 0)), (80, 210)),
        "Phase5_eye_brow_animation_1.png": held_tweezers(10),
        "Phase5_eye_brow_animation_2.png": held_tweezers(2),
        "Phase5_pimple_Panal.png": icon(pimple_loop()),
        "Phase5_cotton_panal_s.png": icon(cotton_bud()),
        "Phase5_tweezers_Panal.png": icon(tweezers(10)),
    }

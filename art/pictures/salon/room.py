"""The salon itself, drawn as the 768 by 1280 window shows it, and the furniture of its panel."""

from studio import (CORAL, CREAM, GOLD, GREEN, INK, LILAC, ORANGE, PINK, RAINBOW, SHADOW, SKY, SQUASH, WHITE,
                    YELLOW, along, both_sides, bow, box, button, clip, darker, ellipse, fill, flower, glossy,
                    glow, heart, inner_shade, leaf, lighter, line, linear, pearl, picture, place,
                    pointing_hand, polar, polygon, rounded, shadowed, shelf, sparkle, symmetric)

from .parts import barrel, chrome, upright

MIDDLE = 384
WALL = "#bdeedf"
DADO = 470
BACKGROUND_STRETCH = 1.1  # The game's own, on top of the window's.


def wall():
    stripes = [fill(box(x, 0, 32, 1400), WHITE, opacity=0.3) for x in range(-16, 768, 64)]
    sprigs = [heart(x, y + x // 64 % 2 * 45, 6, lighter(PINK, 0.65))
              for x in range(32, 768, 64) for y in range(520, 1300, 90)]
    boards = lighter(CORAL, 0.68)
    panels = [[fill(box(x, 180, 104, DADO - 216, 12), lighter(boards, 0.3), darker(boards, 0.12), 2)]
              for x in range(12, 768, 128)]
    return [fill(box(-20, -100, 808, 1480), linear(darker(WALL, 0.05), WALL, lighter(WALL))), stripes, sprigs,
            fill(box(-20, -100, 808, DADO + 100), boards), panels,
            shadowed(glossy(box(-20, DADO - 10, 808, 24, 6), CREAM, width=1.5, shine=0))]


def mirror_with_lights():
    def arch(inset):
        left, top = 104 + inset, 1136 - inset
        return (f"M{left} {DADO + 12 + inset * 0.8}L{left} 860"
                f"C{left} {top - 110} {left + 130 - inset / 2} {top} {MIDDLE} {top}")

    frame, glass = (symmetric(arch(inset), MIDDLE) for inset in (0, 46))
    streaks = [line(f"M{x} 760L{x + 330} 1140", WHITE, across, opacity=0.4)
               for x, across in ((70, 54), (140, 14))]
    bulbs = [[glow(x, y, 36, 36, "#fff6bd", 0.9), pearl(x, y, 15, GOLD), pearl(x, y, 12, "#fffbe4")]
             for x, y in along(arch(23), 9, 0.11, 0.9)]
    return [shadowed(glossy(frame, lighter(PINK, 0.35), shine=0), 8, 8, 0.22),
            fill(glass, linear("#c9ebfd", "#f2fbff", "#e3defc")), clip(glass, streaks),
            inner_shade(glass, SKY, 5, -8, 8, 0.6), line(glass, darker(GOLD, 0.2), 8), line(glass, GOLD, 5),
            both_sides(bulbs, MIDDLE), sparkle(500, 1020, 18), sparkle(470, 1050, 9),
            shadowed(bow(MIDDLE, 1122, 50, PINK))]


def awning():
    flaps = [glossy(box(x, 1216, 64, 200, 32), lighter(PINK, 0.3) if x // 64 % 2 else CREAM,
                    width=1.5, shine=0)
             for x in range(0, 768, 64)]
    return shadowed(flaps, 8, 7, 0.22)


def bunting():
    string = "M-10 1110Q150 1110 290 1230"
    flag = rounded([(-21, 0), (21, 0), (0, -50)], 5)
    flags = [place(glossy(flag, lighter(RAINBOW[i], 0.25), width=1.5, shine=0), x, y, turn=7 * i)
             for i, (x, y) in enumerate(along(string, 6, 0.1, 0.9))]
    return shadowed(both_sides([flags, line(string, WHITE, 3)], MIDDLE), 4, 3, 0.18)


def chair():
    back = symmetric("M384 150L150 150C140 280 128 400 176 456C220 500 300 506 384 506", MIDDLE)
    tufts = [line(f"M{x + 14} 160Q{x - 14} 380 {x + 24} 500", darker(CORAL, 0.15), 3, opacity=0.5)
             for x in (186, 246, 306)]
    return [shadowed(glossy(back, lighter(CORAL, 0.1), both_sides(tufts, MIDDLE), shine=0.4), 6, 8, 0.25),
            clip(back, line(back, lighter(CORAL, 0.6), 16)), line(back, darker(CORAL, 0.35))]


def _lotion(x, height, colour):
    colour = lighter(colour, 0.3)
    return place([barrel(upright(16, height - 4, height + 16, 4), CREAM),
                  barrel(upright(34, 0, height, 11), colour), flower(0, height / 2, 10, WHITE)], x)


def _plant():
    leaves = [leaf(*polar(0, 44, reach, angle), 25, lighter(GREEN, 0.15), angle)
              for reach, angles in ((50, (68, 112, 90)), (30, (35, 145, 75, 110))) for angle in angles]
    return [leaves, flower(-16, 100, 14), flower(20, 78, 12, YELLOW),
            glossy(rounded([(-22, 0), (22, 0), (30, 46), (-30, 46)], 8), lighter(LILAC, 0.2)),
            heart(0, 22, 9, WHITE)]


def _ledge(x, y, things):
    return place(shadowed([things, chrome(polygon([(-8, -12), (8, -12), (0, -36)])),
                           glossy(upright(124, -14, 0, 7), CREAM, width=1.8)], 5, 4, 0.2), x, y)


def room():
    return [wall(), mirror_with_lights(), bunting(), awning(), chair(),
            _ledge(66, 490, [_lotion(-36, 62, PINK), _lotion(0, 84, SKY), _lotion(36, 52, ORANGE)]),
            _ledge(702, 490, _plant())]


def recipes():
    def arrow(turn):
        return picture(button(0, 0, 39, ORANGE, "chevron", turn), (88, 88), (0, 0), squash=SQUASH)

    return {
        "HV_Background.png": picture(room, (768, 1024), (MIDDLE, 640), squash=SQUASH / BACKGROUND_STRETCH),
        "HV_Tool_Panel.png": picture(shelf(-20, -4, 808, 226, "#8fdcf0", 40), (768, 180), squash=SQUASH),
        "HV_Panel_Tool_Shadow.png": picture(glow(0, 0, 68, 16, SHADOW, 0.45), (136, 32), (0, 0)),
        "HV_Next_Button.png": arrow(0),
        "HV_Prev_Button.png": arrow(180),
        # Turned and shrunk as the game does it, the fingertip lands on the hint's burst.
        "HV_HairSalonHand.png": picture(pointing_hand(56, 177, 1.5), (160, 150), squash=SQUASH),
        # Never seen. Its size is the reach of the shower (four times), the razor (three times) and the oil.
        "HV_Black_Dot.png": picture(fill(ellipse(18, 18, 18), INK), (36, 36)),
    }

"""The nurse's room, and the counter in front of it."""

from studio import (CORAL, CREAM, GREEN, HEART, INK, ORANGE, PINK, RAINBOW, SKY, SQUASH, TEAL, WHITE, WOOD,
                    YELLOW, along, both_sides, box, clip, contact_shadow, cylinder, darker, ellipse, fill,
                    flower, glossy, glow, group, headings, heart, leaf, lighter, line, linear, moved, pearl,
                    picture, place, rounded, shadowed, shelf, star, symmetric)

from . import tools

WALL = "#c6f1e4"
CHAIR = "#ffb0bd"
FUR = "#dba068"
CENTRE = 384
DADO = 350


def _walls():
    stripes = [fill(box(x, DADO, 48, 820), WHITE, opacity=0.22) for x in range(-24, 768, 96)]
    hearts = [fill(moved(HEART, x + y % 160 * 0.6, y, 0.18), WHITE)
              for x in range(0, 800, 96) for y in range(400, 1160, 80)]
    boards = [fill(box(x + 8, 60, 80, DADO - 92, 10), "#fff0d8", "#efd2ae", 2) for x in range(0, 768, 96)]
    return [fill(box(-10, -140, 790, 1310), linear(darker(WALL, 0.06), WALL, lighter(WALL))), stripes,
            group(hearts, opacity=0.7), glow(CENTRE, 660, 420, 460, WHITE, 0.6),
            fill(box(-10, -140, 790, DADO + 140), CREAM), boards,
            shadowed(glossy(box(-20, DADO - 12, 810, 22, 6), "#ffe3bd", width=2))]


def _bunting():
    cord = "M-10 1160Q384 980 778 1160"
    points = along(cord, 13, 0.06, 0.94)
    flag = rounded([(-25, 0), (25, 0), (0, -58)], 5)
    flags = [place([glossy(flag, lighter(RAINBOW[i % 6], 0.2), width=2, shine=0),
                    (heart, star)[i % 2](0, -19, 9, WHITE)], *point, turn=heading)
             for i, (point, heading) in enumerate(zip(points, headings(points)))]
    return shadowed([flags, line(cord, WHITE, 4)], 5, 3, 0.18)


def _cloud(x, y, scale):
    puffs = "M-40 0C-56 0 -54 22 -36 21C-36 42 -6 46 2 28C14 40 34 32 31 18C50 20 50 0 36 0Z"
    return fill(moved(puffs, x, y, scale), WHITE)


def _window():
    def arch(inset):
        return symmetric(f"M0 {300 - inset}C-50 {300 - inset} {inset - 92} 262 {inset - 92} 206"
                         f"L{inset - 92} {inset}L0 {inset}")

    view = [fill(arch(0), linear("#86d2fb", "#e2f7ff")), glow(-30, 226, 60, 60, "#fff7c0"),
            fill(ellipse(-30, 226, 23), YELLOW), _cloud(38, 176, 0.8), _cloud(-44, 106, 0.6),
            fill(ellipse(60, 0, 110, 74), lighter(GREEN, 0.35)), fill(ellipse(-56, -10, 110, 70), GREEN),
            [flower(x, y, 7, WHITE) for x, y in ((-52, 38), (-22, 28), (36, 46))]]
    return [shadowed(glossy(arch(0), "#fffaf2", shine=0), 5, 4, 0.2), clip(arch(13), view),
            line(arch(13), "#d8c8d8", 2), line("M0 13L0 287M-79 150L79 150", "#fffaf2", 8),
            shadowed(glossy(box(-104, -12, 208, 20, 8), "#ffe3bd", width=2))]


def _bottle(x, y, width, height, colour, emblem):
    return place([contact_shadow(0, 0, width * 1.2),
                  fill(box(-width * 0.3, height - 4, width * 0.6, 16, 4), cylinder("#f6f0ff"),
                       "#b5a6cf", 1.8),
                  glossy(box(-width / 2, 0, width, height, 11), colour, width=2),
                  emblem(0, height * 0.45, width * 0.27, WHITE)], x, y)


def _cabinet():
    """Open shelves of medicines, standing on the origin."""
    case = box(-72, 0, 144, 270, 20)
    inside = box(-61, 11, 122, 248, 12)
    jar = [[tools.cotton_ball(x, y, 12) for x, y in ((-10, 14), (10, 14), (0, 32))],
           fill(box(-25, 0, 50, 50, 10), lighter(SKY, 0.5), darker(SKY, 0.2), 2, fill_opacity=0.3),
           glossy(box(-27, 46, 54, 11, 5), YELLOW, width=2)]
    first_aid = [line(box(-16, 40, 32, 22, 7), darker(CORAL, 0.2), 5),
                 glossy(box(-44, 0, 88, 52, 11), CORAL, width=2), heart(0, 26, 16, WHITE)]
    return [shadowed(glossy(case, "#fffaf2", shine=0), 6, 5, 0.22),
            fill(inside, linear("#d9c9f5", "#f1e8ff"), "#c4b0e2", 2),
            [glossy(box(-63, y, 126, 9, 3), "#fffaf2", width=1.6, shine=0) for y in (86, 170)],
            place(first_aid, 0, 13), place(jar, -26, 96), _bottle(30, 96, 36, 48, TEAL, star),
            _bottle(-30, 180, 34, 54, PINK, heart), _bottle(18, 180, 44, 42, ORANGE, flower)]


def _teddy():
    """He sits on the origin, and has been to see the nurse already."""
    def part(x, y, radius_x, radius_y, colour=FUR):
        return glossy(ellipse(x, y, radius_x, radius_y), colour, width=2, shine=0)

    pale = lighter(FUR, 0.6)
    return [contact_shadow(0, 0, 120), both_sides([part(33, 138, 15, 15), fill(ellipse(34, 139, 8), pale)]),
            part(0, 42, 37, 42), fill(ellipse(0, 38, 22, 26), pale),
            both_sides([place(part(0, 0, 12, 24), 38, 54, turn=28), part(36, 17, 20, 19),
                        fill(ellipse(37, 16, 11), pale)]),
            part(0, 108, 42, 36), fill(ellipse(0, 96, 18, 14), pale), fill(ellipse(0, 102, 6, 4.4), INK),
            both_sides([fill(ellipse(17, 113, 4.2), INK), fill(ellipse(16, 114.5, 1.3), WHITE),
                        line("M0 99Q1 89 8 93", INK, 1.8), glow(28, 100, 10, 7, PINK, 0.7)]),
            place(tools.plaster(SKY), 12, 131, 0.3, -18), heart(0, 68, 11)]


def _plant():
    leaves = [leaf(x, y, size, lighter(GREEN, pale), turn)
              for x, y, size, pale, turn in ((-28, 84, 34, 0.2, 135), (30, 86, 34, 0.2, 48),
                                             (0, 104, 40, 0, 92), (-30, 62, 27, 0, 165), (31, 62, 27, 0, 15))]
    return [contact_shadow(0, 0, 70), leaves,
            glossy(rounded([(-23, 0), (23, 0), (31, 50), (-31, 50)], 8), lighter(CORAL, 0.2), width=2),
            glossy(box(-35, 42, 70, 15, 6), lighter(CORAL, 0.4), width=2), heart(0, 22, 9, WHITE)]


def _ledge(x, y, width):
    bracket = glossy(box(width * 0.3 - 6, -32, 12, 28, 6), WOOD, width=2)
    board = glossy(box(-width / 2, -13, width, 14, 6), lighter(WOOD, 0.3), width=2)
    return place(shadowed([both_sides(bracket), board]), x, y)


def _chair():
    """A buttoned armchair. Its back stays low, or it would pass for her hair."""
    frame = symmetric("M0 452C-90 452 -130 410 -196 396C-250 384 -268 340 -264 280L-252 -140L0 -140")
    cushion = moved(frame, 0, 12, 0.925)
    seams = both_sides([line(f"M{x} 60L{x + 400} 460", darker(CHAIR, 0.16), 2.5)
                        for x in range(-640, 320, 80)])
    buttons = [[glow(x, y, 17, 17, darker(CHAIR, 0.3), 0.6), pearl(x, y, 6, lighter(CHAIR))]
               for y in range(100, 460, 40) for x in range(-280 + (y - 100) % 80, 281, 80)]
    shade = glow(14, 250, 250, 230, darker(CHAIR, 0.4), 0.55)
    arm = [glossy(box(-316, 60, 120, 124, 46), CHAIR), pearl(-268, 144, 7, lighter(CHAIR))]
    return place([shadowed(glossy(frame, "#fffaf2", shine=0), 8, 7, 0.25),
                  glossy(cushion, CHAIR, seams, buttons, shade, shine=0), both_sides(arm)], CENTRE)


def _room():
    return [_walls(), place(_window(), 98, 690, 0.9), place(_cabinet(), 688, 574, 0.94), _bunting(),
            _ledge(86, 450, 146), place(_teddy(), 86, 451), _ledge(688, 424, 124),
            place(_plant(), 688, 425, 0.92),
            _chair()]


def recipes():
    counter = shelf(-24, -143, 816, 259, lighter(TEAL, 0.25), apron=42)
    return {
        "Treatment_Background.png": picture(_room, (768, 1024), (CENTRE, 512), squash=SQUASH),
        "Treatment_panel.png": picture(counter, (768, 260), (CENTRE, -13)),
    }

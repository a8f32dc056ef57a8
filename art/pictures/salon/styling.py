"""The comb, the three irons and the colour sprays."""

from studio import (GREEN, PINK, PURPLE, SQUASH, TEAL, WHITE, YELLOW, both_sides, bow, box, clip, darker,
                    ellipse, fill, glossy, heart, lighter, line, linear, pearl, picture, place, shadowed,
                    smooth, star, symmetric, taper)

from .parts import CHARCOAL, barrel, chrome, ribs, tool, upright

SAMPLE = "#b9672f"  # Each iron wears a lock of the hair that it makes.
CAN = symmetric("M0 0L-34 0Q-44 0 -44 12L-44 150C-44 176 -30 188 -18 192L0 192")


def comb():
    teeth = [fill(box(-42, y, 56, 7.5, 3.7), lighter(TEAL, 0.2), darker(TEAL, 0.42), 1.6)
             for y in range(92, 204, 13)]
    spine = ("M6 0C-14 0 -12 30 -6 50Q-2 70 -36 74Q-46 80 -38 86L4 90L4 204L-38 208Q-46 214 -36 220"
             "C10 226 30 222 30 190L28 90C22 60 34 0 6 0Z")
    return place([teeth, glossy(spine, TEAL), heart(8, 26, 9, PINK),
                  [pearl(17, y, 4.5, WHITE) for y in range(108, 200, 22)]], x=-6, turn=-9)


def _sample(spine, width):
    profile = (0.6, 1, 1, 1, 0.8, 0)
    return [fill(taper(spine, width, profile), SAMPLE, darker(SAMPLE, 0.45), 1.8),
            fill(taper(spine, width * 0.3), lighter(SAMPLE, 0.55))]


def _handle(colour, top):
    outline = symmetric(f"M0 0C-16 0 -19 10 -19 24C-19 50 -14 {top - 24} -22 {top}L0 {top}")
    return [glossy(outline, colour), ribs(20, (18, 27, 36), colour), pearl(0, top - 26, 7, YELLOW),
            barrel(upright(52, top - 6, top + 8, 6), lighter(colour, 0.6))]


def straightener():
    arm = [chrome(box(-6, 138, 14, 94, 3)),
           glossy("M0 10L-2 236C-10 250 -28 246 -28 226C-28 150 -18 90 -20 10Z", PINK),
           star(-15, 200, 7, WHITE)]
    lock = [_sample(f"M{x / 3} 226Q{x} 190 {x} {end}", 10)
            for x, end in ((-13, 134), (13, 138), (-6, 120), (6, 124), (0, 116))]
    return [both_sides(place(arm, turn=8.5)), lock, bow(0, 228, 17, YELLOW),
            glossy(ellipse(0, 24, 25, 24), PURPLE), pearl(0, 24, 10, YELLOW)]


def curler():
    turns = [_sample(f"M-23 {y + 12}C-28 {y - 2} 18 {y - 10} 26 {y + 2}", 15) for y in (186, 162, 138)]
    ringlet = smooth([(20, 136), (44, 128), (50, 110), (37, 106), (40, 119), (58, 108), (60, 88), (46, 84),
                      (49, 96), (64, 84), (60, 66)])
    return place([chrome(upright(30, 96, 206, 4)), glossy(upright(34, 200, 222, 11), PURPLE),
                  _sample(ringlet, 10), turns, _handle(PURPLE, 98)], turn=-4)


def soft_curler():
    wave = smooth([(-4, 204), (30, 190), (38, 164), (56, 144), (48, 116), (62, 92), (54, 62)])
    rollers = [[chrome(box(x - 11, 92, 22, 104, 4)), glossy(box(x - 11, 190, 22, 18, 8), GREEN)]
               for x in (-22, 22, 0)]
    return place([rollers, _sample(wave, 21), _handle(GREEN, 84), glossy(upright(74, 82, 100, 8), GREEN)],
                 turn=3)


def spray_liquid():
    """White, so that the game's tint is exactly the colour that it gives the hair."""
    paint = linear((0, "#ececec"), (0.2, WHITE), (0.7, WHITE), (1, "#c4c4c4"), start=(0, 0), end=(1, 0))
    return [fill(CAN, paint), fill(upright(30, 206, 238, 7), paint)]


def spray_body():
    """Glass and trim, clear wherever the colour is to show."""
    edge = darker(CHARCOAL, 0.1)
    gleams = [fill(taper("M-31 26L-31 158", 11), WHITE, opacity=0.7),
              fill(taper("M34 30L34 140", 4), WHITE, opacity=0.35)]
    return [clip(CAN, gleams), line(CAN, edge), line(upright(30, 206, 238, 7), edge),
            chrome(upright(46, 186, 210, 6)), chrome(upright(92, -2, 14, 6)), pearl(-4, 225, 5, WHITE),
            shadowed(star(2, 96, 21, "#fffbea"), 1, 1),
            [pearl(x, y, 3.5, WHITE) for x, y in ((18, 132), (-10, 56))]]


def recipes():
    # The margin under a can puts its base on the shadow that the game lays for it.
    can = dict(size=(118, 224), at=(0, 118), squash=SQUASH)
    return {
        "HV_Panel_Comb.png": tool(comb, (130, 186)),
        "HV_Panel_Straightner.png": tool(straightener, (140, 206)),
        "HV_Panel_Curlytool.png": tool(curler, (150, 186)),
        "HV_Panel_SoftCurly.png": tool(soft_curler, (140, 176)),
        "HV_Color_Bottle_Part2.png": picture(spray_liquid, **can),
        "HV_Color_Bottle_Part1.png": picture(spray_body, **can),
    }

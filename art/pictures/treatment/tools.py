"""The nurse's tools. Each has its working point at the origin and, unless it says so, hangs down from it."""

from studio import (CORAL, GOLD, LILAC, MINT, ORANGE, PINK, PURPLE, ROSE, SILVER, SKY, TEAL, WHITE, WOOD,
                    YELLOW, along, blur, both_sides, box, clip, cylinder, darker, drop, ellipse, fill, flower,
                    glossy, glow, group, headings, heart, lighter, line, linear, moved, pearl, place, polar,
                    scallops, smooth, sparkle, star, symmetric, taper)

from .blemishes import WAX

ICE = "#b4e9ff"
STEEL_EDGE = darker(SILVER, 0.5)
COTTON = "#fbf9ff"
PLASTER = "#ffc06e"
TOWEL = "#ff9cc4"


def aimed(tool, tip, towards, scale=1):
    """The tool with its working point at `tip` and its handle pointing at `towards`."""
    return place(tool, *tip, scale, headings([tip, towards])[0] + 90)


def _tube(half_width, top, bottom, colour, radius=5):
    return fill(box(-half_width, bottom, 2 * half_width, top - bottom, radius), cylinder(colour),
                darker(colour, 0.45), 2)


def _steel(outline, width):
    return [line(outline, STEEL_EDGE, width + 3.5), line(outline, SILVER, width),
            place(line(outline, WHITE, width * 0.35), -0.6, 0.6)]


def _handle(top, bottom, colour, emblem):
    shape = symmetric(f"M0 {top}L-8 {top}C-13 {top - 20} -9 {top - 36} -14 {top - 62}"
                      f"C-20 {bottom + 22} -16 {bottom} 0 {bottom}")
    ribs = [line(f"M-12 {top - y}Q0 {top - y - 4} 12 {top - y}", lighter(colour, 0.7), 2.5)
            for y in (16, 25, 34)]
    return [glossy(shape, colour, ribs), emblem(0, bottom + 30, 10, WHITE),
            _tube(11, top + 6, top - 5, GOLD, 4)]


def ice_cube(x, y, size, turn):
    facet = fill(box(-13, -11, 24, 24, 6), linear((0, WHITE, 0.9), (1, WHITE, 0.1), start=(0, 1), end=(1, 0)))
    return place([glossy(box(-20, -20, 40, 40, 9), ICE, facet, glow(9, -12, 14, 8, WHITE, 0.7), width=2),
                  sparkle(-9, 9, 7)], x, y, size / 40, turn)


def ice_pack():
    """A clear bag of ice cubes. It stands on the origin."""
    bag = symmetric("M0 112L-17 112C-22 94 -62 90 -62 48C-62 10 -32 -12 0 -12")
    cubes = [ice_cube(*cube) for cube in ((-30, 48, 36, 20), (30, 50, 36, -15), (0, 70, 32, 35),
                                          (-18, 16, 36, -10), (20, 18, 36, 25))]
    pleats = both_sides([fill(taper(pleat, 4), darker(SKY, 0.25), opacity=0.6)
                         for pleat in ("M-13 110Q-22 90 -42 78", "M-4 110Q-7 96 -14 86")])
    frill = symmetric("M0 108L-15 108L-31 134Q-20 142 -11 135Q-6 142 0 142")
    return [glossy(frill, SKY), glossy(bag, SKY, group(cubes, opacity=0.9), pleats),
            _tube(22, 118, 104, PINK, 7), heart(0, 111, 11, WHITE)]


# The injector is in four layers, so that its plunger can move and its barrel fill.
def injector_body():
    return [_steel("M0 -3L0 -40", 2.6), fill(symmetric("M0 -34L-5 -34L-10 -56L0 -56"), cylinder(ORANGE),
                                             darker(ORANGE, 0.45), 2),
            _tube(18, -54, -152, "#dff6ff", 11), _tube(19, -54, -67, TEAL, 7), _tube(30, -148, -159, TEAL)]


def injector_juice():
    return [fill(box(-12, -117, 24, 48, 4), cylinder("#d774e0")), pearl(4, -84, 3), pearl(-3, -102, 2.2)]


def injector_plunger():
    return [_tube(5, -124, -147, PINK, 1), _tube(13, -118, -127, PURPLE, 3), _tube(6, -159, -190, PINK, 1),
            _tube(22, -186, -199, PINK, 7)]


def injector_glass():
    marks = [line(f"M{5 + 4 * (i % 2)} {-76 - 10 * i}L15 {-76 - 10 * i}", darker(SKY, 0.45), 1.6)
             for i in range(7)]
    return [fill(taper("M-10 -72L-10 -144", 6, (0.4, 1, 0.4)), WHITE, opacity=0.85), marks]


def injector():
    return [injector_body(), injector_juice(), injector_plunger(), injector_glass()]


def pimple_remover():
    return [_steel(ellipse(0, -5, 10, 11) + "M0 -16L0 -76", 4), _handle(-72, -200, PURPLE, star)]


def pimple_wrap():
    """A gauze-wrapped swab with a dab of ointment on it."""
    head = symmetric("M0 12C-20 12 -21 -12 -16 -28C-13 -40 -8 -48 0 -50")
    turns = [line(f"M-22 {y}Q0 {y - 2} 22 {y + 12}", darker(COTTON, 0.2), 1.6) for y in (-20, -31, -42)]
    dab = fill("M-24 16L24 16L24 -6Q12 -16 4 -9Q-8 -18 -24 -7Z", lighter(MINT, 0.2), darker(MINT, 0.2), 1.4)
    return [_tube(4.5, -40, -90, WOOD), glossy(head, COTTON, turns, dab), _handle(-82, -206, ORANGE, flower)]


def plaster(colour=PLASTER):
    """It lies across the origin."""
    holes = both_sides([fill(ellipse(x, y, 1.9), darker(colour, 0.25))
                        for x, y in ((34, 11), (34, -11), (42, 0), (50, 11), (50, -11))])
    pad = fill(box(-23, -19, 46, 38, 8), lighter(colour, 0.8), darker(colour, 0.15), 1.6)
    return [glossy(box(-62, -26, 124, 52, 24), colour, holes, pad), heart(0, 0, 13, ROSE)]


def cotton_ball(x, y, radius):
    wisps = [fill(taper(wisp, 2), darker(COTTON, 0.18)) for wisp in ("M-8 -6Q-2 -11 4 -7", "M3 3Q9 2 10 -3")]
    return place(glossy(scallops(ellipse(0, 0, 17), 9, -3) + "Z", COTTON, wisps, width=1.5, shine=0), x, y,
                 radius / 20)


def plucker(has_cotton=False):
    """Tongs with ring handles."""
    arm = [_steel("M-8 -2C-14 -24 -6 -48 0 -68L13 -118", 5),
           fill(ellipse(-8, 0, 5, 8), SILVER, STEEL_EDGE, 1.8),
           [line(ellipse(17, -134, 13, 17), paint, width)
            for paint, width in ((darker(CORAL, 0.45), 11), (CORAL, 7.5), (lighter(CORAL, 0.5), 2))]]
    return [both_sides(arm), pearl(0, -68, 6, GOLD), has_cotton and cotton_ball(0, -1, 18)]


def laser():
    """A toy ray gun that fires left."""
    grip = "M66 -14L98 -14C100 -40 112 -66 114 -90C114 -104 84 -106 81 -94C78 -66 70 -40 66 -14Z"
    ribs = [line(f"M70 {y}L116 {y + 6}", lighter(PURPLE, 0.55), 3) for y in (-58, -70, -82)]
    shell = "M34 12C50 29 98 31 116 16C127 7 127 -7 116 -16C98 -31 50 -29 34 -12Z"
    return [glossy("M70 -22C56 -30 56 -44 62 -50C66 -42 72 -40 78 -40Z", YELLOW, shine=0),
            glossy(grip, PURPLE, ribs), glossy(box(4, -6, 36, 12, 4), SILVER), pearl(3, 0, 8, ROSE),
            glossy(box(13, -12, 8, 24, 4), YELLOW, width=2), glossy(box(25, -17, 9, 34, 4), YELLOW, width=2),
            glossy(shell, "#f6f1ff", fill(box(100, -32, 30, 64), PINK), fill(box(30, -32, 20, 64), PINK)),
            pearl(75, 0, 16, TEAL), star(75, 0, 11)]


def laser_ray():
    return [blur(2, line("M6 0L60 0", ROSE, 9)), line("M4 0L62 0", WHITE, 3), glow(8, 0, 10, 10, YELLOW),
            sparkle(8, 0, 9)]


def sponge():
    """It lies across the origin."""
    shape = smooth([(-64, 4), (-52, 36), (-22, 39), (0, 33), (24, 39), (54, 35), (64, 0), (52, -34),
                    (22, -37), (0, -31), (-24, -37), (-54, -32)], closed=True)
    pores = [fill(ellipse(x * 1.6, y, size, size * 0.8), linear(darker(YELLOW, 0.3), darker(YELLOW, 0.08)))
             for i in range(17) for x, y in [polar(0, 0, 8 * (i + 0.5) ** 0.5, 137.5 * i)]
             for size in [2.6 + i % 3 * 1.5]]
    suds = [pearl(x, y, radius, "#e6f7ff") for x, y, radius in ((44, 38, 11), (58, 28, 8), (29, 43, 6))]
    return [place(glossy(shape, MINT, shine=0), 2, -13), glossy(shape, YELLOW, pores), suds]


def tweezers(is_shut=False):
    gap = 1 if is_shut else 8
    arm = f"M{-gap} 2L{-gap - 4} -3C{-gap - 14} -50 {-gap - 18} -100 -8 -186L0 -186" \
          f"C{-gap - 2} -110 {-gap - 2} -50 {-gap} 2Z"
    paint = [fill(box(-40, -190, 40, 142), ROSE),
             [line(f"M-30 {y}L0 {y}", lighter(ROSE, 0.65), 2.4) for y in (-78, -88, -98, -108)]]
    return [both_sides(glossy(arm, SILVER, paint, width=2)), heart(0, -176, 15, PINK)]


def spray_bottle():
    """Its nozzle faces right."""
    flask = symmetric("M0 -38L-13 -38C-14 -58 -37 -68 -37 -106C-37 -140 -32 -148 -20 -148L0 -148")
    liquid = fill("M-40 -72Q-20 -64 0 -72Q20 -80 40 -72L40 -150L-40 -150Z", linear(LILAC, PURPLE))
    bottle = [glossy(flask, "#dcf8f6", liquid), fill(ellipse(0, -108, 22), WHITE, PURPLE, 1.6),
              drop(0, -107, 15), _tube(17, -22, -40, WHITE, 4)]
    head = "M-10 10L-58 13C-78 13 -84 -2 -82 -14L-68 -13L-66 -23L-36 -23L-32 -10L-10 -9Z"
    return [glossy("M-30 -8L-19 -8C-20 -24 -14 -36 -8 -46C-22 -42 -30 -26 -30 -8Z", YELLOW, width=2, shine=0),
            place(bottle, -51, 0), glossy(box(-12, -7, 13, 15, 3), YELLOW, width=2), glossy(head, ORANGE)]


def _terry(outline, colour, *details):
    loops = [fill(ellipse(x + y % 20 / 2, y, 1.3), WHITE, opacity=0.45)
             for x in range(-90, 90, 10) for y in range(-200, 60, 10)]
    return glossy(outline, colour, loops, details, shine=0)


def towel():
    """A hand towel, hanging in two leaves from its fold."""
    def leaf(outline, hem, colour, *details):
        fringe = [line(f"M{x} {y + 4}L{x} {y - 7}", paint, width) for x, y in along(hem, 12, 0.04, 0.96)
                  for paint, width in ((darker(colour, 0.35), 5.5), (WHITE, 3))]
        stripes = [line(moved(hem, 0, rise), WHITE, width) for rise, width in ((16, 8), (29, 3))]
        return [fringe, _terry(outline + "L" + hem[1:] + "Z", colour, stripes, details)]

    folds = [fill(taper(fold, 7), darker(TOWEL, 0.3), opacity=0.4)
             for fold in ("M-26 0Q-36 -50 -38 -104", "M22 0Q30 -44 28 -96")]
    return [leaf("M-46 -178L-38 0C-20 20 56 28 58 -6C60 -60 68 -120 68 -182", "M68 -182Q10 -192 -46 -178",
                 darker(TOWEL, 0.14)),
            leaf("M-68 -138C-62 -90 -56 -40 -54 -2C-52 24 -20 18 0 18C20 18 50 24 48 -4"
                 "C48 -50 52 -100 50 -146", "M50 -146Q-10 -152 -68 -138", TOWEL, folds),
            flower(-4, -68, 19, WHITE)]


def folded_towel():
    """It lies across the origin."""
    def fold(y, half_width, colour):
        stripes = [line(f"M{x} {y - 4}Q{x + 7} {y + 22} {x} {y + 50}", WHITE, width)
                   for x, width in ((half_width - 34, 9), (half_width - 48, 3))]
        crease = fill(taper(f"M{-half_width} {y + 20}Q-20 {y + 16} 22 {y + 21}", 5, (1, 0.8, 0)),
                      darker(colour, 0.35))
        return _terry(box(-half_width, y, 2 * half_width, 46, 21), colour, stripes, crease)

    return [fold(-50, 84, darker(TOWEL, 0.06)), fold(-8, 78, TOWEL), flower(-42, 38, 20, WHITE)]


def spatula():
    blade = symmetric("M0 12C-15 12 -14 -8 -12 -22C-10 -36 -6 -44 -6 -56L0 -56")
    wax = fill("M-18 16L18 16L18 -16Q10 -28 3 -18Q-6 -30 -18 -18Z", WAX, darker(WAX, 0.25), 1.4)
    return [glossy(blade, lighter(WOOD, 0.4), wax, width=2),
            glossy(symmetric("M0 -50L-7 -50C-8 -80 -12 -100 -11 -118C-10 -132 -4 -133 0 -133"),
                   LILAC, width=2),
            heart(0, -114, 6.5, WHITE), _tube(8.5, -46, -55, GOLD, 3)]


def wax_pot():
    """It stands on the origin."""
    pot = "M-70 92C-78 50 -72 16 -56 4C-30 -6 30 -6 56 4C72 16 78 50 70 92Z"
    drips = ("M-66 92L-62 68C-60 58 -50 58 -48 68C-44 76 -38 72 -37 56C-36 42 -22 42 -21 56"
             "C-20 72 -10 74 0 72L0 92Z")
    pool = ellipse(0, 92, 61, 16)
    swirl = fill(taper("M-40 90C-24 102 36 102 34 91C30 84 -6 84 -6 92", 4), WHITE, opacity=0.75)
    return [glossy(pot, PINK, line("M-80 26Q0 2 80 26", WHITE, 6, opacity=0.8)), flower(24, 46, 19, WHITE),
            glossy(ellipse(0, 92, 73, 24), lighter(PINK, 0.7), shine=0),
            glossy(drips, WAX, width=1.8, shine=0),
            fill(pool, linear(darker(WAX, 0.18), lighter(WAX, 0.2))), clip(pool, swirl)]

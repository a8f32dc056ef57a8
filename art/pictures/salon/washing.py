"""Shampoo, towel, shower, oil and dryer, with their foam, water, wind and glitter."""

from girl import SKIN, SKIN_LINE
from girl.clothes import cloth, polka_dots
from studio import (BLUE, GOLD, GREEN, MINT, ORANGE, PINK, RAINBOW, ROSE, SKY, SQUASH, TEAL, WHITE, YELLOW,
                    box, bubble, darker, drop, ellipse, fill, flower, glossy, glow, heart, inner_shade, leaf,
                    lighter, line, moved, particles, pearl, picture, place, polar, radial, rounded, shadowed,
                    sparkle, star, symmetric, taper)

from .parts import badge, barrel, chrome, ribs, tool, upright

TOWEL = "#ffc94d"


def foam(x, y, radius):
    """A dollop of lather."""
    lather = radial(WHITE, WHITE, "#d5e9fb", centre=(0.4, 0.62), radius=0.66)
    blobs = ((-25, 8, 22), (6, 22, 25), (28, -2, 20), (-16, -22, 20), (13, -22, 21), (-2, 0, 25))
    return place([[line(ellipse(*blob), "#b3d4f2", 3) for blob in blobs],
                  [fill(ellipse(*blob), lather) for blob in blobs],
                  bubble(29, 28, 15, SKY), bubble(-32, -24, 11, PINK), bubble(6, -6, 8, SKY)],
                 x, y, radius / 50)


def lather():
    """Dozens of these overlap along a stroke and must merge: an outline would repeat as ribs."""
    paint = radial(WHITE, WHITE, WHITE, "#d9eafb", centre=(0.42, 0.66), radius=0.68)
    suds = ((0, 0, 28), (-28, -14, 19), (27, 20, 20), (-16, 34, 17), (18, -33, 17))
    specks = ((-43, 26, 4), (10, 53, 3), (44, -14, 4), (-16, -48, 5))
    return [[fill(ellipse(*sud), paint) for sud in suds + specks],
            bubble(2, 2, 17, SKY), bubble(-34, 12, 6, SKY)]


def shampoo():
    bottle = symmetric("M0 0L-38 0C-56 0 -58 24 -56 60C-54 110 -46 156 -20 166L0 166")
    pump = rounded([(-24, 208), (20, 208), (46, 212), (52, 202), (60, 206), (54, 228), (-24, 232)], 8)
    return [barrel(upright(14, 180, 214, 3), "#f4f0ff"), glossy(pump, YELLOW),
            glossy(bottle, ROSE, glow(0, 10, 60, 26, lighter(PINK), 0.8)),
            barrel(upright(48, 160, 188, 7), YELLOW), badge(ellipse(0, 76, 39, 48), SKY),
            bubble(-8, 66, 21, BLUE), bubble(15, 93, 14, BLUE), bubble(-13, 103, 8, BLUE),
            foam(42, 20, 24), bubble(-48, 186, 13), bubble(-42, 218, 8), bubble(52, 176, 9)]


def _folded_towel(bottom, width, colour):
    left = -width / 2
    stripes = [line(f"M{left + x} {bottom}Q{left + x - 9} {bottom + 32} {left + x} {bottom + 64}", WHITE,
                    across, opacity=0.9) for x, across in ((30, 9), (46, 4))]
    fold = f"M{left + 60} {bottom + 27}Q30 {bottom + 22} {-left + 4} {bottom + 30}"
    crease = fill(taper(fold, 7, (0, 1, 1)), darker(colour, 0.4))
    return cloth(upright(width, bottom, bottom + 62, 28), colour,
                 polka_dots(-100, bottom, 100, bottom + 62, 9, 1.1), stripes, crease)


def towels():
    return [_folded_towel(0, 190, MINT), shadowed(_folded_towel(56, 172, TOWEL)),
            flower(52, 104, 22, PINK, 10)]


def towel_in_use():
    """A plump towel folded over once, so that one lace-edged end shows under the other."""
    def end(top, hem):
        outline = (f"M-54 {top}Q0 {top + 10} 54 {top}Q68 {top - 2} 68 {top - 20}Q64 {hem + 40} 68 {hem}"
                   f"Q0 {hem - 10} -68 {hem}Q-64 {hem + 40} -68 {top - 20}Q-68 {top - 2} -54 {top}Z")
        lace = [fill(ellipse(x, hem - 5 + x * x / 900, 8), WHITE, darker(TOWEL, 0.25), 1.5)
                for x in range(-60, 61, 15)]
        stripes = [line(f"M-70 {hem + rise}Q0 {hem + rise - 10} 70 {hem + rise}", WHITE, across)
                   for rise, across in ((14, 8), (27, 3.5))]
        return [lace, cloth(outline, TOWEL, polka_dots(-70, hem, 70, top + 10, 9, 1.1), stripes)]

    roll = fill(taper("M-54 52Q0 62 54 52", 9), WHITE, opacity=0.55)
    return shadowed(place([place(end(56, -54), 3), shadowed(end(64, -22)), roll,
                           flower(0, 30, 19, PINK, 10)], turn=-7), 3, 2)


def _shower_rose(x, y, turn):
    holes = [fill(ellipse(*polar(0, 0, reach, 360 * i / count), 3.2), darker(BLUE, 0.3))
             for reach, count in ((0, 1), (13, 6), (26, 12)) for i in range(count)]
    face = [chrome(ellipse(0, 0, 43)), fill(ellipse(0, 0, 35), lighter(SKY, 0.7), BLUE, 2), holes]
    return place([glossy(ellipse(0, 8, 45, 38), TEAL), place(face, 0, -4, (1, 0.74))], x, y, turn=turn)


def shower():
    handle = taper("M0 30C4 120 14 210 -26 236", 34, (0.85, 1, 0.9, 0.8, 1.1))
    return [chrome(upright(24, 10, 40, 4)), glossy(handle, TEAL),
            glossy(symmetric("M0 0L-40 0C-42 14 -24 20 0 20"), TEAL),
            place([badge(upright(15, 70, 128, 7), SKY), ribs(10, (88, 100, 112), SKY)], 3),
            _shower_rose(-30, 228, -32), drop(-64, 168, 12), drop(-40, 146, 10), drop(-62, 122, 9)]


def shower_in_use():
    """The finger is at the origin; the water leaves from 90 left of it and 144 above."""
    handle = taper("M-18 -30C-14 60 -24 150 -80 160", 32, (0.8, 1, 0.9, 0.8, 1.1))
    return [chrome(box(-32, -48, 28, 24, 8)), glossy(handle, TEAL), badge(box(-26, 4, 14, 52, 7), SKY),
            _shower_rose(-88, 152, -18)]


def hair_oil():
    flask = symmetric("M0 0L-28 0C-76 18 -78 104 -20 132L-18 176L0 176")
    potion = [glossy("M-80 98Q-40 112 0 100Q40 88 80 102L80 0L-80 0Z", ORANGE, shine=0),
              glow(0, 40, 54, 40, YELLOW)]
    sprout = [line("M0 36Q-3 52 0 68", darker(GREEN), 4),
              leaf(-13, 70, 15, turn=-35), leaf(14, 74, 17, turn=40)]
    return [glossy(flask, "#fff3d2", potion), badge(ellipse(0, 60, 33), YELLOW), sprout,
            barrel(upright(52, 164, 186, 8), GOLD), drop(0, 217, 34, GREEN),
            sparkle(-46, 168, 15, YELLOW), sparkle(48, 146, 12), sparkle(42, 222, 10, YELLOW)]


def dryer():
    body = "M-52 232C-20 262 74 268 82 204C88 140 -10 142 -52 176Z"
    vents = [line(f"M{x} {y}L{u} {v}", darker(ROSE, 0.1), 3)
             for (x, y), (u, v) in ((polar(36, 202, 13, a), polar(36, 202, 24, a + 22))
                                    for a in range(0, 360, 36))]
    return [line("M4 26C0 0 -36 -2 -44 12C-50 30 -22 32 -26 14C-30 0 -56 2 -66 6", darker(ROSE, 0.3), 5),
            glossy(taper("M4 20Q14 90 32 170", 44, (0.75, 0.95, 1)), ROSE),
            glossy(moved(upright(36, 0, 18, 8), 4, 14, turn=-7), WHITE), pearl(18, 106, 8, YELLOW),
            pearl(14, 82, 8, MINT), chrome(rounded([(-46, 228), (-88, 240), (-88, 168), (-46, 180)], 7)),
            glossy(body, ROSE), barrel(box(-56, 172, 14, 64, 6), YELLOW), badge(ellipse(36, 202, 31), PINK),
            vents, heart(36, 202, 9, YELLOW), star(-18, 202, 10, WHITE)]


def lathering_hand():
    """It reaches down from its sleeve with fingers spread, and works the foam at (0, -75)."""
    hand = ("M-20 72C-20 50 -30 40 -42 26C-52 14 -64 2 -65 -12C-64 -24 -52 -24 -47 -14Q-42 -2 -33 2"
            "C-38 -18 -42 -40 -39 -58C-36 -70 -22 -69 -21 -57Q-20 -36 -14 -22"
            "C-16 -40 -15 -58 -12 -70C-8 -81 5 -80 6 -68Q6 -42 7 -23"
            "C10 -38 12 -54 17 -64C23 -73 34 -69 33 -58Q30 -36 27 -17"
            "C33 -26 38 -38 44 -44C52 -49 59 -43 56 -34C50 -14 44 0 42 16C40 38 28 50 28 72Z")
    nails = [place(glossy(ellipse(0, 0, 5, 7), PINK, width=1), x, y, turn=turn)
             for x, y, turn in ((-56, -12, -20), (-30, -56, 0), (-3, -67, 4), (24, -58, 12), (49, -37, 24))]
    knuckles = [line(f"M{x - 4} {y}q4 -3 8 0", SKIN_LINE, 1.6, opacity=0.6)
                for x, y in ((-29, -30), (-4, -38), (19, -33))]
    skin = [fill(hand, SKIN), inner_shade(hand, SKIN_LINE, -4, 3, 4, 0.45), glow(-2, 18, 26, 30, WHITE, 0.55),
            line(hand, SKIN_LINE), knuckles, nails]
    frill = [pearl(x, 62, 8, WHITE) for x in range(-22, 31, 13)]
    sleeve = glossy("M-28 64Q4 58 36 64C44 80 42 102 4 102C-34 102 -36 80 -28 64Z", MINT)
    return [foam(-34, -66, 34), foam(34, -62, 34), foam(0, -74, 30), shadowed(skin), frill, sleeve,
            heart(4, 81, 10, WHITE), foam(38, 14, 16), bubble(58, 42, 10), bubble(-52, 48, 8)]


def gust():
    """A curl of warm air, blowing to the right."""
    curl = "M-46 -10C-20 -18 6 -10 24 -10C48 -10 48 16 31 16C20 16 19 3 29 2"
    return fill(taper(curl, 5.5, (0, 0.7, 1, 0.9, 0.3)), WHITE, "#c8c8c8", 0.8)


def particle_systems():
    steady = dict(duration=-1, followsEmitter=True, sizeSpread=0.35)
    return {
        "ShowerI5.plist": particles(
            **steady, texture="particle_streak.png", capacity=110, rate=240, life=0.36, lifeSpread=0.08,
            direction=253, directionSpread=15, speed=480, speedSpread=90, gravityY=-500, areaWidth=56,
            areaHeight=10, startSize=24, endSize=46, alignToMotion=True, opacity=0.9, fadeOut=0.35,
            colors=[WHITE, lighter(SKY), SKY]),
        # The game turns this one the way the hair is blown, so it blows straight up.
        "drier.plist": particles(
            **steady, texture="particle_gust.png", capacity=24, rate=44, life=0.44, lifeSpread=0.08,
            direction=90, directionSpread=28, speed=560, speedSpread=140, drag=1.5, areaWidth=50,
            areaHeight=20, startSize=56, endSize=110, alignToMotion=True, opacity=0.9, fadeIn=0.15,
            fadeOut=0.5, colors=[WHITE, WHITE, lighter(YELLOW), lighter(PINK)]),
        "magic.plist": particles(
            duration=-1, texture="particle_sparkle.png", capacity=60, rate=70, life=0.7, lifeSpread=0.2,
            direction=90, directionSpread=180, speed=110, speedSpread=70, gravityY=-90, areaWidth=30,
            areaHeight=30, startSize=50, endSize=12, sizeSpread=0.4, spinSpread=120, fadeOut=0.4,
            colors=[WHITE, YELLOW, YELLOW, *(lighter(colour) for colour in RAINBOW)]),
    }


def recipes():
    return {
        "HV_Panel_ShampooBottle.png": tool(shampoo, (140, 200)),
        "HV_Panel_Towel.png": tool(towels, (204, 110)),
        "HV_Panel_Shower.png": tool(shower, (136, 230), foot=17),
        "HV_Panel_Hairoil.png": tool(hair_oil, (144, 212)),
        "HV_Panel_Dryer.png": tool(dryer, (184, 220)),
        "HV_ShampooHand.png": picture(lathering_hand, (144, 170), (0, 0), squash=SQUASH),
        "HV_Towel_On_Face.png": picture(towel_in_use, (166, 140), (0, -2), squash=SQUASH),
        # The game holds it by its right edge, 0.3 of the way up.
        "SV_Panel_Shower_Use.png": picture(shower_in_use, (144, 240), (-72, 60), squash=SQUASH),
        "HV_ShampooBubble.png": picture(lather, (100, 92), (0, 2), squash=SQUASH),
        "HV_sprywater.png": picture(drop(0, 0, 15), (24, 28), (0, 0), squash=SQUASH),
        "particle_gust.png": picture(gust, (96, 44), (0, 0)),
        **particle_systems(),
    }

"""What surrounds the salon on the level screen: sky, hills, lawn, path and a cherry tree."""

from studio import (GREEN, LILAC, MINT, PINK, RAINBOW, WHITE, WOOD, YELLOW, backwards, box, clip, darker,
                    ellipse, fill, flower, glossy, glow, inner_shade, leaf, lighter, line, linear, mix,
                    particles, picture, place, rounded, scallops, symmetric, taper)

from .parts import WHOLE_SCREEN, backdrop, centred, strewn, sunburst

BLOSSOM = "#ffb0d2"
LAWN = "#93dd72"
PAVING = "#ffe6c4"


def cloud():
    """220 by 100, about the origin."""
    outline = ("M-76 -36C-114 -38 -116 12 -78 12C-80 42 -44 52 -28 34C-12 66 46 60 48 22"
               "C70 34 90 18 86 2C116 -4 110 -38 80 -36C50 -46 30 -40 16 -38C-10 -48 -50 -44 -76 -36Z")
    return [fill(outline, WHITE), inner_shade(outline, "#c6d6fa", -3, 12, 7, 0.85)]


def bush(x, y, radius_x, radius_y, colour=GREEN, blooms=(WHITE, PINK), count=6):
    puffs = scallops(backwards(ellipse(x, y, radius_x, radius_y)[:-1]), 11, radius_y * 0.15) + "Z"
    half_x, half_y = radius_x * 0.72, radius_y * 0.72
    spots = strewn(x, count, x - half_x, y - half_y, x + half_x, y + half_y)
    sunlight = glow(x - half_x / 2, y + half_y / 2, half_x, half_y, lighter(colour, 0.6), 0.7)
    return [glossy(puffs, colour, sunlight, width=2, shine=0),
            [flower(u, v, 7 + 4 * size, blooms[index % len(blooms)], 70 * size)
             for index, (u, v, size) in enumerate(spots)]]


def _sky():
    rainbow = [line(ellipse(520, 330, 400 - 15 * band), colour, 15.5, opacity=0.5)
               for band, colour in enumerate(RAINBOW)]
    return [fill(WHOLE_SCREEN, linear((0, "#58b8f6"), (0.35, "#a6e2fd"), (0.6, "#fff0f2"))),
            sunburst(690, 1040, 420, 14, 0.5), glow(690, 1040, 150, 150, "#fffbd0"),
            glossy(ellipse(690, 1040, 50), YELLOW, width=0, shine=0.5), rainbow]


def _hills():
    ridges = (("M-40 500C80 580 200 520 384 470C560 440 660 560 808 520", mix(MINT, LILAC, 0.3)),
              ("M-40 420C100 400 240 440 400 430C560 420 680 480 808 430", mix(MINT, LAWN)),
              ("M-40 320C120 370 600 360 808 310", LAWN))
    return [fill(ridge + "L808 -170L-40 -170Z",
                 linear((0, lighter(colour, 0.35)), (0.25, colour), (1, darker(colour, 0.18))),
                 darker(colour, 0.12), 2) for ridge, colour in ridges]


def _fence():
    pickets = [fill(rounded([(x - 9, 230), (x + 9, 230), (x + 9, 296), (x, 310), (x - 9, 296)], 3), WHITE,
                    LILAC, 1.5) for x in range(6, 780, 28)]
    return [[fill(box(-20, y, 808, 9), "#f3ecff", LILAC, 1.5) for y in (246, 278)], pickets]


def _trunk():
    trunk = ("M28 190C54 230 56 330 52 440C48 560 62 660 20 790L52 790L78 716L120 800L146 786"
             "C110 720 94 660 94 560C94 420 92 250 120 190Q74 176 28 190Z")
    bark = [fill(taper(grain, 4), darker(WOOD, 0.35), opacity=0.5)
            for grain in ("M68 240Q76 330 68 420", "M80 440Q74 540 80 640", "M64 520Q66 600 58 670")]
    return glossy(trunk, darker(WOOD, 0.12), bark, shine=0)


def _path():
    outline = symmetric("M384 120L270 120C264 30 220 -50 150 -170L384 -170", 384)
    courses = ((34, 62, 24), (0, 72, 29), (-40, 84, 35), (-88, 96, 43), (-144, 110, 51))
    stones = [fill(box(384 + (column - row % 2 / 2) * width + 3, y, width - 6, height, 10),
                   lighter(PAVING if (row + column) % 3 else BLOSSOM), darker(PAVING, 0.14), 1.5)
              for row, (y, width, height) in enumerate(courses) for column in range(-3, 4)]
    return [line(outline, WHITE, 12), fill(outline, PAVING, darker(PAVING, 0.25)), clip(outline, stones)]


def _garden():
    spots = strewn(3, 8, 16, -10, 150, 70) + strewn(8, 8, 620, -10, 752, 70)
    daisies = [[leaf(x + 11, y - 7, 9, turn=20), flower(x, y, 8 + 6 * size, (WHITE, YELLOW, PINK)[index % 3])]
               for index, (x, y, size) in enumerate(spots)]
    return [_sky(), _hills(), _fence(), _trunk(), bush(716, 236, 60, 50), bush(64, 186, 72, 36),
            glow(392, 96, 360, 50, darker(LAWN, 0.6), 0.6), _path(), daisies,
            bush(40, -84, 110, 56, count=10), bush(730, -84, 110, 56, blooms=(YELLOW, LILAC), count=10)]


def _crown():
    clumps = ((96, 936, 84, 58), (10, 880, 76, 64), (172, 866, 72, 60), (30, 790, 76, 54), (146, 784, 70, 50),
              (88, 850, 78, 58))
    return [bush(*clump, lighter(BLOSSOM, index * 0.04), (WHITE, PINK), 7)
            for index, clump in enumerate(clumps)]


def recipes():
    return {
        "levelscreen_BG.png": backdrop(_garden),
        "levelscreen_tree_1.png": picture(_crown, (300, 400), (108, 916)),
        "levelscreen_cloud_1.png": centred(cloud(), (184, 100), 0.8),
        "levelscreen_cloud_2.png": centred(place(cloud(), scale=(-1, 1)), (230, 120)),
        "levelscreen_cloud_3.png": centred(place(cloud(), scale=(1, 0.8)), (160, 70), 0.68),
        "SkyParticle.plist": particles(
            texture="particle_heart.png", capacity=36, duration=-1, rate=3, life=10, lifeSpread=2,
            direction=280, directionSpread=20, speed=75, speedSpread=25, areaWidth=800, areaHeight=160,
            startSize=20, endSize=15, sizeSpread=0.35, rotationSpread=180, spinSpread=70,
            colors=[WHITE, BLOSSOM, lighter(BLOSSOM)], opacity=0.9, fadeIn=0.08, fadeOut=0.25),
    }

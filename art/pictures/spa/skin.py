"""What the facial takes off her face, and the masks that it puts on."""

import random

import girl
from girl.eyes import BROWS
from studio import (DROP, SKY, WHITE, blur, both_sides, clip, darker, ellipse, fill, flipped, glow,
                    group, inner_shade, lighter, line, linear, mirror, moved, picture, place, polar, radial,
                    shadowed, smooth, sparkle, symmetric, taper, without)

CLAY = "#8fd873"
BERRY = "#b993f2"
MUD = "#bd8654"
TIRED = "#a67fae"

MASK = symmetric("M383 748C300 748 226 700 219 612C216 570 219 520 218 486C222 432 260 390 312 363"
                 "C338 350 360 343 383 343", girl.CENTRE)
EYE_HOLE = "M352 530C356 574 332 603 296 603C262 603 236 584 236 552C238 520 266 505 298 505" \
           "C326 505 350 512 352 530Z"
MOUTH_HOLE = symmetric("M383 441C364 443 346 450 335 443C324 432 346 393 383 393", girl.CENTRE)
HOLES = [EYE_HOLE, flipped(EYE_HOLE, girl.CENTRE), MOUTH_HOLE]
SMEARS = ("M268 668Q320 716 392 712", "M312 664Q370 690 446 668", "M430 712Q486 696 514 650",
          "M236 486Q256 446 312 462", "M256 436Q280 394 330 378", "M456 470Q500 452 528 490",
          "M440 384Q486 400 508 440", "M350 368Q384 354 418 368", "M376 620Q368 570 374 524")

# (x, y, radius, turn)
SMUDGES = ((322, 690, 32, 18), (452, 686, 20, -25), (276, 436, 24, -35), (486, 438, 30, 30))
# The angle of each tuft on the left brow. They sweep towards the temple, as brows grow.
STRAY_HAIRS = (100, 135, 215, 205)


def scatter(seed, count, x, y, reach_x, reach_y):
    """Points spread evenly but not regularly over an ellipse, like the seeds of a sunflower."""
    chance = random.Random(seed)
    spots = (polar(0, 0, ((i + 0.5) / count) ** 0.5, 137.5 * i + chance.uniform(-14, 14))
             for i in range(count))
    return [(x + u * reach_x, y + v * reach_y, chance.random()) for u, v in spots]


def face_mask(colour, *sprinkles):
    """Cream spread over her face, clear of the eyes and the lips."""
    deep = darker(colour, 0.3)
    smears = [[fill(taper(smear, 13), lighter(colour, 0.55), opacity=0.6),
               fill(taper(moved(smear, 2, -7), 4), deep, opacity=0.25)] for smear in SMEARS]
    nose = [glow(398, 500, 16, 34, deep, 0.35), glow(385, 470, 26, 9, deep, 0.5),
            glow(378, 494, 13, 10, WHITE, 0.7), fill(taper("M364 484Q383 464 402 484", 4), deep)]
    cream = [fill(MASK, radial(lighter(colour, 0.4), colour, centre=(0.42, 0.7), radius=0.65)),
             inner_shade(MASK, deep, -5, 6, 8, 0.5), smears, sprinkles, nose,
             both_sides(line(BROWS["normal"], darker(colour, 0.5), 7, opacity=0.7), girl.CENTRE),
             line(MASK, deep, 2), [line(hole, lighter(colour, 0.5), 10) for hole in HOLES]]
    return [without(HOLES, cream), [line(hole, deep, 2) for hole in HOLES]]


def seeds():
    return [fill(ellipse(x, y, 2 + 2.5 * size), WHITE if size > 0.4 else darker(BERRY, 0.4), opacity=0.7)
            for x, y, size in scatter(1, 130, 383, 548, 152, 188)]


def dew():
    return [sparkle(x, y, 6 + 8 * size) for x, y, size in scatter(2, 30, 383, 548, 145, 180)]


def smudge(x, y, radius, turn):
    """A splash of playground mud."""
    chance = random.Random(x)
    rim = [polar(0, 0, radius * chance.uniform(*((0.62, 0.8) if i % 2 else (0.95, 1.2))), 30 * i)
           for i in range(12)]
    splash = smooth([(u, v * 0.66) for u, v in rim], closed=True)
    specks = [fill(ellipse(*polar(0, 0, radius * chance.uniform(1, 1.25), angle), chance.uniform(1.6, 3.6)),
                   MUD) for angle in range(10, 360, 62)]
    return place([glow(0, 0, radius * 1.7, radius * 1.25, MUD, 0.28),
                  group(fill(splash, linear(lighter(MUD, 0.15), MUD)), specks,
                        fill(moved(splash, 3, -2, 0.5, 25), darker(MUD, 0.2), opacity=0.45), opacity=0.72)],
                 x, y, turn=turn)


def dots():
    patches = ((300, 470, 36, 20, 9), (452, 470, 30, 20, 9), (383, 366, 32, 14, 6), (383, 652, 40, 18, 7))
    return [[glow(x, y, 8, 8, "#e8796a", 0.25), fill(ellipse(x, y, 2 + 1.5 * size), "#d9825f", opacity=0.8)]
            for *area, count in patches for x, y, size in scatter(area[0], count, *area)]


def dark_circles():
    bag = "M252 530C266 500 316 494 346 522"
    return without(girl.EYE_OPENINGS, both_sides(
        [blur(5, fill(taper(bag, 28), TIRED, opacity=0.55)),
         fill(taper(moved(bag, 0, -10), 2.4), TIRED, opacity=0.5)], girl.CENTRE))


def blackheads():
    return [glow(383, 497, 30, 14, MUD, 0.3),
            [fill(ellipse(x, y, 1.4 + 0.8 * size), "#6b4a40")
             for x, y, size in scatter(3, 12, 383, 498, 24, 11)]]


def pimple():
    bump = radial("#ffd3c8", "#ff8f98", "#f06a7e", centre=(0.4, 0.64), radius=0.62)
    return [glow(0, 0, 20, 20, "#f7707f", 0.65), fill(ellipse(0, 0, 10.5), bump, "#e8647a", 1),
            fill(ellipse(-3, 3.5, 2.8), WHITE)]


def mark():
    return [glow(0, 0, 15, 15, "#f2707f", 0.8), fill(ellipse(0, 0, 5.5), "#e8697a", opacity=0.8)]


def tuft(turn):
    """Three fine hairs that fan out from neighbouring roots."""
    hairs = ("M-8 3Q0 8 7 8", "M-10 0Q1 3 11 0", "M-8 -3Q0 -2 8 -7")
    return place([fill(taper(hair, 2.5, (0.5, 1, 0.1)), darker(girl.HAIR_COLOUR, 0.22)) for hair in hairs],
                 turn=turn)


def water_drop():
    shape = moved(DROP, scale=0.28)
    water = linear((0, WHITE, 0.75), (1, SKY, 0.85))
    return [shadowed(fill(shape, water, darker(SKY, 0.25), 1.3), 2, 1.2, 0.2),
            fill(taper("M-3 3Q-8 -4 -4 -9", 3), WHITE), glow(3, -9, 5, 3, WHITE, 0.9)]


def recipes():
    masks = {"Phase5_dirty_mask.png": face_mask(CLAY), "Phase5_face_dot_mask.png": face_mask(BERRY, seeds()),
             "Phase5_mask.png": group(face_mask(SKY, dew()), opacity=0.6)}
    return {
        **{name: picture(drawing, (340, 440), (380, 557)) for name, drawing in masks.items()},
        "phase5_dirty-mask.png": picture(clip(MASK, [smudge(*spot) for spot in SMUDGES]), (340, 420),
                                         (377, 547)),
        "phase5_face-dot.png": picture(dots(), (330, 390), (378, 489)),
        "phase5_eye_blackag.png": picture(dark_circles, (310, 160), (375, 554)),
        "phase5_nose_dirty_mask.png": picture(blackheads(), (70, 50), (379, 488)),
        "phase5_pimple.png": picture(pimple(), (40, 40), (0, 0)),
        "phase5_pimple_dot.png": picture(mark(), (40, 40), (0, 0)),
        "phase4_Water_Drop_animation.png": picture(water_drop(), (40, 48), (0, 0)),
        **{f"eye_brow_hair_{side}{number}.png": picture(facing(tuft(turn)), (24, 24), (0, 0))
           for side, facing in (("L", group), ("R", mirror)) for number, turn in enumerate(STRAY_HAIRS, 1)},
    }

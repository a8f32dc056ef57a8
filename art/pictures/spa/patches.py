"""What is laid on her face: cucumber slices, eye pads and the nose strip, and what they are served on."""

from studio import (DROP, LILAC, PINK, SKY, TEAL, WHITE, box, darker, ellipse, fill, glossy, glow,
                    heart, lighter, line, linear, mirror, moved, picture, place, polar, polygon, radial,
                    scallops, shadowed, sparkle, symmetric, taper)

from .parts import dish

PEEL = "#3f9e4a"
FLESH = "#c9ee9a"
PAD = "M-54 16C-50 28 -38 20 -26 14C-8 6 16 6 36 16C48 22 56 18 50 6C38 -16 14 -24 -10 -22" \
      "C-36 -20 -58 -4 -54 16Z"
STRIP = symmetric("M0 27C-14 27 -20 19 -32 15C-46 10 -60 4 -60 -10C-60 -24 -46 -30 -32 -28"
                  "C-18 -26 -10 -29 0 -29")


def cucumber(turn):
    """A slice of radius 66."""
    chamber = [fill(moved(DROP, 0, -25, 0.42), lighter(FLESH, 0.1), darker(FLESH, 0.15), 1.2, opacity=0.85),
               fill(moved(DROP, 0, -29, 0.19), "#fcffe9", darker(FLESH, 0.25), 1)]
    rind = scallops(ellipse(0, 0, 64), 18, -1.5) + "Z"
    return [fill(moved(rind, 1, -3), darker(PEEL, 0.35)),
            fill(rind, linear(lighter(PEEL, 0.15), PEEL), darker(PEEL, 0.4), 2),
            fill(ellipse(0, 0, 58), radial((0, "#f6ffe0"), (0.75, "#e9fbc8"), (1, "#a5dc72"))),
            [place(chamber, turn=turn + 45 * i) for i in range(8)],
            fill(taper("M-50 12Q-42 42 -12 50", 6), WHITE, opacity=0.85), glow(22, -30, 16, 9, WHITE, 0.5)]


def eye_pad():
    """A gel pad for her left eye."""
    glitter = [sparkle(*spot) for spot in ((-30, -1, 8), (2, -9, 6), (28, 0, 6))]
    return glossy(PAD, PINK, line(moved(PAD, 0, -2, 0.82), WHITE, 1.2, opacity=0.5), glitter, width=2)


def nose_strip():
    pores = [fill(ellipse(side * x, y, 1.8), SKY) for side in (-1, 1)
             for x, y in ((28, -2), (38, -6), (48, -11), (28, -14), (38, -17))]
    return glossy(STRIP, "#eef8ff", line(moved(STRIP, 0, -1, 0.86), SKY, 1.5, stroke_dasharray="4 4"),
                  pores, heart(0, -1, 11, PINK), width=2)


def strip_box():
    """An open carton, standing on the origin."""
    spares = [place(nose_strip(), x, 58, 0.62, turn) for x, turn in ((-18, 102), (4, 90), (24, 76))]
    return [fill(polygon([(-46, 60), (-38, 74), (40, 74), (46, 60)]), darker(TEAL, 0.35)), spares,
            glossy(box(-48, 0, 96, 62, 8), TEAL, fill(box(-48, 0, 96, 11), darker(TEAL, 0.15)), shine=0.4),
            place(nose_strip(), -4, 35, 0.52)]


def cucumber_plate():
    return [dish(112, 54, SKY), [sparkle(*polar(0, 0, 96, angle), 7) for angle in (8, 172)]]


def recipes():
    def centred(drawing, size, scale=1):
        return picture(shadowed(drawing, 2, 1.2), size, (0, 0), scale)

    left_pad, right_pad = eye_pad(), mirror(eye_pad())
    return {
        "Phase5_cucumber_pleat.png": picture(cucumber_plate(), (240, 130), (4, 2)),
        "Phase5_cucumber_left.png": centred(cucumber(0), (140, 144)),
        "Phase5_cucumber_right.png": centred(cucumber(20), (140, 144)),
        "Phase5_left_panal.png": centred(cucumber(0), (88, 88), 0.61),
        "Phase5_right_panal.png": centred(cucumber(20), (88, 88), 0.61),
        "Phase5_pleat.png": picture(dish(82, 54, LILAC), (190, 130), (12, -4)),
        # A laid pad lies in the lower part of its picture, right under the eye.
        "Phase5_Eyecream_left.png": picture(shadowed(left_pad, 2, 1.2), (130, 80), (-11, 9)),
        "Phase5_Eyecream_Right.png": picture(shadowed(right_pad, 2, 1.2), (130, 80), (2, 9)),
        "Phase5_Eyecream_left_Panal.png": centred(left_pad, (100, 46), 0.84),
        "Phase5_Eyecream_Right_Panal.png": picture(shadowed(right_pad, 2, 1.2), (140, 94), (0, 9), 0.84),
        "Phase5_nose_mask_on_face.png": picture(shadowed(nose_strip(), 2, 1), (130, 64), (-3, -1)),
        "Phase5_nose_mask_boxPanal.png": picture(place(strip_box(), 50, 28), (120, 130)),
        "Phase5_maskPanal.png": centred(place(nose_strip(), turn=35), (86, 90), 0.72),
    }

"""Her mouth in each mood. It fits in 110 by 60 around MOUTH."""

from studio import (WHITE, both_sides, clip, darker, ellipse, fill, glow, lighter, linear, place, symmetric,
                    taper)

from .geometry import LIP_COLOUR, MOUTH, SKIN_LINE, SKIN_SHADE

# Left halves about the origin, top centre to corner to bottom centre: the lips, then the gap between them.
# After them come the crease at the corner and the height of the gloss on the lower lip.
SHAPES = {
    "normal": ("M0 11C-6 15 -12 15 -19 13C-27 12 -34 14 -41 18C-34 -3 -21 -15 0 -15",
               "M0 2C-16 2 -30 7 -41 18C-30 5 -16 0 0 0", "M-47 16Q-44 22 -38 23", -5),
    "happy": ("M0 18C-6 22 -13 21 -20 20C-30 18 -39 19 -47 21C-42 -10 -24 -27 0 -27",
              "M0 11C-16 11 -32 14 -45 19C-37 -6 -20 -17 0 -17", "M-53 18Q-51 24 -44 26", -21),
    "sad": ("M0 12C-5 16 -11 16 -17 12C-24 8 -30 0 -35 -8C-24 -13 -14 -16 0 -16",
            "M0 4C-14 4 -26 -1 -35 -8C-24 -2 -13 1 0 1", "M-40 -5Q-39 -11 -33 -14", -6),
    "angry": ("M0 12C-5 16 -11 16 -17 13C-25 10 -32 4 -35 -7C-26 -16 -14 -16 0 -16",
              "M0 5C-16 5 -27 2 -34 -6C-24 -4 -13 -2 0 -2", "M-41 -2Q-41 -10 -34 -14", -10),
}


def _inside(mood):
    if mood == "happy":
        return [fill(ellipse(0, -18, 24, 14), linear("#ff93a0", "#e85f7a")),
                fill(symmetric("M0 20L-38 20C-36 6 -18 1 0 1"), WHITE)]
    return mood == "angry" and fill(ellipse(0, 2, 29, 12), WHITE)


def lips(mood="normal", colour=LIP_COLOUR, gloss=0.7):
    outer, gap, crease, gloss_y = SHAPES[mood]
    outer, gap = symmetric(outer), symmetric(gap)
    paint = linear(darker(colour, 0.1), colour, lighter(colour, 0.18))
    return place([glow(1, -23, 24, 7, SKIN_SHADE, 0.6), fill(outer, paint, darker(colour, 0.14), 1.3),
                  fill(gap, "#8a2a44"), clip(gap, _inside(mood)), fill(gap, "none", darker(colour, 0.4), 1.6),
                  fill(taper(f"M-17 {gloss_y + 1}Q-8 {gloss_y - 3} 5 {gloss_y - 1.5}", 4), WHITE,
                       opacity=gloss),
                  both_sides(fill(taper(crease, 2.6), SKIN_LINE, opacity=0.8))], *MOUTH)

"""Things on a dressing table. Each stands on the origin."""

from studio import (GOLD, LILAC, PINK, ROSE, SKY, WHITE, WOOD, box, clip, cylinder, darker, ellipse, fill,
                    glossy, heart, inner_shade, lighter, line, linear, pearl, place, radial, rounded, sparkle,
                    symmetric, taper)


def barrel(bottom, width, height, colour, radius=4):
    return fill(box(-width / 2, bottom, width, height, radius), cylinder(colour), darker(colour, 0.42), 2)


def looking_glass(outline):
    glints = [line("M-60 20L60 190", WHITE, 16, opacity=0.6), line("M-36 20L84 190", WHITE, 5, opacity=0.6)]
    return [fill(outline, linear(lighter(SKY, 0.75), lighter(SKY, 0.3)), darker(GOLD, 0.2), 2),
            clip(outline, glints)]


def pan(x, y, radius_x, radius_y, colour):
    """Pressed powder."""
    outline = ellipse(x, y, radius_x, radius_y)
    return [fill(outline, radial(lighter(colour, 0.3), colour, centre=(0.4, 0.6))),
            inner_shade(outline, darker(colour, 0.3), 1, -3, 2, 0.7), line(outline, lighter(GOLD, 0.3), 2.5)]


def compact(colour):
    """An open blusher, 124 by 134."""
    case = lighter(colour, 0.55)
    return [glossy(ellipse(0, 92, 50, 44), case, width=2, shine=0), looking_glass(ellipse(0, 92, 40, 35)),
            glossy(ellipse(0, 28, 62, 36), darker(case, 0.15), width=2, shine=0),
            glossy(ellipse(0, 37, 62, 35), case, width=2, shine=0), pan(0, 38, 52, 28, colour),
            place(heart(0, 0, 19, lighter(colour, 0.25)), 0, 38, (1, 0.62)), pearl(0, -2, 5, GOLD)]


def lipstick_tube(colour):
    """44 by 150."""
    bullet = "M-14 90L-14 124C-14 134 4 152 11 150C14 149 14 144 14 138L14 90Z"
    return [fill(bullet, cylinder(colour), darker(colour, 0.4), 2),
            fill("M-11 125C-8 134 4 147 10 146C12 138 -2 124 -11 125Z", lighter(colour, 0.35)),
            barrel(58, 35, 36, GOLD), barrel(0, 44, 62, colour, 7), barrel(54, 46, 9, GOLD),
            heart(0, 28, 10, WHITE)]


def powder_brush(colour=LILAC, tip=PINK):
    """60 by 190."""
    head = symmetric("M0 120L-10 120C-18 138 -32 156 -30 170C-26 184 -12 190 0 190")
    hairs = [fill(taper(f"M{x * 0.3} 122L{x} 184", 2), darker(tip, 0.1), opacity=0.5)
             for x in range(-24, 25, 8)]
    return [fill(head, linear(tip, lighter(tip, 0.7), lighter(WOOD, 0.4)), darker(tip, 0.3), 2), hairs,
            fill(symmetric("M0 0C-6 0 -7 6 -7 12C-9 50 -13 76 -10 100L0 100"), cylinder(colour),
                 darker(colour, 0.42), 2), barrel(96, 23, 27, GOLD)]


def hairbrush(colour=ROSE):
    """70 by 170."""
    frame = symmetric("M0 0C-14 0 -12 20 -9 44C-7 70 -35 84 -35 122C-35 152 -20 170 0 170")
    bristles = [pearl(x, y, 2.8) for y in range(96, 156, 11) for x in range(-18, 19, 9)
                if (x / 23) ** 2 + ((y - 124) / 33) ** 2 < 1]
    return [glossy(frame, colour, width=2), fill(ellipse(0, 124, 26, 37), darker(colour, 0.45)), bristles]


def mascara(colour):
    """The tube, with its wand leaning beside it."""
    bristles = [line(f"M{-reach} {y}L{reach} {y + 2}", "#3a2450", 2.6)
                for y, reach in zip(range(104, 156, 5), (7, 10, 12, 13, 13, 12, 11, 10, 8, 6, 4))]
    wand = [line("M0 50L0 154", "#3a2450", 5), bristles, barrel(0, 26, 56, colour, 8),
            barrel(50, 28, 8, GOLD)]
    return [barrel(96, 20, 16, GOLD), barrel(0, 38, 100, colour, 11), barrel(88, 40, 9, GOLD),
            heart(0, 48, 11, WHITE), place(wand, 38, 2, turn=-8)]


def palette(colour, shades):
    """An open box of six eyeshadows, 180 by 160."""
    tray = rounded([(-92, 8), (92, 8), (76, 84), (-76, 84)], 12)
    pans = [pan((index % 3 - 1) * (54 - index // 3 * 6), 28 + index // 3 * 35, 23 - index // 3 * 2, 15, shade)
            for index, shade in enumerate(shades)]
    return [glossy(box(-76, 80, 152, 82, 14), colour, width=2, shine=0),
            looking_glass(box(-66, 91, 132, 61, 9)),
            glossy(box(-91, -2, 182, 26, 10), darker(colour, 0.15), width=2, shine=0),
            glossy(tray, colour, width=2, shine=0), pans, sparkle(58, 144, 14)]


def perfume(colour):
    """64 by 92."""
    flask = symmetric("M0 0L-16 0C-40 14 -38 52 -9 60L0 60")
    return [glossy(flask, lighter(colour, 0.6), fill(box(-40, 0, 80, 40), colour, opacity=0.75), width=2),
            barrel(58, 20, 12, GOLD), pearl(0, 81, 12, lighter(colour, 0.3)), heart(0, 26, 10, WHITE)]


def nail_polish(colour):
    """40 by 74."""
    return [glossy(rounded([(-21, 0), (21, 0), (15, 38), (-15, 38)], 9), colour, width=2),
            barrel(37, 17, 37, lighter(GOLD, 0.5))]


def brush_pot(colour):
    brushes = [place(powder_brush(handle, tip), x, 10, 0.66, -x * 1.5)
               for x, handle, tip in ((-10, SKY, LILAC), (10, GOLD, ROSE), (0, LILAC, PINK))]
    return [brushes, barrel(0, 58, 60, colour, 10), barrel(54, 62, 9, GOLD), heart(0, 27, 13, WHITE)]

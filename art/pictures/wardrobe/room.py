"""The dressing room: a little stage in front of an arched window, between curtains."""

from studio import (CREAM, GOLD, GREEN, LILAC, MINT, PINK, RAINBOW, ROSE, SHADOW, SKY, WHITE, YELLOW, along,
                    blur, both_sides, bow, box, clip, contact_shadow, cylinder, darker, ellipse, fill, flower,
                    glossy, glow, group, heart, inner_shade, leaf, lighter, line, linear, pearl, picture,
                    place, polygon, radial, shadowed, symmetric, taper)

from .trinkets import cloud, rose, wire

MIDDLE = 385
SKIRTING_Y = 262
STRETCH = 1.2  # The scene stretches this picture to fill the tall window.
WALL = "#fbdcea"
VELVET = "#f78fbb"
PALE_GOLD = lighter(GOLD, 0.25)


def _wall():
    stripes = [fill(box(x, SKIRTING_Y, 28, 900), WHITE, opacity=0.3) for x in range(-21, 768, 56)]
    panels = [fill(box(x, 300, 88, 120, 10), lighter(WALL, 0.55), darker(WALL, 0.1), 2)
              for x in range(5, 768, 112)]
    return [fill(box(-40, SKIRTING_Y, 850, 900), linear(darker(WALL, 0.05), WALL)), stripes,
            fill(box(-40, SKIRTING_Y, 850, 180), lighter(WALL, 0.75)), panels,
            [fill(box(-40, y, 850, height), linear(WHITE, WALL), darker(WALL, 0.14), 1.5)
             for y, height in ((436, 14), (SKIRTING_Y, 22))]]


def _floor():
    def corner(column, row):
        spread = 1.2 ** row
        return MIDDLE + column * 74 * spread, SKIRTING_Y - 170 * (spread - 1)

    def tile(column, row):
        return polygon([corner(column + u, row + v) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))])

    tiles = [fill(tile(column, row), WHITE, opacity=0.5)
             for row in range(7) for column in range(-6, 6) if (row + column) % 2]
    return [fill(box(-40, -140, 850, SKIRTING_Y + 140), linear("#d3bdf0", "#e8d8fa")), tiles,
            fill(box(-40, SKIRTING_Y - 50, 850, 50), linear((0, SHADOW, 0.2), (1, SHADOW, 0)))]


def _castle():
    def tower(x, width, top):
        roof = polygon([(x - width * 0.68, top), (x + width * 0.68, top), (x, top + width * 1.5)])
        return [fill(box(x - width / 2, 0, width, top), cylinder("#f6e9fb")), fill(roof, cylinder("#f3bfdf")),
                fill(box(x - 3, top - 20, 6, 12, 3), lighter(LILAC, 0.2))]

    return [tower(*each) for each in ((0, 26, 104), (-27, 22, 68), (27, 22, 76), (0, 34, 44))]


def _view():
    """It is kept pale, since she has to stand out against it."""
    bands = [line(ellipse(450, 470, 290 - 15 * i), colour, 15) for i, colour in enumerate(RAINBOW)]
    clouds = [cloud(*each) for each in ((214, 690, 44), (556, 780, 40), (520, 900, 22), (240, 860, 20))]
    hills = (("M180 356C260 384 330 350 420 370C490 390 530 420 600 400", "#cfeee2"),
             ("M180 326C280 310 330 350 420 344C500 336 540 320 600 340", "#b9e8cf"))
    blooms = [flower(x, 284 + x * 7 % 30, 6, (WHITE, lighter(PINK))[x % 2]) for x in range(220, 570, 27)]
    return [fill(box(180, 250, 420, 780), linear("#aadcf7", "#d9f2fb", "#fff3f3")),
            group(blur(2, bands), opacity=0.2), group(clouds, opacity=0.6), place(_castle(), 254, 352, 0.84),
            [fill(ridge + "L600 250L180 250Z", linear(colour, lighter(colour))) for ridge, colour in hills],
            blooms, glow(MIDDLE, 620, 170, 360, WHITE, 0.5)]


def _window():
    arch = "M196 262L196 818C196 938 280 1014 385 1014C490 1014 574 938 574 818L574 262"
    glass = arch + "Z"
    bulbs = [[glow(*spot, 26, 26, "#fffbe0"), fill(ellipse(*spot, 7.5), WHITE, lighter(GOLD, 0.1), 1.5)]
             for spot in along(arch, 25, 0.025, 0.975)]
    scroll = wire("M0 -6C-25 28 -63 22 -63 2C-63 -10 -47 -10 -45 0M-63 -12C-85 4 -109 -10 -105 -28", 6,
                  PALE_GOLD)
    crest = [both_sides(scroll), heart(0, 0, 28, PALE_GOLD), heart(0, 0, 20, PINK)]
    return [shadowed(line(arch, PALE_GOLD, 30), 5, 7, 0.25), clip(glass, _view()),
            inner_shade(glass, SKY, 8, -10, 12, 0.4), line(arch, darker(GOLD, 0.25), 31),
            line(arch, lighter(GOLD, 0.6), 27), line(arch, PALE_GOLD, 19), bulbs,
            shadowed(glossy(box(170, 250, 430, 22, 9), "#fff0f6", width=2)), place(crest, MIDDLE, 1034)]


def _curtain():
    drape = "M-30 1130L176 1130C170 930 120 720 44 606C76 500 92 360 90 232Q30 216 -30 230Z"
    folds = [f"M{x} 1130C{x} 930 {x * 0.66} 720 {x * 0.22} 606C{x * 0.4} 500 {x * 0.5} 360 {x * 0.5} 220"
             for x in range(12, 176, 36)]
    shade = [line(fold, darker(VELVET, 0.22), 9, opacity=0.55) for fold in folds]
    light = place([line(fold, WHITE, 6, opacity=0.3) for fold in folds], 12)
    return [shadowed(glossy(drape, VELVET, blur(3, shade, light), shine=0, width=2), 5, 7, 0.25),
            wire("M-10 622Q20 596 48 606", 9, PALE_GOLD)]


def _valance():
    def swag(x):
        edge = f"M{x} 1112C{x + 30} 1030 {x + 162} 1030 {x + 192} 1112"
        folds = [fill(taper(f"M{x} 1124C{x + 40} {y} {x + 152} {y} {x + 192} 1124", 7), darker(VELVET, 0.25),
                      opacity=0.5) for y in (1050, 1076)]
        return [[pearl(u, v - 5, 4.5, PALE_GOLD) for u, v in along(edge, 22)],
                glossy(edge + f"L{x + 192} 1140L{x} 1140Z", VELVET, folds, shine=0, width=2)]

    return shadowed([swag(x) for x in range(1, 768, 192)], 5, 5, 0.22)


def _stage():
    top, rim = ellipse(MIDDLE, 156, 206, 56), "M179 156C179 81 591 81 591 156"
    side = "M179 156L179 122C179 46 591 46 591 122L591 156Z"
    return [glow(MIDDLE + 8, 92, 270, 74, SHADOW, 0.4), fill(side, cylinder(VELVET), darker(VELVET, 0.3), 2),
            [pearl(x, y - 19, 5) for x, y in along(rim, 21, 0.03, 0.97)],
            fill(top, radial(WHITE, "#fff3f8", lighter(PINK, 0.6))), wire(top, 5, PALE_GOLD),
            line(ellipse(MIDDLE, 157, 176, 43), lighter(PINK, 0.35), 2.5, stroke_dasharray="1 9")]


def _hat_box(x, y, width, height, colour):
    left = x - width / 2
    stripes = [fill(box(left + at, y, 8, height), WHITE, opacity=0.5) for at in range(8, width, 20)]
    return [glossy(box(left, y, width, height, 9), colour, stripes, shine=0, width=2),
            glossy(box(left - 5, y + height - 14, width + 10, 19, 6), colour, width=2)]


def _presents():
    return [contact_shadow(0, 0, 140), _hat_box(0, 0, 120, 62, MINT),
            _hat_box(4, 67, 86, 46, lighter(YELLOW, 0.2)), bow(4, 126, 27, PINK)]


def _roses():
    vase = symmetric("M0 0L-22 0C-50 30 -44 58 -20 74L-27 88L0 88")
    blooms = ((-34, 112, PINK), (34, 114, LILAC), (-16, 142, CREAM), (20, 146, PINK), (0, 110, ROSE))
    leaves = [leaf(x, y, 22, GREEN, x * 0.7) for x, y in ((-54, 96), (54, 98), (-44, 140), (48, 142))]
    return [contact_shadow(0, 0, 90), leaves, glossy(vase, SKY, heart(0, 38, 14, WHITE), width=2),
            [rose(x, y, 22, colour) for x, y, colour in blooms]]


def room():
    return [_wall(), _floor(), _window(), both_sides(_curtain(), 384), _valance(), _stage(),
            place(_presents(), 660, -56), place(_roses(), 128, -66, 0.86)]


def recipes():
    return {"dressup_Background.png": picture(room, (768, 1024), (384, 512), squash=1 / STRETCH)}

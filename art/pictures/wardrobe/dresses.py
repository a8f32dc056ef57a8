"""The dresses. Hems clear her ankles, so that the shoes show, and chests are left plain for a necklace."""

from girl import figure
from girl.figure import CENTRE, EDGE, fabric
from studio import (CORAL, GOLD, GREEN, LILAC, MINT, ORANGE, PINK, PURPLE, RAINBOW, RED, ROSE, SKY, TEAL,
                    WHITE, YELLOW, along, backwards, bow, clip, darker, ellipse, fill, flower, glossy, glow,
                    group, heart, joined, leaf, lighter, line, linear, pearl, place, scallops, shadowed,
                    smooth, sparkle, star, symmetric, taper)

from .sewing import (SNOW, Dress, Skirt, beading, bodice, flutter_sleeve, fur, lace, long_sleeve, pair,
                     puff_sleeve, sash)
from .trinkets import cloud, crescent, rose, set_gem, shell, snowflake, wire

NECKLINE = "M359 762C362 749 371 740 385 740C399 740 408 749 411 762"
POINTED_WAIST = "C338 672 341 646 338 618Q366 612 385 592"
DROPPED_WAIST = "C338 672 341 646 339 626C336 608 330 596 327 582Q356 570 385 570"
WAIST_PEARLS = "M339 619Q366 612 385 592Q404 612 431 619"


def everyday():
    return Dress(top=figure.default_dress(), skirt=[])


def _open_overskirt(colour):
    """Its left half, edged with gold and roses, under a swag at the hip."""
    cut = Skirt(236, 196, 1)
    hem, opening = "M189 236Q222 214 268 216", "M385 612C374 500 340 330 268 216"
    panel = joined(cut.seam(-1), hem, backwards(opening))
    swag = "M246 512C290 484 362 520 385 604"
    gathers = ("M362 606Q320 540 256 526", "M350 612Q312 570 266 556", "M374 600Q340 524 286 512")
    roses = [rose(*spot, 8 + 1.6 * i) for i, spot in enumerate(along(opening, 4, 0.34, 0.97))]
    return [shadowed(fabric(panel, colour, cut.folds(colour, 11), cut.glitter(170))), lace(hem, 7, depth=7),
            wire(opening, 4), roses, lace(swag, 15, depth=7),
            fabric(swag + "L342 624C300 618 258 570 246 512Z", lighter(colour, 0.3), folds=gathers)]


def ball_gown(colour="#6fbcf7"):
    tiers = [Skirt(hem, half, 0.9).sewn((SNOW, "#ffe3f1")[i % 2], waves=22 - 2 * i, depth=5)
             for i, (hem, half) in enumerate(((232, 190), (292, 180), (360, 164), (430, 140), (500, 110)))]
    lacing = pair(line("M376 690L394 674L378 658L391 642L381 626", GOLD, 1.8))
    stomacher = fill(symmetric("M385 745L364 750L379 600L385 590", CENTRE), SNOW, darker(GOLD, 0.1), 2)
    return Dress(skirt=[tiers, pair(_open_overskirt(colour))],
                 top=[bodice(colour, stomacher, lacing, waist=POINTED_WAIST), lace(NECKLINE, 9, depth=4),
                      pair(puff_sleeve(lighter(colour, 0.25))), beading(WAIST_PEARLS, 15),
                      rose(CENTRE, 596, 13)])


def tutu(colour="#ff8fbf"):
    tulle = [Skirt(hem, half, 0.75).veil(lighter(colour, pale), waves, 7, 0.78) for hem, half, pale, waves in
             ((478, 150, 0, 15), (500, 164, 0.1, 18), (526, 158, 0.3, 15), (556, 134, 0.6, 13))]
    feather = glossy("M0 0C-12 14 -10 38 0 52C10 38 12 14 0 0Z", "#fff3f9", width=1, shine=0)
    fan = [place(feather, CENTRE, 608, size, turn)
           for turn, size in ((42, 0.95), (-42, 0.95), (22, 1.25), (-22, 1.25), (0, 1.5))]
    return Dress(skirt=[Skirt(474, 104, 0.3).sewn(darker(colour, 0.1), waves=14), tulle,
                        Skirt(490, 150, 0.75).glitter(70),
                        Skirt(586, 76, 0.7).sewn(colour, waves=7, depth=9)],
                 top=[bodice(colour, waist=POINTED_WAIST), fan, beading(NECKLINE, 15, 2.6),
                      pair(flutter_sleeve(lighter(colour, 0.7)), rose(348, 756, 7, ROSE)),
                      set_gem(CENTRE, 606, 11, ROSE)])


def sundress(colour="#ffd84d"):
    skirt, flounce = Skirt(412, 118, 0.35), Skirt(368, 142, 0.5, 420, 110)
    check = [[line(skirt.seam(i / 6), WHITE, 7, opacity=0.36) for i in range(-6, 7)],
             [line(skirt.row(i / 11), WHITE, 8, opacity=0.36) for i in range(1, 11)]]
    blooms = [[leaf(x - 15, y - 9, 11, GREEN, 30), leaf(x + 15, y - 9, 11, GREEN, -30),
               flower(x, y, 17, ORANGE, 36), flower(x, y, 14, WHITE)] for x, y in skirt.spots(4, 0.8, 0.72)]
    smocking = [line(scallops(f"M336 {y}Q385 {y - 8} 434 {y}", 12, -2), WHITE, 1.5) for y in (690, 674, 658)]
    return Dress(skirt=[flounce.sewn(ORANGE, waves=13, depth=6), skirt.sewn(colour, check, waves=7, depth=1),
                        lace(skirt.row(), 22, depth=8), blooms],
                 top=[bodice(colour, smocking), lace(NECKLINE, 9, depth=4), sash(TEAL),
                      bow(412, 618, 28, TEAL, -8), pair(bow(347, 757, 17, ORANGE, 18))])


def _scales(bottom, rows, shades):
    def scale(row, column):
        shade = shades[(row * 3 + column * 5) % len(shades)]
        return fill(ellipse(312 + 17 * column + 8.5 * (row % 2), bottom + 12 * row, 9, 12),
                    linear(darker(shade, 0.1), shade, lighter(shade, 0.6)), darker(shade, 0.3), 0.8)

    return [scale(row, column) for row in range(rows) for column in range(10)]


def _fin(colour, tip_x, tip_y):
    """The left half of one layer of a tail fin."""
    hem = f"M{tip_x} {tip_y}C{tip_x + 40} {tip_y - 24} 366 {tip_y - 14} 385 {tip_y + 52}"
    outline = joined(f"M385 350L329 350C322 {tip_y + 70} {tip_x + 26} {tip_y + 62} {tip_x} {tip_y}",
                     scallops(hem, 6, -4))
    ribs = [line(smooth([(334 + 8 * i, 340), (x / 2 + 181 + 3 * i, y / 2 + 176), (x, y)]), WHITE, 1.5,
                 opacity=0.6) for i, (x, y) in enumerate(along(hem, 7)[1:-1])]
    return shadowed(fabric(outline, colour, ribs, glow(tip_x + 40, tip_y, 80, 44, WHITE, 0.5)), 2, 1.5, 0.25)


def mermaid(colour="#35cdc0"):
    tail = symmetric("M385 624L338 624C332 596 321 570 320 530C319 460 330 400 327 346Q352 330 385 304",
                     CENTRE)
    scales = _scales(300, 28, (colour, colour, SKY, colour, MINT, colour, LILAC))
    peplum = joined("M385 600L338 624C324 606 310 586 304 562", scallops("M304 562Q356 556 385 600", 5, -4))
    return Dress(skirt=[pair(_fin(PURPLE, 216, 204), _fin(LILAC, 254, 236), _fin(MINT, 290, 272)),
                        shadowed(fabric(tail, colour, scales, glow(364, 490, 26, 140, WHITE, 0.45))),
                        beading("M327 346Q352 330 385 304Q418 330 443 346", 19, 4),
                        [sparkle(x, y, 9) for x, y in ((350, 520), (412, 450), (366, 392), (270, 222))]],
                 top=[pair(fabric(peplum, LILAC, folds=("M346 614L320 568", "M358 608L342 568"))),
                      bodice(PURPLE, group(_scales(596, 14, [PURPLE]), opacity=0.55), waist=POINTED_WAIST),
                      pair(flutter_sleeve(MINT)), beading(WAIST_PEARLS, 15), star(346, 752, 11, CORAL, 20),
                      shell(CENTRE, 606, 19, lighter(PINK))])


def _wing():
    upper = "M372 690C340 770 250 836 186 826C160 770 216 676 372 668Z"
    lower = "M372 672C300 684 206 650 196 574C196 552 204 540 200 520C270 520 344 590 372 650Z"
    veins = ("M366 682Q270 730 196 816M300 722Q250 728 204 756M290 730Q276 770 250 804"
             "M366 664Q270 630 208 534M296 628Q250 636 214 612")
    film = linear((0, lighter(PINK, 0.35), 0.92), (0.45, lighter(SKY, 0.5), 0.85), (1, WHITE, 0.8),
                  start=(0, 0.7), end=(1, 0.3))
    return [[[fill(wing, film), clip(wing, line(wing, WHITE, 9, opacity=0.7)), line(wing, PURPLE, EDGE)]
             for wing in (lower, upper)], line(veins, WHITE, 1.8),
            [sparkle(*spot) for spot in ((204, 796, 11), (232, 742, 7), (220, 578, 9), (262, 774, 6))]]


def fairy(colour="#7ad66a"):
    def petals(cut, count, shade):
        def petal(across):
            middle = cut.seam(across)
            return fabric(taper(middle, 2.5 * cut.half_width / count, (0.35, 0.75, 1, 0.85, 0)), shade,
                          line(middle, lighter(shade, 0.6), 1.4))

        order = sorted((2 * i / (count - 1) - 1 for i in range(count)), key=abs, reverse=True)
        return shadowed([petal(0.92 * across) for across in order], 3, 2, 0.25)

    vine = [leaf(x, y, 9, darker(colour, 0.15), 35 if i % 2 else -35)
            for i, (x, y) in enumerate(along("M340 622Q385 604 430 622", 8))]
    tendrils = line("M385 620C384 650 356 650 354 676C354 690 370 690 368 678"
                    "M383 634C368 640 352 640 350 630", lighter(YELLOW, 0.5), 2)
    layers = ((Skirt(396, 132, 0.5), 7, LILAC), (Skirt(444, 122, 0.6), 6, lighter(PINK, 0.2)),
              (Skirt(512, 98, 0.6), 5, colour))
    return Dress(behind=pair(_wing()),
                 skirt=[Skirt(446, 96, 0.4).sewn(lighter(PINK, 0.6)), [petals(*layer) for layer in layers],
                        Skirt(430, 110).glitter(40)],
                 top=[bodice(colour, pair(tendrils, flower(371, 660, 6, WHITE))), vine,
                      pair(leaf(326, 736, 25, colour, 52), leaf(330, 750, 22, MINT, 22)),
                      pair(flower(360, 615, 9, WHITE)), flower(CENTRE, 612, 15, PINK)])


def winter_coat(colour="#ee4560"):
    coat = Skirt(392, 116, 0.2)
    cape = symmetric("M385 744C372 746 366 756 365 768C340 764 320 756 310 732C304 716 298 696 296 682"
                     "C326 664 368 672 385 704", CENTRE)
    flakes = [[snowflake(*spot, size) for spot in coat.spots(count, down, 0.74)]
              for count, down, size in ((4, 0.8, 13), (2, 0.55, 9))]
    capelet = [fabric(cape, colour, folds=("M340 750Q324 720 320 684", "M430 750Q446 720 450 684")),
               pair(fur("M295 682C326 662 368 670 384 700", 15)), fur("M357 766C362 738 408 738 413 766", 13)]
    return Dress(skirt=[coat.sewn(colour, flakes, waves=6, depth=1), fur("M385 614L385 376", 15),
                        fur(coat.row(), 28)],
                 top=[bodice(colour), pair(long_sleeve(colour), fur("M259 566L290 552", 17)), sash(SNOW),
                      bow(CENTRE, 619, 22, GOLD), pair([pearl(371, y, 4, GOLD) for y in (664, 646)]),
                      capelet])


def rainbow_frock():
    whole = Skirt(340, 158, 0.75)

    def tier(number, colour):
        top_x, top_y = whole.point(1, max(0, number - 1.5) / len(RAINBOW))
        hem_x, hem_y = whole.point(1, number / len(RAINBOW))
        cut = Skirt(hem_y, hem_x - CENTRE + 7, 0.7, top_y, top_x - CENTRE - 2 * (number > 1))
        return cut.sewn(colour, waves=6 + 2 * number, depth=6)

    hearts = [heart(*each) for each in ((354, 690, 6, PINK), (416, 690, 6, SKY), (366, 658, 6, YELLOW),
                                        (404, 658, 6, MINT), (385, 682, 6, LILAC))]
    sleeves = [flutter_sleeve(*layer) for layer in ((SKY, 1.2), (YELLOW, 1), (PINK, 0.72))]
    return Dress(skirt=[tier(*each) for each in enumerate(RAINBOW, 1)][::-1],
                 top=[bodice(SNOW, hearts), pair(sleeves), line(NECKLINE, PINK, 3), sash(ROSE),
                      cloud(CENTRE, 618, 24)])


def sailor(colour="#3f62c4"):
    skirt = Skirt(436, 104, 0, 590, 56)
    pleats = [fill(joined(skirt.seam(i / 5), backwards(skirt.seam(i / 5 + 0.07))), darker(colour, 0.4),
                   opacity=0.6) for i in range(-5, 5)]
    stripes = [line(skirt.row(down), WHITE, 4) for down in (0.8, 0.88)]
    hoops = [line(f"M320 {y}Q385 {y - 12} 450 {y}", colour, 5) for y in range(596, 700, 17)]
    collar = "M385 696C366 706 336 728 322 752C334 760 348 762 360 766C362 748 372 730 385 722Z"
    sleeve = "M344 758C324 756 317 740 312 722L302 686L334 676L342 704Z"
    return Dress(skirt=[fabric(skirt.outline(10, 1.5), colour, stripes, pleats)],
                 top=[bodice(SNOW, hoops, waist=DROPPED_WAIST),
                      fabric(symmetric("M385 582Q354 582 329 593L325 577Q354 565 385 565", CENTRE), RED),
                      pair(pearl(352, 577, 5, GOLD),
                           fabric(sleeve, SNOW, line("M302 694L336 683", colour, 6)),
                           fabric(collar, colour, line("M385 703C368 712 342 732 329 755", WHITE, 2.2))),
                      bow(CENTRE, 690, 23, RED)])


def starry_gown(colour="#5b4bc4"):
    gown = Skirt(232, 128, 0.15, 668, 46)
    dusk = fill(gown.outline(8), linear((0.25, colour, 0), (0.7, PURPLE, 0.8), (1, PINK, 0.95)))
    stars = [[star(*spot, size, YELLOW, spot[0]) for spot in gown.spots(count, down, reach)]
             for count, down, size, reach in ((2, 0.25, 6, 0.5), (3, 0.44, 8, 0.7), (4, 0.64, 9, 0.76),
                                              (5, 0.86, 11, 0.8))]
    cloak = Skirt(270, 186, 0.25, 750, 52)
    bell = ("M346 760C326 756 318 744 313 722C306 690 292 640 256 580C280 570 300 548 312 516"
            "C328 570 340 640 342 700Z")
    sleeve = [fabric(bell, colour, glow(296, 540, 50, 90, PINK, 0.8), folds=("M322 690Q310 610 292 566",)),
              wire("M256 580C280 570 300 548 312 516", 3.5), star(292, 590, 6), star(312, 640, 4)]
    return Dress(behind=[cloak.veil(LILAC, 10, 5, 0.7), cloak.glitter(110)],
                 skirt=[gown.sewn(colour, dusk, gown.glitter(120), waves=8), stars],
                 top=[bodice(colour, waist="L338 662L385 660"), wire(NECKLINE, 2.6), pair(sleeve),
                      sash(GOLD, 664, 9), crescent(CENTRE, 658, 16)])


# Each dress with the height of its lowest point, by which its thumbnail is framed.
DRESSES = ((ball_gown, 180), (tutu, 420), (sundress, 330), (mermaid, 190), (fairy, 370), (winter_coat, 352),
           (rainbow_frock, 298), (sailor, 410), (starry_gown, 200))

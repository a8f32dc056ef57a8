"""Her shoes. Each function draws the left one."""

from girl import figure
from girl.figure import EDGE, LEFT_SHOE, fabric
from studio import (BLUE, CREAM, LILAC, MINT, ORANGE, PINK, PURPLE, RED, ROSE, SKY, TEAL, WHITE, WOOD, YELLOW,
                    bow, box, darker, ellipse, fill, flower, gem, glossy, glow, heart, lighter, line, moved,
                    pearl, sparkle, star, taper)

from .sewing import SNOW, fur, pair
from .trinkets import bunny_face, pompom, wire

_TOE = "C338 172 329 162 329 149C329 136 342 132 353 132C366 132 376 137 376 150C376 164 372 178 372 194"


def _boot(top):
    """The outline of a boot that reaches a given height, widening with her calf."""
    flare = (top - 194) * 0.11
    return (f"M{341 - flare} {top}Q341 {(top + 170) / 2} 342 194{_TOE}"
            f"Q374 {(top + 194) / 2} {373 + flare * 0.6} {top}Q356 {top - 7} {341 - flare} {top}Z")


def _leather(outline, colour, *details):
    return glossy(outline, colour, details, glow(344, 149, 10, 7, WHITE, 0.75), width=EDGE, shine=0)


def _sole(colour):
    outline = "M328 148C326 132 340 127 353 127C366 127 378 132 377 148Z"
    return fill(outline, colour, darker(colour, 0.4), EDGE)


def _strap(spine, colour, width=5):
    return glossy(taper(spine, width, (1, 1)), colour, width=0.9, shine=0)


def sock():
    outline = ("M342 214C344 196 343 184 340 172C337 162 333 156 333 149C333 138 343 135 353 135"
               "C365 135 373 139 373 151C373 168 370 190 373 214Z")
    return [fabric(outline, SNOW, fill(ellipse(353, 136, 24, 13), lighter(PINK))),
            _strap("M341 213Q357 208 374 213", lighter(PINK), 8)]


def ballet_slipper(colour="#ffb1cf"):
    ribbons = ("M342 176L371 204", "M371 176L343 204", "M344 206L373 232", "M371 206L340 232",
               "M339 235Q356 230 374 235")
    return [[_strap(ribbon, colour, 4.5) for ribbon in ribbons], _leather(LEFT_SHOE, colour),
            bow(354, 159, 8, ROSE), bow(339, 235, 12, colour, 25)]


def sneaker(colour=TEAL):
    laces = [line(f"M349 {y}L364 {y + 7}M364 {y}L349 {y + 7}", WHITE, 2) for y in range(166, 205, 10)]
    return [_sole(WHITE), _leather(_boot(216), colour, fill(box(350, 150, 13, 70), darker(colour, 0.25)),
                                   fill(ellipse(352, 141, 27, 19), WHITE, darker(colour, 0.3), 1)),
            line("M329 140Q352 125 376 140", ROSE, 2), laces, _strap("M338 217Q356 210 375 217", YELLOW, 6),
            bow(356, 208, 11, PINK)]


def rain_boot(colour=YELLOW):
    dots = [fill(ellipse(x + row % 2 * 9, y, 3.4), WHITE, opacity=0.9)
            for row, y in enumerate(range(180, 280, 15)) for x in range(328, 384, 18)]
    return [_sole(BLUE), _leather(_boot(286), colour, dots), _strap("M329 286Q354 277 381 286", BLUE, 11),
            heart(355, 256, 11, RED)]


def sandal(colour=CREAM):
    bed = ("M337 164C324 150 328 130 353 130C374 130 380 146 371 164L371 151C371 141 364 137 353 137"
           "C342 137 333 141 335 152Z")
    straps = ("M356 160L357 196", "M334 152Q353 166 372 152", "M343 197Q357 191 371 197")
    return [fabric(bed, WOOD), [_strap(strap, ORANGE, 6) for strap in straps], flower(354, 163, 14, colour),
            flower(344, 197, 7, PINK)]


def glass_slipper(colour="#a4e0ff"):
    pump = ("M342 186C336 172 331 162 331 150C332 136 345 128 353 124C362 128 374 136 374 150"
            "C374 164 373 174 371 186C369 172 364 164 355 162C347 164 343 172 342 186Z")
    return [_leather(pump, colour, line("M353 126L344 152L355 162L365 152Z", WHITE, 1, opacity=0.8)),
            [pearl(344 + 5.2 * i, 199 - (6.5 - (i - 2.5) ** 2) * 0.7, 2.9) for i in range(6)],
            gem(354, 159, 10, LILAC), sparkle(336, 146, 9), sparkle(368, 140, 6)]


def snow_boot(colour=PURPLE):
    stitches = line("M332 158Q353 174 375 158", WHITE, 1.2, stroke_dasharray="3 3")
    return [_sole(darker(colour, 0.4)), _leather(_boot(246), colour, stitches),
            line("M356 240L348 210M356 240L365 202", WHITE, 1.6), pompom(348, 208, 7), pompom(365, 200, 7),
            fur("M333 248Q355 241 378 248", 22)]


def bunny_slipper(colour="#fff7fb"):
    ears = [[fabric(moved(ellipse(0, 20, 7.5, 21), x, 160, turn=turn), colour),
             fill(moved(ellipse(0, 22, 3.6, 14), x, 160, turn=turn), lighter(PINK, 0.25))]
            for x, turn in ((345, 16), (360, -10))]
    return [_sole(PINK), ears, fabric(ellipse(352, 152, 26, 21), colour), bunny_face(352, 150, 22)]


def roller_skate(colour=ROSE):
    wheels = [glossy(box(x, 116, 15, 23, 6), MINT, width=EDGE) for x in (324, 366)]
    hooks = [line(f"M349 {y}L364 {y}", colour, 2.4) for y in range(172, 226, 9)]
    return [wire("M332 127L374 127", 4, LILAC), wheels,
            _leather(_boot(236), SNOW, fill(ellipse(352, 140, 30, 22), colour),
                     line("M340 190L334 240M373 190L378 240", SKY, 7)),
            hooks, _strap("M335 237Q356 229 377 237", colour, 9), pearl(353, 133, 7, YELLOW),
            star(353, 152, 7, YELLOW)]


def both(shoe):
    return lambda: pair(shoe())


# Each pair with the height of its top, by which its thumbnail is framed. She arrives in the first.
SHOES = ((figure.default_shoes, 222), (both(ballet_slipper), 246), (both(sneaker), 222),
         (both(rain_boot), 292), (both(sandal), 204), (both(glass_slipper), 204), (both(snow_boot), 262),
         (both(bunny_slipper), 204), (both(roller_skate), 242))
SOCKS = both(sock)

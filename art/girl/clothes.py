"""What she wears in close-up."""

from studio import (MINT, PINK, WHITE, YELLOW, blur, both_sides, clip, darker, ellipse, fill, flower, glossy,
                    heart, lighter, line, pearl, scallops, shadowed, symmetric, taper, without)

from .geometry import CENTRE, EARS, HEAD, SKIN_LINE


def cloth(outline, colour, *details, folds=(), width=2.5, fold_width=9):
    """Matt fabric, with soft creases along the open outlines in `folds`."""
    creases = [fill(taper(fold, fold_width), darker(colour, 0.3), opacity=0.35) for fold in folds]
    return glossy(outline, colour, details, creases, width=width, shine=0)


def polka_dots(left, bottom, right, top, step, radius):
    return [fill(ellipse(x + row % 2 * step / 2, y, radius), WHITE, opacity=0.5)
            for row, y in enumerate(range(bottom, top, step)) for x in range(left, right, step)]


def top(colour=PINK):
    """A dotted blouse with puffed sleeves and a round collar."""
    dots = polka_dots(140, -160, 620, 290, 44, 5)
    bodice = symmetric("M383 230C346 230 322 260 316 290C296 280 266 274 244 265C240 200 250 140 252 90"
                       "C254 0 246 -90 240 -170L383 -170", CENTRE)
    sleeve = "M250 268C196 266 160 210 160 146C160 122 168 108 178 100L256 90C270 150 268 220 250 268Z"
    cuff = "M176 110C200 96 232 92 258 98C263 90 261 80 256 75C228 69 196 74 173 88C169 95 171 104 176 110Z"
    rim = "M383 236C376 196 334 184 304 202C280 218 274 254 286 283"
    neckline = "L328 298C332 262 350 240 383 236Z"
    side = [cloth(sleeve, colour, dots, folds=("M190 104Q180 140 190 176", "M224 98Q222 130 230 160")),
            cloth(cuff, lighter(colour, 0.85)),
            shadowed([fill(scallops(rim, 9, 7) + neckline, WHITE, darker(colour, 0.15), 1.8),
                      cloth(rim + neckline, lighter(colour, 0.92), width=1.2)], 4, 3, 0.25)]
    return [cloth(bodice, colour, dots), both_sides(side, CENTRE),
            [pearl(CENTRE, y, 9) for y in (170, 120, 70, 20, -30, -80)], heart(CENTRE, 226, 16, YELLOW)]


def spa_wrap(colour=MINT):
    """A soft bathrobe with a shawl collar."""
    robe = symmetric("M383 200L322 296C290 284 256 278 232 264C192 242 182 200 176 150"
                     "C166 70 154 -40 146 -170L383 -170", CENTRE)
    under = "M326 312C334 262 372 226 440 170L400 110C330 160 276 220 280 282C290 300 308 310 326 312Z"
    over = ("M440 312C432 250 360 190 310 100C280 40 268 -60 266 -170L326 -170C330 -60 344 20 380 80"
            "C420 146 492 210 486 282C476 300 458 310 440 312Z")
    trim = lighter(colour, 0.88)
    return [cloth(robe, colour, polka_dots(140, -160, 630, 290, 22, 2),
                  folds=("M250 190C258 80 246 -60 240 -170", "M516 190C508 80 520 -60 526 -170")),
            shadowed(cloth(under, trim, folds=["M302 290C306 240 340 200 390 160"])),
            shadowed(cloth(over, trim, folds=["M464 290C456 220 380 160 340 80"])), flower(492, 150, 24)]


def towel_turban(colour="#ffb3d1"):
    """Her hair wrapped in a towel. The forehead stays bare up to y 730."""
    crown = ("M200 600C160 720 210 850 330 872C370 884 410 884 450 870"
             "C560 846 606 720 566 600L520 720L383 760L246 720Z")
    left = "M207 548C170 590 160 690 204 764C246 830 340 850 430 826L420 744C300 756 222 700 207 548Z"
    right = ("M559 548C596 590 608 690 566 760C520 832 420 846 338 812C322 790 326 760 346 742"
             "C460 750 546 704 559 548Z")
    knot = "M336 830C310 880 340 930 396 928C450 926 476 880 440 832C410 812 366 812 336 830Z"
    terry = polka_dots(160, 540, 620, 940, 16, 1.4)
    shadow = clip(HEAD,
                  blur(6, line("M207 548C222 700 300 746 383 741C466 746 546 704 559 548", SKIN_LINE, 16,
                                     opacity=0.45)))
    wraps = [cloth(knot, colour, terry, folds=("M360 830Q346 880 380 916", "M400 830Q426 870 414 914")),
             cloth(crown, darker(colour, 0.06), terry, folds=("M250 810Q310 862 400 862",)),
             cloth(left, colour, terry, line("M196 580C196 720 290 786 420 772", WHITE, 9, opacity=0.8),
                   folds=("M184 650C200 760 300 816 400 808",)),
             shadowed(cloth(right, colour, terry,
                            line("M570 580C570 716 470 778 330 768", WHITE, 9, opacity=0.8),
                            folds=("M584 650C570 750 470 816 356 798",)))]
    return [shadow, without(EARS, wraps), shadowed(flower(540, 764, 38, WHITE, 12))]

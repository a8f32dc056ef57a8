"""The girl at full length, in the dress-up's scene coordinates."""

from studio import (GOLD, LILAC, PINK, ROSE, WHITE, along, blur, both_sides, bow, clip, darker, ellipse, fill,
                    flower, glossy, glow, inner_shade, lighter, line, moved, pearl, place, scallops,
                    symmetric, taper, without)

from . import geometry, skin
from .clothes import cloth
from .geometry import SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE

CENTRE = 385
EYE_Y = 851
HEAD_SCALE = 0.33  # Five heads tall: with a smaller head she looks like a teenager.
EDGE = 1.3  # The width of outlines at this size.

NECK_SIDES = ((369, 769), (401, 769))
SHOULDERS = ((332, 750), (438, 750))
ARMPITS = ((339, 700), (431, 700))
WAIST = ((340, 620), (430, 620))
HIPS = ((325, 540), (445, 540))
WRISTS = ((270, 545), (500, 545))
KNEES = ((354, 350), (416, 350))
ANKLES = ((357, 192), (413, 192))
FLOOR_Y = 134

_SHOULDER = "M385 790L369 790C370 781 371 774 368 768C364 760 350 760 338 755"
_ARM = ("C326 750 321 738 317 722C311 698 304 672 295 646C283 618 273 580 262 550"
        "C256 541 249 533 245 524L236 505C234 499 240 497 243 502L249 514L242 493C241 486 248 485 250 491"
        "L256 509L252 489C252 482 259 482 260 488L265 509L264 496C265 490 271 491 271 496L274 519"
        "C277 517 279 512 282 508C286 504 290 507 289 512C287 524 284 533 280 544"
        "C292 572 311 604 321 636C328 658 334 680 340 700")
_FLANK = "C341 672 343 646 341 620C338 594 327 570 326 540"
_LEG = ("C323 480 330 410 334 362C335 344 332 326 332 302C333 264 344 226 345 194C345 178 338 164 335 152"
        "C333 141 342 137 353 137C364 137 371 141 371 151C371 166 368 178 369 194C370 230 377 268 376 304"
        "C375 326 373 340 375 358C379 402 383 450 383 496L385 498")
BODY = symmetric(_SHOULDER + _ARM + _FLANK + _LEG, CENTRE)
LEFT_ARM = f"M338 755{_ARM}Z"

# Starting points for clothes: a fitted bodice down to the waist, and a shoe that covers the left foot.
BODICE = symmetric("M385 742C372 742 362 750 358 762L340 757C342 736 341 716 338 700C339 672 341 646 339 616"
                   "L385 614", CENTRE)
LEFT_SHOE = ("M342 182C337 170 331 160 331 149C331 137 342 133 353 133C365 133 374 138 374 150"
             "C374 162 373 172 371 182C369 168 364 160 355 160C347 160 343 168 342 182Z")


def from_close_up(drawing):
    """Any close-up layer (eyes, lips, hair, earrings, a necklace), put in its place on the figure."""
    return place(drawing, CENTRE, EYE_Y, HEAD_SCALE, pivot=(geometry.CENTRE, geometry.EYES[0][1]))


def _outline_from_close_up(outline):
    return moved(moved(outline, -geometry.CENTRE, -geometry.EYES[0][1]), CENTRE, EYE_Y, HEAD_SCALE)


def fabric(outline, colour, *details, folds=()):
    return cloth(outline, colour, details, folds=folds, width=EDGE, fold_width=5)


def _bare_skin():
    head = _outline_from_close_up(geometry.HEAD)
    side = [glow(354, 352, 17, 20, "#fb9f94", 0.35), glow(352, 290, 10, 55, SKIN_LIGHT, 0.8),
            glow(260, 505, 24, 26, "#fb9f94", 0.3),
            fill(taper("M346 343Q354 338 363 343", 1.4), SKIN_LINE, opacity=0.5),
            line("M341 139L342 145M347 137L347 145M353 137L353 145M360 138L360 147", SKIN_LINE, 0.9)]
    return without([head], fill(BODY, SKIN), inner_shade(BODY, SKIN_SHADE, -3, 1, 3.5, 0.9),
                   clip(BODY, both_sides(side, CENTRE), blur(2.5, fill(moved(head, 1, -8), SKIN_SHADE))),
                   line(BODY, SKIN_LINE, EDGE))


def _vest_and_shorts():
    shorts = symmetric("M385 600L336 598C330 578 325 560 324 540C323 512 324 490 325 466Q354 458 382 464"
                       "L385 492", CENTRE)
    vest = symmetric("M385 738C370 738 360 748 357 761L345 758C347 734 345 714 339 700"
                     "C340 672 342 646 340 620C338 604 334 592 331 580Q360 572 385 572", CENTRE)
    return [fabric(shorts, lighter(LILAC, 0.3)), fabric(vest, "#fff4f9"), bow(CENTRE, 730, 8)]


def body():
    """Bald, in a vest and shorts, with transparent eye openings."""
    return [_bare_skin(), _vest_and_shorts(), from_close_up(skin.head())]


def default_dress(colour=PINK):
    hem = "M272 432C320 400 450 400 498 432"
    skirt = ("M340 622C306 580 286 500 272 432" + scallops(hem, 9, -7).replace("M", "L")
             + "C484 500 464 580 430 622Z")
    petticoat = scallops("M270 422C320 384 450 384 500 422", 16, -7) + "L470 480L300 480Z"
    pleats = [f"M{385 + 13 * i} 612Q{385 + 27 * i} 530 {385 + 31 * i} 406" for i in (-3, -2, -1, 1, 2, 3)]
    daisies = [flower(x, y + 30, 9, WHITE, x) for x, y in along(hem, 7, 0.08, 0.92)]
    sleeve = "M343 758C316 764 294 736 305 712C312 700 328 696 340 698C346 716 347 740 343 758Z"
    side = [fabric(sleeve, colour, folds=("M318 704Q316 720 322 734",)),
            fabric("M305 715Q320 702 340 703L339 694Q318 693 304 706Z", WHITE),
            fabric("M385 742C380 724 358 724 352 740C349 748 350 755 352 761L360 764"
                   "C363 751 372 743 385 742Z", WHITE)]
    return [fabric(petticoat, WHITE), fabric(skirt, colour, daisies, folds=pleats), fabric(BODICE, colour),
            both_sides(side, CENTRE), [pearl(CENTRE, y, 3.4) for y in (712, 688, 664)],
            fabric(symmetric("M385 629L339 633L337 613L385 608", CENTRE), lighter(colour, 0.85)),
            bow(CENTRE, 619, 25, ROSE)]


def default_shoes(colour=ROSE):
    """Strapped shoes over frilly socks."""
    sock = "M342 216L372 216C370 200 370 186 372 156L336 156C342 176 345 192 342 216Z"
    frill = scallops("M339 212Q357 206 375 212", 5, -3.5) + "L373 222Q357 218 341 222Z"
    return both_sides([fabric(sock, WHITE), fabric(frill, lighter(colour, 0.85)),
                       fill(ellipse(352.5, 141, 22, 10), darker(colour, 0.5)),
                       glossy(LEFT_SHOE, colour, glow(345, 149, 9, 6, WHITE, 0.8), width=EDGE, shine=0),
                       glossy(taper("M341 176Q356 182 372 176", 6, (1, 1)), colour, width=1, shine=0),
                       pearl(343, 177, 3.4, GOLD)], CENTRE)

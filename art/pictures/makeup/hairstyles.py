"""The nine hairstyles. Each is a function of the hair's colour, and draws in close-up scene coordinates."""

import random
from typing import Callable, NamedTuple

import girl
from girl import CENTRE
from girl.hair import hairstyle, lock, mass, swept_fringe, tress
from studio import (BLUE, MINT, PINK, RED, ROSE, TEAL, WHITE, YELLOW, along, both_sides, bow, darker, flower,
                    mirror, mix, place, star, symmetric)

from .hairdressing import (ROOT_TO_TIP, braid, bun, centre_parting, curl, full_fringe, raised, ringlet,
                           side_fringe, swept_up, tendrils, tuft)
from .ornaments import flower_crown, headband, pearl_string, scrunchie, starfish, tiara


def ponytail(colour):
    shade = darker(colour, 0.08)
    tail = [lock("M320 800C230 860 160 760 176 620C190 500 230 420 196 330C188 306 196 280 214 266", 100,
                 shade, (0.6,), ROOT_TO_TIP),
            lock("M326 810C290 960 110 920 104 740C100 620 140 540 116 450C108 420 94 404 76 398", 84, shade,
                 (0.2, 0.6), ROOT_TO_TIP),
            lock("M320 806C270 920 130 870 138 710C144 590 190 500 164 400C150 350 120 310 140 250", 88,
                 colour, (0.2, 0.66), ROOT_TO_TIP),
            lock("M316 800C260 870 170 820 168 700C166 620 150 570 128 540", 52, colour, (0.3,), ROOT_TO_TIP)]
    return [hairstyle(tail, (), [swept_up(colour), side_fringe(colour)]),
            raised(bow(306, 826, 80, BLUE, 20), colour)]


def braids(colour):
    plait = [tuft(236, 176, 96, colour, -4), braid("M222 520C196 420 240 330 236 190", 104, 70, colour),
             raised(bow(236, 170, 46, TEAL, -6), colour)]
    daisies = [flower(222, 716, 30, WHITE), flower(200, 672, 21, YELLOW, 20)]
    return [hairstyle((), both_sides(plait, CENTRE), centre_parting(colour)),
            raised(daisies, colour)]


def twin_buns(colour):
    tie = scrunchie("M190 738Q222 796 290 812", MINT)
    clips = [star(240, 706, 22, YELLOW, 15), star(526, 706, 22, YELLOW, -15)]
    return [hairstyle(both_sides(bun(212, 824, 88, colour, 36), CENTRE), (),
                      [tendrils(colour), centre_parting(colour)]),
            raised([both_sides(tie, CENTRE), clips], colour)]


def bob(colour):
    back = mass(symmetric("M383 800C200 800 150 560 170 420C190 330 280 318 383 318", CENTRE), colour)
    side = [tress("M250 770C150 710 130 560 136 470C142 370 190 316 280 312",
                  "M270 740C200 640 190 420 280 312", darker(colour, 0.1), (0.55,)),
            tress("M220 680C150 560 150 330 322 316", "M250 640C220 520 230 390 322 316", colour, (0.62,)),
            tress("M214 560C190 440 230 346 340 330", "M260 540C250 440 280 380 340 330", colour, (0.55,), 4)]
    return [hairstyle(back, both_sides(side, CENTRE), full_fringe(colour)),
            raised(headband(RED), colour), raised(bow(270, 786, 66, RED, 28), colour)]


def curls(colour):
    chance = random.Random(5)

    def row(half, count, radius, shade):
        """Curls along the left half of an outline, and along its reflection."""
        one = curl(darker(colour, shade))
        return [place(one, CENTRE + side * (x - CENTRE) + chance.uniform(-7, 7), y + chance.uniform(-7, 7),
                      radius / 50 * chance.uniform(0.86, 1.12), chance.uniform(0, 360))
                for x, y in along(half, count) for side in (1, -1)]

    outer = "M262 340C160 340 122 470 134 600C140 760 230 852 356 856"
    cloud = [mass(symmetric(outer, CENTRE), colour), row("M310 340C260 370 230 420 220 460", 4, 34, 0.35),
             row(outer, 15, 40, 0.14),
             row("M236 390C168 410 164 510 172 600C178 730 250 812 358 816", 12, 37, 0)]
    scalp = mass(symmetric("M383 800C250 800 186 720 196 590C230 680 290 730 383 730", CENTRE), colour)
    crown = [scalp, row("M182 610C192 710 270 780 360 784", 7, 36, 0.05)]
    hairline = row("M194 586C204 670 270 724 358 730", 7, 30, 0)
    return [hairstyle(cloud, (), [crown, raised(headband(YELLOW), colour), raised(hairline, colour)]),
            raised([flower(250, 782, 34, WHITE, 30), flower(204, 734, 50, ROSE)], colour)]


def pigtails(colour):
    bunch = [ringlet("M184 600C176 520 196 420 200 330", 84, darker(colour, 0.2)),
             ringlet("M150 720C116 620 124 480 136 390", 104, colour),
             raised([tress("M236 764C210 870 60 830 92 660", "M230 736C170 760 130 730 92 660", colour),
                     tress("M232 760C180 820 104 760 142 650", "M226 730C190 730 160 700 142 650", colour,
                           strands=4)], colour)]
    return [hairstyle(both_sides(bunch, CENTRE), (), full_fringe(colour)),
            raised(both_sides(bow(212, 756, 62, PINK, 44), CENTRE), colour)]


def princess_bun(colour):
    wings = raised([tress("M383 770C300 800 176 740 186 620C188 590 196 566 208 540",
                          "M383 736C340 700 250 710 226 630C218 600 212 570 208 540", colour),
                    tress("M383 760C320 770 240 730 222 630", "M383 730C350 680 270 690 222 630", colour,
                          strands=5)], colour)
    return [hairstyle(bun(CENTRE, 870, 108, colour), (),
                      [swept_up(colour), tendrils(colour), both_sides(wings, CENTRE)]),
            raised(tiara(790), colour)]


def mermaid_waves(colour):
    streak = mix(colour, "#b48cff", 0.9)
    back = mass(symmetric("M383 800C240 800 170 700 170 560C130 400 130 260 200 220L383 220", CENTRE), colour)
    behind = [lock("M230 750C140 670 176 590 140 510C104 430 150 380 122 310C104 260 130 220 104 180", 72,
                   darker(colour, 0.15), (0.3, 0.62)),
              lock("M270 460C304 400 290 330 312 250", 70, darker(colour, 0.4), ())]
    forward = [lock("M206 640C200 540 146 490 170 410C190 340 136 290 158 210C172 160 176 130 146 96", 66,
                    streak, (0.36, 0.68)),
               lock("M244 480C240 410 290 370 270 300C252 240 296 190 274 130C268 110 274 90 290 80", 56,
                    darker(streak, 0.1), (0.3, 0.66)),
               lock("M222 540C180 450 244 400 214 320C186 240 246 190 216 120C200 80 210 50 236 30", 76,
                    colour, (0.24, 0.52, 0.78))]
    jewels = [pearl_string("M226 730C300 800 480 810 572 690", 21), starfish(226, 730, 56, 14)]
    return [hairstyle([back, both_sides(behind, CENTRE)], both_sides(forward, CENTRE),
                      mirror(swept_fringe(colour), CENTRE)), raised(jewels, colour)]


def side_braid(colour):
    spine = "M226 500C200 400 250 320 256 240C260 200 256 170 250 140"
    gathered = tress("M190 680C140 600 150 480 190 420", "M260 640C270 560 270 480 250 420", colour, (0.5,))
    blossoms = [flower(x, y, 14, WHITE, y) for x, y in along(spine, 4, 0.28, 0.84)]
    plait = [gathered, tuft(248, 126, 104, colour, -8), braid(spine, 150, 80, colour),
             raised(blossoms, colour), raised(bow(248, 120, 44, PINK, -10), colour)]
    return [hairstyle((), plait, swept_fringe(colour)), raised(flower_crown(), colour)]


class Style(NamedTuple):
    draw: Callable
    colour: str
    focus: tuple = (CENTRE, 550)  # What its thumbnails are centred on.


DEFAULT = Style(girl.default_hair, girl.HAIR_COLOUR)
STYLES = (
    Style(ponytail, "#fbcf62", (340, 590)),
    Style(braids, "#dd6a2e", (CENTRE, 470)),
    Style(twin_buns, "#f98fc0", (CENTRE, 590)),
    Style(bob, "#3d3560"),
    Style(curls, "#84492c", (CENTRE, 570)),
    Style(pigtails, "#cf8b42"),
    Style(princess_bun, "#9a3f2e", (CENTRE, 640)),
    Style(mermaid_waves, "#3fc6cc", (CENTRE, 470)),
    Style(side_braid, "#b692ee", (CENTRE, 470)),
)


def worn(style):
    """The style with brows to match."""
    return [girl.brows(colour=mix(style.colour, girl.HAIR_COLOUR, 0.4)), style.draw(style.colour)]

"""Her bald head and her shoulders."""

from studio import (WHITE, blur, both_sides, clip, ellipse, fill, glow, inner_shade, line, linear, moved,
                    taper, without)

from .clothes import top
from .geometry import (BLUSH_COLOUR, BUST, CENTRE, CHEEKS, EYE_OPENINGS, HEAD, LEFT_EAR, LOWER_LID, SKIN,
                       SKIN_LIGHT, SKIN_LINE, SKIN_SHADE)

FRECKLES = ((300, 489, 1.9), (284, 482, 1.6), (314, 480, 1.5), (270, 491, 1.4), (298, 473, 1.3))


def _ear():
    return [fill(LEFT_EAR, linear(SKIN, "#fcc4ac"), SKIN_LINE), glow(199, 520, 17, 27, "#ec927f", 0.75),
            fill(taper("M207 536C196 554 181 548 184 526Q186 514 192 506", 4.5), SKIN_LINE, opacity=0.75),
            fill(taper("M206 526Q193 520 203 502", 3.5), SKIN_LINE, opacity=0.6)]


def _nose():
    return [glow(396, 506, 14, 34, SKIN_SHADE, 0.3), glow(380, 520, 11, 40, SKIN_LIGHT, 0.8),
            glow(383, 487, 30, 22, "#fb9f94", 0.6), glow(385, 472, 22, 8, SKIN_SHADE, 0.7),
            fill(taper("M370 479Q383 469 396 479", 3.2), SKIN_LINE, opacity=0.85),
            both_sides(fill(taper("M364 488Q360 478 371 477", 2.6), SKIN_LINE, opacity=0.6), CENTRE),
            glow(379, 494, 10, 7, WHITE, 0.9)]


def complexion():
    """The skin of the head, with no edge and no eyes: what eyelids are cut from."""
    side = [glow(*CHEEKS[0], 66, 50, BLUSH_COLOUR, 0.4), glow(300, 584, 66, 44, SKIN_SHADE, 0.45),
            glow(258, 486, 16, 10, WHITE, 0.5)]
    light = [glow(360, 690, 150, 95, SKIN_LIGHT, 0.9), glow(378, 358, 44, 20, SKIN_LIGHT, 0.7)]
    return [fill(HEAD, SKIN), inner_shade(HEAD, SKIN_SHADE, -7, 7, 15, 0.8),
            clip(HEAD, light, both_sides(side, CENTRE))]


def head():
    """The bald head. The eye openings are transparent: whites and eyeballs go under it."""
    side = [fill(taper("M338 580C326 606 286 614 262 592", 2.6), SKIN_LINE, opacity=0.55),
            [fill(ellipse(*freckle), SKIN_LINE, opacity=0.4) for freckle in FRECKLES]]
    rim = fill(taper(LOWER_LID, 3.6, (1, 1, 0.6, 0.3)), "#b06a58")
    return [both_sides(_ear(), CENTRE),
            without(EYE_OPENINGS, complexion(), both_sides(side, CENTRE)),
            both_sides(rim, CENTRE), line(HEAD, SKIN_LINE), _nose()]


def _bust():
    arm = fill(taper("M262 130C258 40 252 -60 250 -170", 4, (0, 1, 1)), SKIN_LINE)
    return without([HEAD], fill(BUST, SKIN), glow(370, 230, 120, 50, SKIN_LIGHT, 0.7),
                   inner_shade(BUST, SKIN_SHADE, -6, 0, 10, 0.8),
                   clip(BUST, blur(7, fill(moved(HEAD, 4, -26), SKIN_SHADE))),
                   both_sides(arm, CENTRE), line(BUST, SKIN_LINE))


def body(clothes=top):
    """Her bald head and her shoulders, dressed by a function such as `top` or `spa_wrap`."""
    return [_bust(), clothes(), head()]


def blush(colour=BLUSH_COLOUR, strength=0.55):
    return clip(HEAD, both_sides(glow(*CHEEKS[0], 58, 42, colour, strength), CENTRE))

"""How cosmetics are shown on their thumbnails."""

import girl
from studio import blur, box, clip, fill, glow, lighter, line, linear, place, sparkle

from . import cosmetics
from .props import lipstick_tube

_LEFT_OF_FACE = box(180, 470, 203, 200)


def _skin():
    return [fill(_LEFT_OF_FACE, linear(girl.SKIN_LIGHT, girl.SKIN)),
            glow(298, 574, 70, 52, girl.SKIN_SHADE, 0.5)]


def eye(colour=girl.EYE_COLOUR, lashes=girl.lashes):
    """Her left eye alone."""
    return [clip(girl.LEFT_EYE, girl.eye_whites(), girl.eyeballs(colour)),
            line(girl.LEFT_EYE, girl.SKIN_LINE, 2),
            clip(_LEFT_OF_FACE, lashes())]


def eye_sample(colour=girl.EYE_COLOUR, lashes=girl.lashes):
    return [_skin(), eye(colour, lashes)]


def eyeshadow_sample(colour):
    """Her left eye shut, which shows the most of an eyeshadow."""
    lid = "M346 540C346 620 250 620 236 560C262 510 326 510 346 540Z"
    paint = linear(lighter(colour, 0.25), colour)
    return [_skin(), blur(3.5, fill(lid, paint)), glow(300, 570, 28, 18, lighter(colour, 0.7), 0.8),
            [sparkle(*speck) for speck in ((272, 574, 9), (318, 560, 6), (300, 586, 4))],
            cosmetics.shut_lashes(), girl.brows()]


def lipstick_sample(colour):
    return [place(lipstick_tube(colour), -46, -38, 0.68, -72),
            place(cosmetics.lipstick(colour), 0, 24, 1.08, pivot=girl.MOUTH)]

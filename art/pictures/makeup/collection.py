"""The hairstyles and cosmetics as pictures: in close-up, at full length and on thumbnails.

Items count from 1, but the game numbers some of their files from 0 and some from 2.
"""

from functools import partial
from typing import NamedTuple

import girl
from pictures.wardrobe import tiles as wardrobe_tiles
from studio import picture

from . import cosmetics, hairstyles
from .props import compact
from .samples import eye_sample, eyeshadow_sample, lipstick_sample
from .sitter import portrait
from .tiles import thumbnail


class Layer(NamedTuple):
    """One of her sprites: the pattern of its files' names, where the game places it, and its size."""
    pattern: str
    at: tuple
    size: tuple
    is_full_length: bool = False

    def recipe(self, draw):
        drawing = (lambda: girl.figure.from_close_up(draw())) if self.is_full_length else draw
        return picture(drawing, self.size, self.at)

    def file(self, number, draw):
        return self.pattern.format(number), self.recipe(draw)


HAIR = Layer("MakeUp_Use_Hair_{}.png", (378, 447), (660, 1080))
EYES = Layer("MakeUp_Use_EyeBall_{}.png", (382, 553), (248, 82))
BLUSH = Layer("MakeUp_Use_Blus_{}.png", (387, 469), (364, 100))
LASHES = Layer("MakeUp_Use_EyeLash_{}.png", (384, 568), (356, 144))
SHADOW = Layer("MakeUp_Use_EyeShadow_{}.png", (384, 573), (328, 110))
LIPS = Layer("MakeUp_Use_Lips_{}.png", (379, 422), (120, 86))

_small = partial(Layer, is_full_length=True)
SMALL_HAIR = _small("DressUp_UseHair_{}.png", (387, 814), (222, 360))
SMALL_EYES = _small("DressUp_UseEyeBall_{}.png", (385, 851), (84, 30))
SMALL_BLUSH = _small("DressUp_UseBlus_{}.png", (385, 822), (120, 38))
SMALL_LASHES = _small("DressUp_UseEyeLash_{}.png", (385, 854), (120, 50))
SMALL_SHADOW = _small("DressUp_UseEyeShadow_{}.png", (386, 856), (112, 42))
SMALL_LIPS = _small("DressUp_UseLipStick_{}.png", (385, 816), (42, 44))


def _hair(number, style):
    draw = partial(hairstyles.worn, style)
    wearer = partial(portrait, draw)
    yield HAIR.file(number, draw)
    yield SMALL_HAIR.file(number, draw)
    # The makeup shows these at 1, 0.85 or 0.8 of their height, so they are squashed to suit all three.
    yield f"MakeUp_Thumb_Hair_{number}.png", thumbnail(wearer, style.focus, 0.195, (136, 178), squash=0.92)
    yield f"DressUp_Thumb_Hair_{number}.png", wardrobe_tiles.thumbnail(wearer, style.focus, 0.17)


def _eyes(number, colour):
    draw = partial(girl.eyeballs, colour)
    yield EYES.file(number, draw)
    yield SMALL_EYES.file(number, draw)
    yield f"MakeUp_Thumb_EyeBall_{number - 1}.png", thumbnail(partial(eye_sample, colour), (290, 558), 0.92)


def _blush(number, colour):
    draw = partial(cosmetics.blush, colour)
    yield BLUSH.file(number, draw)
    yield SMALL_BLUSH.file(number + 1, draw)
    yield f"MakeUp_Thumb_Blus_{number}.png", thumbnail(partial(compact, colour), (0, 62), 0.8, (132, 156))


def _lashes(number, left_eye):
    draw = partial(cosmetics.lashes, left_eye)
    yield LASHES.file(number + 1, draw)
    yield SMALL_LASHES.file(number + 1, draw)
    yield f"MakeUp_Thumb_EyeLash_{number}.png", thumbnail(partial(eye_sample, lashes=draw), (281, 566), 0.76)


def _eyeshadow(number, colour):
    draw = partial(cosmetics.eyeshadow, colour)
    yield SHADOW.file(number, draw)
    yield SMALL_SHADOW.file(number + 1, draw)
    sample = partial(eyeshadow_sample, colour)
    yield f"MakeUp_Thumb_EyeShadow_{number}.png", thumbnail(sample, (292, 570), 0.78)


def _lips(number, colour):
    draw = partial(cosmetics.lipstick, colour)
    yield LIPS.file(number + 1, draw)
    yield SMALL_LIPS.file(number + 1, draw)
    yield f"MakeUp_Thumb_Lips_{number}.png", thumbnail(partial(lipstick_sample, colour), (0, 0), 1)


def _defaults():
    hair = partial(hairstyles.worn, hairstyles.DEFAULT)
    for layer, draw in ((HAIR, hair), (SMALL_HAIR, hair), (EYES, girl.eyeballs), (SMALL_EYES, girl.eyeballs),
                        (LASHES, girl.lashes), (SMALL_LASHES, girl.lashes), (LIPS, girl.lips)):
        yield layer.file(0, draw)
    yield "Default-lips.png", SMALL_LIPS.recipe(girl.lips)
    # The dress-up builds these two sprites from pictures that it keeps hidden.
    yield SMALL_BLUSH.file(1, girl.blush)
    yield SMALL_SHADOW.file(1, partial(girl.eyeshadow, girl.SKIN_SHADE))


def recipes():
    ranges = ((_hair, hairstyles.STYLES), (_eyes, cosmetics.EYE_COLOURS), (_blush, cosmetics.BLUSHES),
              (_lashes, cosmetics.LASHES), (_eyeshadow, cosmetics.EYESHADOWS), (_lips, cosmetics.LIPSTICKS))
    made = dict(_defaults())
    for pictures_of, items in ranges:
        for number, item in enumerate(items, 1):
            made.update(pictures_of(number, item))
    return made

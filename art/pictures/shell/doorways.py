"""The five activity icons: the salon's four windows and its shop front, each with its activity inside."""

import girl
from pictures.makeup import cosmetics, hairstyles, props
from pictures.salon import cutters, styling
from pictures.spa import patches, skin
from pictures.treatment import blemishes, tools
from pictures.wardrobe import collection, dresses
from studio import (BLUE, LILAC, MINT, ORANGE, PINK, PURPLE, RED, ROSE, SKY, WHITE, YELLOW, box, bubble, clip,
                    darker, fill, inner_shade, lighter, line, place, radial, shadowed, silhouette, sparkle)

from .parts import GILT, GILT_EDGE, arch, centred, sunburst
from .title import needle_cap

# Where the game places each, and its size. No two boxes overlap.
WINDOWS = {
    "hair_salon": ((304, 778), (166, 232)),
    "spa": ((474, 775), (166, 226)),
    "treatment": ((288, 511), (188, 232)),
    "makeup": ((481, 511), (188, 232)),
}
SHOP_FRONT_SIZE = (300, 280)


def _glazed(outline, colour, inside, in_front=()):
    return [fill(outline, radial(lighter(colour, 0.8), colour, radius=0.7)),
            clip(outline, sunburst(0, 0, 170, 12, 0.6), inside),
            inner_shade(outline, darker(colour), 2, -4, 3, 0.6),
            line(outline, GILT_EDGE, 13), line(outline, GILT, 9.5), line(outline, WHITE, 2, opacity=0.7),
            in_front]


def _sticker(tool, x, y, scale, turn):
    """A tool with a white edge, which lifts it off the girl behind it."""
    drawing = place(tool, x, y, scale, turn)
    edge = [place(silhouette(drawing, WHITE), u, v) for u in (-1.8, 1.8) for v in (-1.8, 1.8)]
    return shadowed([edge, drawing], 2, 1.5)


def _portrait(drawing, y, scale):
    return place(drawing, 0, y, scale, pivot=(girl.CENTRE, girl.EYES[0][1]))


def _hair_salon():
    customer = girl.close_up("happy", hair=lambda: hairstyles.pigtails(girl.HAIR_COLOUR))
    return (ORANGE, _portrait(customer, 22, 0.26),
            [_sticker(cutters.scissors(), -42, -97, 0.42, 6), _sticker(styling.comb(), 48, -98, 0.4, -12)])


def _spa():
    slices = [place(patches.cucumber(x), x, y, 0.95) for x, y in girl.EYES]
    pampered = [girl.close_up(lids="shut", hair=list, clothes=girl.spa_wrap), skin.face_mask("#b4efc8"),
                girl.towel_turban(), slices]
    bubbles = ((-56, -52, 16), (-40, -76, 10), (56, -44, 12), (50, -72, 17), (-62, -22, 7))
    return SKY, _portrait(pampered, -6, 0.29), [bubble(*spot, BLUE) for spot in bubbles]


def _treatment():
    spots = [place(blemishes.pimple(), x, y, 1.7) for x, y in ((270, 462), (306, 420), (400, 668))]
    patient = [girl.close_up("sad"), spots, place(tools.plaster(), 488, 456, 1.1, 25)]
    return (MINT, _portrait(patient, 8, 0.32),
            [_sticker(tools.ice_pack(), -54, -98, 0.45, 6),
             _sticker([tools.injector(), needle_cap()], 68, -8, 0.46, -8)])


def _makeup():
    def made_up():
        return [cosmetics.eyeshadow(PURPLE), girl.lashes(30, 6), girl.blush(ROSE), cosmetics.lipstick(RED),
                hairstyles.princess_bun(girl.HAIR_COLOUR)]

    return (LILAC, _portrait(girl.close_up(hair=made_up), -4, 0.3),
            [_sticker(props.lipstick_tube(RED), -56, -98, 0.6, 6),
             _sticker(props.powder_brush(), 48, -100, 0.52, -10)])


def _shop_front():
    def gown(dress, x, y, scale):
        return shadowed(place(collection.on_hanger(dress), x, y, scale, pivot=(girl.figure.CENTRE, 800)))

    inside = [line("M-150 88L150 88", GILT_EDGE, 4), gown(dresses.sundress, -92, 84, 0.36),
              gown(dresses.rainbow_frock, 92, 84, 0.33), gown(dresses.ball_gown, 0, 88, 0.36),
              sparkle(-104, -100, 14), sparkle(108, -96, 16, YELLOW)]
    return _glazed(box(-142, -132, 284, 264, 22), PINK, inside)


def _window(scene, size):
    width, height = size
    return centred(lambda: _glazed(arch(0, 8 - height / 2, width - 15, height - 16), *scene()), size)


def recipes():
    scenes = {"hair_salon": _hair_salon, "spa": _spa, "treatment": _treatment, "makeup": _makeup}
    return {"levelscreen_dressup.png": centred(_shop_front, SHOP_FRONT_SIZE),
            **{f"levelscreen_{name}.png": _window(scenes[name], size) for name, (_, size) in WINDOWS.items()}}

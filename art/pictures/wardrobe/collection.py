"""The girl and everything she can wear, cut out around the points where the two screens place them."""

from functools import partial

import girl
from girl import figure
from pictures.makeup import tiles as makeup_tiles
from studio import PURPLE, SHADOW, both_sides, glossy, glow, mix, picture, place, shadowed, symmetric, without

from .dresses import DRESSES, everyday
from .earrings import EARRINGS, stud
from .necklaces import NECKLACES
from .shoes import SHOES, SOCKS
from .tiles import thumbnail
from .trinkets import wire

HANGER_TOP = 800


def on_hanger(dress):
    hanger = "M385 772L385 780C400 784 398 800 385 800Q376 800 375 792M385 772L340 752L430 752Z"
    return [wire(hanger, 6), dress().hung()]


def on_feet(shoes):
    """Open shoes make no sense without the feet in them."""
    return [figure.body(), shoes()]


def on_stand(necklace):
    velvet = mix(PURPLE, SHADOW, 0.25)
    stand = symmetric("M383 350Q350 350 338 342C340 300 330 286 274 268C262 200 310 130 344 100L383 100",
                      girl.CENTRE)
    return [glossy(stand, velvet, shine=0), shadowed(necklace())]


def side_by_side(earring):
    return both_sides(place(earring(), -40, 38))


def _worn_earrings(earring):
    return shadowed(both_sides(place(earring(), *girl.EAR_LOBES[0]), girl.CENTRE))


def _worn_necklace(necklace):
    return without([girl.HEAD], shadowed(necklace(), opacity=0.45))


def _body():
    return {
        # Her brows come with each hairstyle, to match it.
        "character_body.png": picture(figure.body, (312, 836), (386, 513)),
        "Dress_Up_Eye_White_Part.png": picture(figure.from_close_up(girl.eye_whites()), (96, 40), (385, 848)),
        "character_shadow.png": picture(glow(388, 137, 100, 22, SHADOW, 0.42), (264, 52), (358, 140)),
    }


def _dresses():
    def worn(dress):
        return picture(lambda: dress().worn(), (460, 760), (371, 452))

    yield "DressUp_use_dress_main_0.png", worn(everyday)
    for number, (dress, bottom) in enumerate(DRESSES, 1):
        yield f"DressUp_use_dress_main_{number}.png", worn(dress)
        scale = 118 / (HANGER_TOP - bottom)
        widened = (max(scale, 0.245), scale)  # A long gown would otherwise be a sliver.
        yield f"DressUp_Thumb_Dress_{number}.png", thumbnail(
            partial(on_hanger, dress), (figure.CENTRE, (HANGER_TOP + bottom) / 2), widened)


def _shoes():
    worn = partial(picture, size=(170, 280), at=(404, 156))
    yield "Dress_Shoes_Use_0.png", worn(SOCKS)
    for number, (shoes, top) in enumerate(SHOES, 1):
        yield f"Dress_Shoes_Use_{number}.png", worn(shoes)
        scale = min(0.86, 104 / (top - 120))
        yield f"DressUp_Thumb_Shoes_{number}.png", thumbnail(
            partial(on_feet, shoes), (figure.CENTRE, 120 + 51 / scale), scale)


def _necklaces():
    for number, necklace in enumerate(NECKLACES, 1):
        worn = _worn_necklace(necklace)
        yield f"MakeUp_Use_NeckLase_{number - 1}.png", picture(worn, (200, 290), (384, 183))
        yield f"DressUp_UseNacklase_{number}.png", picture(figure.from_close_up(worn), (68, 112), (385, 764))
        yield f"DressUp_Thumb_Nacklase_{number}.png", thumbnail(on_stand(necklace), (girl.CENTRE, 232), 0.58)


def _earrings():
    full_length = partial(picture, size=(156, 48), at=(384, 814))
    yield "DressUp_UseEaring_0.png", full_length(figure.from_close_up(_worn_earrings(stud)))
    for number, earring in enumerate(EARRINGS, 1):
        worn, shown = _worn_earrings(earring), side_by_side(earring)
        yield f"MakeUp_Use_Earing_{number}.png", picture(worn, (464, 190), (382, 411))
        yield f"DressUp_UseEaring_{number}.png", full_length(figure.from_close_up(worn))
        yield f"MakeUp_Thumb_Earing_{number}.png", makeup_tiles.thumbnail(shown, (0, 0), 0.72)
        yield f"DressUp_Thumb_earing_{number}.png", thumbnail(shown, (0, 0), 0.72)


def recipes():
    return _body() | dict([*_dresses(), *_shoes(), *_necklaces(), *_earrings()])

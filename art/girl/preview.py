"""Views of the girl for the contact sheet; none of them is an asset."""

from functools import partial

from studio import picture

from .clothes import spa_wrap, towel_turban
from .geometry import MOODS
from .poses import close_up, full_length


def recipes():
    faces = {mood: partial(close_up, mood) for mood in MOODS[1:]}
    faces |= {lids: partial(close_up, lids=lids) for lids in ("half", "shut")}
    faces |= {"bald": partial(close_up, hair=list),
              "spa": partial(close_up, hair=towel_turban, clothes=spa_wrap)}
    return {
        "close-up.png": picture(close_up, (620, 860), (383, 440)),
        "full length.png": picture(full_length, (340, 860), (385, 540)),
        "vest and shorts.png": picture(partial(full_length, dress=list, shoes=list), (340, 860), (385, 540)),
        **{f"{name}.png": picture(face, (360, 520), (383, 530), 0.64) for name, face in faces.items()},
    }

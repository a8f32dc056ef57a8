"""Her layers put together, for pictures that show her whole."""

from . import figure
from .clothes import top
from .eyes import brows, eye_whites, eyeballs, lashes, shut_eyes
from .hair import default_hair
from .mouth import lips
from .skin import body


def _features(mood, lids):
    return [lashes(), lids != "open" and shut_eyes(half=lids == "half"), brows(mood), lips(mood)]


def close_up(mood="normal", lids="open", hair=default_hair, clothes=top):
    """`lids` is "open", "half" or "shut"; `hair` and `clothes` are functions that draw them."""
    return [eye_whites(), eyeballs(), body(clothes), _features(mood, lids), hair()]


def full_length(mood="normal", hair=default_hair, dress=figure.default_dress, shoes=figure.default_shoes):
    return [figure.from_close_up([eye_whites(), eyeballs()]), figure.body(), shoes(), dress(),
            figure.from_close_up([_features(mood, "open"), hair()])]

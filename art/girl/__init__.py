"""The girl, in layers. All are drawn in close-up scene coordinates, except those of `figure`.

Back to front: eye_whites, eyeballs, body, blush, eyeshadow, lashes or shut_eyes, brows, lips, hair.
"""

from . import figure, hair
from .clothes import spa_wrap, top, towel_turban
from .eyes import brows, eye_whites, eyeball, eyeballs, eyeshadow, lashes, shut_eyes
from .geometry import *
from .hair import default_hair
from .mouth import lips
from .poses import close_up, full_length
from .skin import blush, body, head

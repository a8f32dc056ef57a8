"""The drawing library and the house style.

An *outline* is SVG path data (absolute M, L, C, Q and Z only). A *drawing* is SVG markup, or any nesting of
lists of drawings, back to front. Coordinates are the game's: y points up, angles turn counter-clockwise.
"""

from .colours import *
from .motifs import *
from .outlines import *
from .output import *
from .style import *
from .svg import *

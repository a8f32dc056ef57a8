"""Taps, pop-ups, and things arriving and being put down."""

from . import master
from .synth import MARIMBA, WOOD, bubble, curve, mix, puff, strike, strokes, swept

G4, C5, E5, G5, C6 = 392.0, 523.3, 659.3, 784.0, 1046.5


def whoosh(rng, seconds, *pitches):
    return 0.12 * swept(rng, curve(seconds, *pitches)) * strokes(seconds, 1)


def mallets(gap, *pitches):
    return mix(*((order * gap, strike(MARIMBA, pitch, 0.35)) for order, pitch in enumerate(pitches)))


def button(_rng):
    """A round plop that springs up into two notes."""
    return mix((0, 0.7 * bubble(330, 0.07, rise=2)), (0.02, mallets(0.075, G5, C6)))


def tap(rng):
    return mix((0, bubble(480, 0.11, rise=2.2)), (0, 0.3 * puff(rng, 0.02, 1200, 3500)),
               (0.01, 0.45 * strike(MARIMBA, G5, 0.22)))


def pick_up(_rng):
    """A tool knocks against the shelf as it is lifted."""
    return mix((0, strike(WOOD, E5, 0.14)), (0.05, 0.7 * bubble(G5, 0.13)))


def put_down(rng):
    return mix((0, strike(WOOD, G4, 0.18)), (0, 0.6 * puff(rng, 0.06, 200, 1200)),
               (0.08, 0.3 * strike(WOOD, C5, 0.1)))


def slide_in(rng):
    return mix((0, whoosh(rng, 0.34, 500, 1100, 2600)), (0.27, 0.6 * strike(WOOD, G5, 0.16)))


def pop_up_open(rng):
    return mix((0, whoosh(rng, 0.25, 600, 2800)), (0.08, mallets(0.06, C5, E5, C6)))


def pop_up_close(rng):
    return mix((0, mallets(0.06, C6, G5, C5)), (0.02, whoosh(rng, 0.25, 2800, 600)))


RECIPES = master.one_shots(master.TOUCH, {
    "Other button.mp3": button,
    "otherbutton.mp3": button,
    "tap button.mp3": tap,
    "HV_tap button.mp3": pick_up,
    "put sound.mp3": put_down,
    "tool entry.mp3": slide_in,
    "window pop up open.mp3": pop_up_open,
    "window pop up close.mp3": pop_up_close,
})

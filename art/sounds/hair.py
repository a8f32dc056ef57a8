"""The hair salon's tools. Each loops for as long as the finger drags it."""

import numpy as np

from . import master
from .chimes import run
from .midi import Instrument
from .synth import (STEEL, WOOD, bubble, bubbling, circle, clock, crackle, curve, decay, flutter, mix, noise,
                    puff, strike, strokes, swept, tone, unit)


def shampoo(rng, seconds=2.4):
    """Fingers squelch in the lather, the foam fizzes, and now and then a bubble bursts."""
    hand = strokes(seconds, 6)
    squelch = swept(rng, 600 + 1100 * hand, octaves=0.35) * flutter(rng, seconds, 45, 0.35)
    foam = crackle(rng, seconds, 900, 2500, 6500)
    return (squelch + 0.35 * foam) * (0.15 + hand) + 0.28 * bubbling(rng, seconds, 16, 450, 1400)


def towel(rng, seconds=2.0, rubs=8):
    """Thick cloth, a little brighter on the push than on the pull."""
    cloth = swept(rng, 750 + 550 * strokes(seconds, rubs / 2), octaves=1.2)
    return cloth * flutter(rng, seconds, 120, 0.2) * strokes(seconds, rubs, 1.6)


def shower(rng, seconds=3.0):
    """A hiss of jets, fine drops, and a few fat ones."""
    jets = noise(rng, seconds, 900, 6000) * flutter(rng, seconds, 60, 0.15)
    return jets + 0.9 * bubbling(rng, seconds, 320, 1100, 4200) + 0.3 * bubbling(rng, seconds, 20, 500, 1100)


def magic_oil(rng, seconds=2.4):
    """Drops glug from the bottle while a harp climbs, as the hair grows."""
    climb = run(Instrument.HARP, "C5 D5 E5 G5 A5 C6 D6 E6 G5 A5 C6 D6 E6 G6 A6 C7", seconds / 16)
    drops = [(start, bubble(rng.uniform(380, 620), 0.12, rise=2.2)) for start in np.arange(0, seconds, 0.3)]
    return unit(circle(seconds, (0, climb))) + 0.5 * unit(circle(seconds, *drops))


def comb(rng, seconds=1.8, pulls=3):
    """Hair slips through the teeth, which tick faster in the middle of each pull."""
    hand = strokes(seconds, pulls, 1.4)
    teeth = (0.5 + 0.5 * tone(28 + 45 * hand)) ** 4
    slip = swept(rng, 1900 + 1500 * hand, octaves=0.8)
    return (slip * (0.4 + teeth) + 0.5 * noise(rng, seconds, 800, 1400) * teeth) * hand


def dryer(rng, seconds=3.0):
    """Warm air, over the hum of the motor and the thin whine of its fan."""
    speed = 1 + 0.008 * strokes(seconds, 2)
    air = noise(rng, seconds, 250, 2600) + 0.4 * noise(rng, seconds, 700, 900)
    return air + 0.55 * tone(196 * speed, (1, 0.6, 0.25, 0.15)) + 0.14 * tone(1568 * speed)


def snip(rng, pitch):
    """The blades slide, crunch through the hair, click shut and whisper open again."""
    slide = swept(rng, curve(0.09, pitch, 2.2 * pitch), octaves=0.3) * curve(0.09, 0, 0.16, 0.3)
    return mix(
        (0, slide),
        (0.04, 0.14 * crackle(rng, 0.06, 1500, 1500, 5500) * strokes(0.06, 1)),
        (0.087, 0.35 * strike(STEEL, pitch, 0.11)),
        (0.087, 0.45 * strike(WOOD, pitch / 3, 0.05)),
        (0.19, 0.05 * swept(rng, curve(0.08, 2 * pitch, pitch), octaves=0.3) * strokes(0.08, 1)),
    )


def scissors(rng, seconds=1.44):
    starts = (0, 0.33, 0.72, 1.05)
    return circle(seconds, *((start, snip(rng, rng.uniform(2100, 2500))) for start in starts))


def trimmer(rng, seconds=2.0):
    """A small motor that labours a little each time it bites."""
    bite = strokes(seconds, 3)
    pitch = 131 - 3 * bite
    buzz = unit(tone(pitch, [n**-0.5 / (1 + (n / 10) ** 3) for n in range(1, 29)]))
    blades = noise(rng, seconds, 2200, 5500) * (0.5 + 0.5 * tone(pitch)) ** 3
    return buzz + blades * (0.25 + 0.4 * bite)


def straightener(rng, seconds=2.4):
    """The plates clap shut, then glide down the hair with a falling sigh of steam."""
    def press():
        glide = swept(rng, curve(1.05, 5200, 3400, 2000)) + 0.25 * crackle(rng, 1.05, 250, 2500, 6500)
        return mix((0, strike(WOOD, 520, 0.08)), (0.04, 0.6 * strike(WOOD, 700, 0.06)),
                   (0.08, 0.2 * glide * curve(1.05, 0, 1, 0.9, 0.7, 0.4, 0)))

    return circle(seconds, (0, press()), (seconds / 2, press()))


def curler(rng, seconds=2.2):
    """The barrel winds up, and the curl springs off it."""
    def curl(pitch):
        winding = [(0.055 * turn, 0.5 * strike(WOOD, 800 + 55 * turn, 0.04)) for turn in range(9)]
        wobble = 1 + 0.13 * np.sin(2 * np.pi * 15 * clock(0.6))
        spring = tone(curve(0.6, pitch, 1.5 * pitch) * wobble, (1, 0.4, 0.2, 0.08)) * decay(0.6, 0.008)
        twist = 0.07 * swept(rng, curve(0.55, 1200, 3000)) * strokes(0.55, 1)
        return mix(*winding, (0, twist), (0.53, 0.6 * spring))

    return circle(seconds, (0, curl(330)), (seconds / 2, curl(392)))


def colour_spray(rng, seconds=2.0):
    """The steady, high hiss of a can, with the whistle of its nozzle."""
    mist = noise(rng, seconds, 3200, 8000) + 0.4 * swept(rng, 2700 + 400 * strokes(seconds, 2), octaves=0.2)
    return mist * flutter(rng, seconds, 25, 0.07) * (0.75 + 0.25 * strokes(seconds, 2))


def razor(rng, seconds=1.8):
    """Short, dry scrapes."""
    def scrape(length):
        rasp = crackle(rng, length, 1800, 1300, 4500) + 0.7 * swept(rng, curve(length, 2400, 1300))
        return mix((0, puff(rng, 0.03, 500, 1500)), (0, 0.3 * rasp * curve(length, 0, 1, 0.9, 0.8, 0.5, 0)))

    return circle(seconds, *((start, scrape(rng.uniform(0.24, 0.32))) for start in (0, 0.45, 0.9, 1.35)))


RECIPES = master.loops(master.TOOL, {
    "HV_shampoo rub.mp3": shampoo,
    "HV_towel.mp3": towel,
    "HV_shower.mp3": shower,
    "HV_hair restoration.mp3": magic_oil,
    "HV_comb.mp3": comb,
    "HV_blower.mp3": dryer,
    "HV_scissor cut.mp3": scissors,
    "HV_hair trimmer.mp3": trimmer,
    "HV_hair straightener.mp3": straightener,
    "HV_hair design machine sound.mp3": curler,
    "HV_spray.mp3": colour_spray,
    "HV_razer.mp3": razor,
})

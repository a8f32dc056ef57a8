"""The tools of the spa and the face treatment."""

import numpy as np

from . import master
from .chimes import run
from .hair import shower, towel
from .midi import Instrument
from .synth import (GLASS, STEEL, WOOD, bubble, bubbling, circle, crackle, curve, decay, faded, flutter, mix,
                    noise, puff, strike, strokes, swept, tone, unit)

# The game plays a rubbing sound piece by piece and cuts each piece off by a timer, so each must have
# faded by then.
RUB = 0.98
SPRITZ = 0.3
SPA_TOWEL = 0.7


# Loops


def face_shower(rng, seconds=3.0):
    """The salon's shower, with a basin gurgling under it."""
    return unit(shower(rng, seconds)) + 0.6 * bubbling(rng, seconds, 45, 350, 1200)


def steamer(rng, seconds=3.0):
    """Slow breaths of steam over simmering water."""
    breath = strokes(seconds, 2)
    steam = swept(rng, 2200 + 1100 * breath, octaves=0.9) * (0.55 + 0.45 * breath)
    return steam + 0.45 * bubbling(rng, seconds, 26, 190, 520)


def polish(instrument, names, seconds=2.4):
    """A sponge going round and round, leaving a shimmer behind it."""
    def design(rng):
        hand = strokes(seconds, 4)
        sponge = swept(rng, 900 + 900 * hand, octaves=0.8) * (0.2 + hand)
        shimmer = run(instrument, names, seconds / len(names.split()))
        return 0.8 * sponge + unit(circle(seconds, (0, shimmer)))

    return design


# Rubbing


def cream(pitch, dabs):
    """Something wet being spread; the lower the pitch, the thicker it is."""
    def design(rng):
        hand = strokes(RUB, dabs, 1.5)
        smear = swept(rng, pitch * (1 + 1.3 * hand), octaves=0.45) * flutter(rng, RUB, 35, 0.3)
        tack = crackle(rng, RUB, 160, 1500, 4500)
        return (smear + 0.2 * tack + 0.45 * bubbling(rng, RUB, 25, 0.7 * pitch, 2 * pitch)) * hand

    return design


def face_towel(rng):
    """Two rubs, after which the spa cuts it off, and a third that fills the treatment's longer piece."""
    return mix((0, towel(rng, SPA_TOWEL, rubs=2)), (SPA_TOWEL, 0.8 * towel(rng, RUB - SPA_TOWEL, rubs=1)))


def cotton(rng, seconds=RUB, rubs=4):
    fluff = noise(rng, seconds, 1200, 3800) * flutter(rng, seconds, 200, 0.25)
    return (fluff + 0.4 * noise(rng, seconds, 300, 700)) * strokes(seconds, rubs, 2.5)


def ice(rng):
    """Cubes slide and clink inside the pack."""
    slush = crackle(rng, RUB, 700, 1200, 5000) * strokes(RUB, 2)
    starts = (0.03, 0.14, 0.21, 0.36, 0.53, 0.61, 0.76)
    clinks = [(start, rng.uniform(0.5, 1) * strike(GLASS, rng.uniform(1500, 2700), 0.2)) for start in starts]
    return mix((0, 0.1 * slush), *clinks)


def gauze(rng):
    """A papery rustle."""
    weave = crackle(rng, RUB, 1400, 900, 4500) * flutter(rng, RUB, 30, 0.15)
    return (weave + 0.7 * noise(rng, RUB, 500, 2000)) * strokes(RUB, 3)


def laser(rng):
    """A toy ray: a hum with soft zaps sliding down over it."""
    zap = tone(curve(0.22, 1760, 1050, 740, 590, 520), (1, 0.2, 0.1)) * decay(0.22, 0.012)
    hum = tone(262 + 14 * strokes(RUB, 12), (1, 0.5, 0.3)) + 0.25 * noise(rng, RUB, 3000, 6000)
    return mix((0, 0.1 * faded(hum, 0.04, 0.08)), *((start, zap) for start in np.arange(4) * RUB / 4))


def spritz(rng):
    mist = swept(rng, curve(SPRITZ, 3200, 5500, 4800), octaves=0.7) * curve(SPRITZ, 0.2, 1, 0.8, 0.5, 0.2, 0)
    return mix((0, 1.5 * strike(WOOD, 900, 0.03)), (0, mist))


# Single touches


def pat(rng, pitch):
    """A fingertip pressing something onto skin."""
    return mix((0, bubble(pitch, 0.1, rise=0.6)), (0, puff(rng, 0.08, 400, 2200)))


def peel(rng, seconds, pitch):
    """Glue letting go, faster and higher as the strip comes away."""
    grip = (0.5 + 0.5 * tone(curve(seconds, 45, 150))) ** 2
    rip = swept(rng, curve(seconds, pitch, 2.4 * pitch), octaves=0.7) * (0.3 + grip)
    return 0.2 * faded(rip * curve(seconds, 0.4, 1), 0.02, 0.02)


def tape_on(rng):
    return mix((0, pat(rng, 340)), (0.06, 0.1 * cotton(rng, 0.22, rubs=1)))


def tape_off(rng):
    return mix((0, peel(rng, 0.34, 1200)), (0.32, 0.7 * bubble(700, 0.08, rise=2)))


def bandage_on(rng):
    return mix((0, pat(rng, 300)), (0.13, 0.8 * pat(rng, 380)))


def bandage_peel(rng):
    return mix((0, peel(rng, 0.2, 1600)), (0.22, 0.5 * strike(GLASS, 1568, 0.35)))


def swab(rng):
    return mix((0, 0.15 * cotton(rng, 0.3, rubs=2)), (0.24, 0.6 * bubble(1100, 0.09)))


def cucumber_up(rng):
    """A crisp slice comes off the plate."""
    crunch = crackle(rng, 0.12, 1200, 1200, 5000) * decay(0.12)
    return mix((0, 0.4 * crunch), (0.05, bubble(520, 0.13, rise=2.4)))


def cucumber_down(rng):
    return mix((0, pat(rng, 440)), (0.02, 0.22 * bubbling(rng, 0.22, 60, 700, 2200) * decay(0.22)))


def injection(rng):
    """A little slide whistle and a ting: funny, so that it does not frighten."""
    pitches = curve(0.36, 520, 620, 820, 1050)
    whistle = tone(pitches, (1, 0.1, 0.15)) + 0.3 * swept(rng, 2 * pitches)
    return mix((0, 0.3 * whistle * strokes(0.36, 1, 0.8)), (0.35, 0.7 * strike(GLASS, 2093, 0.45)))


def pimple_pop(rng):
    return mix((0, 0.5 * puff(rng, 0.02, 900, 4000)), (0, bubble(340, 0.1, rise=4)),
               (0.08, 0.3 * bubble(1300, 0.06)))


def tweezers(_rng):
    """The tips meet, and the hair comes out with a plink."""
    plink = tone(curve(0.2, 900, 1320, 1400), (1, 0.3, 0.1)) * decay(0.2)
    return mix((0, 0.4 * strike(STEEL, 2900, 0.05)), (0.04, plink))


RECIPES = master.loops(master.TOOL, {
    "Shower.mp3": face_shower,
    "steam machine.mp3": steamer,
    "glow bottle.mp3": polish(Instrument.VIBRAPHONE, "C5 G5 E5 A5 G5 C6 A5 E5"),
    "Shiner bottle.mp3": polish(Instrument.CELESTA, "C6 E6 G6 C7 A6 G6 D6 E6 A6 D7 G6 E6"),
}) | master.one_shots(master.TOOL, {
    "Mask Spread.mp3": cream(pitch=650, dabs=2),
    "yellow  mask.mp3": cream(pitch=420, dabs=3),
    "towel RUB.mp3": face_towel,
    "cotton rub.mp3": cotton,
    "ice rubbing.mp3": ice,
    "move pimple wrap.mp3": gauze,
    "laser.mp3": laser,
    "spray.mp3": spritz,
}) | master.one_shots(master.TOUCH, {
    "tape apply.mp3": tape_on,
    "tape release.mp3": tape_off,
    "bandage  apply.mp3": bandage_on,
    "bandage release.mp3": bandage_peel,
    "Cotton Swab.mp3": swab,
    "Cucumber pick out.mp3": cucumber_up,
    "Cucumber put.mp3": cucumber_down,
    "injection give.mp3": injection,
    "pimple remove.mp3": pimple_pop,
    "tweezer.mp3": tweezers,
})

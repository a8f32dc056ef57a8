"""Sparkles and the celebration, on the sound font's bells and harp.

They keep to the notes C D E G A, so they agree with either tune and with each other.
"""

from . import master, midi
from .midi import Instrument
from .synth import faded, mix, samples


def run(instrument, names, gap, ring=0.9, loudness=0):
    """The named notes one after another, `gap` seconds apart, and gone `ring` seconds after the last."""
    notes = [midi.Note(order * gap, ring, midi.key_of(name)) for order, name in enumerate(names.split())]
    sound = midi.play(instrument, notes, reverb=90)[:samples(notes[-1].start + ring)]
    return master.at_loudness(faded(sound, 0.001, 0.7 * ring), loudness)


def sparkle(instrument, names, gap):
    return lambda _rng: run(instrument, names, gap)


def twinkle(_rng):
    """High and brief, because it often comes on the heels of a sparkle."""
    return mix(
        (0, run(Instrument.CELESTA, "G6 C7 E7 G7", 0.04, ring=0.55)),
        (0.14, run(Instrument.GLOCKENSPIEL, "E6 C7", 0.07, ring=0.5, loudness=-7)),
    )


def celebration(_rng):
    """The harp sweeps up to a "ta-daa", and glitter drifts down from it."""
    return mix(
        (0, run(Instrument.HARP, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6", 0.04, ring=1.2, loudness=-1)),
        (0.5, run(Instrument.CELESTA, "D5 G5 D6", 0.008, ring=0.35, loudness=-5)),
        (0.68, run(Instrument.CELESTA, "E5 G5 C6 E6", 0.008, ring=2)),
        (0.68, run(Instrument.HARP, "C3 G3 E4 C5", 0.015, ring=2.2, loudness=-3)),
        (0.68, run(Instrument.STRINGS, "C4 G4 E5", 0, ring=1.9, loudness=-8)),
        (0.95, run(Instrument.GLOCKENSPIEL, "C7 G6 A6 E6 G6 D6 E6 C6 G6 C7", 0.12, ring=1.1, loudness=-7)),
    )


RECIPES = master.one_shots(master.FANFARE, {
    "SFX_fullScreen_Sparcle.mp3": celebration,
}) | master.one_shots(master.CHIME, {
    "particle 1.mp3": twinkle,
    "Sparkle 1.mp3": sparkle(Instrument.HARP, "C5 D5 E5 G5 A5 C6 E6", 0.035),
    "Sparkle 2.mp3": sparkle(Instrument.CELESTA, "E5 G5 C6 G6", 0.06),
    "Sparkle 3.mp3": sparkle(Instrument.MUSIC_BOX, "A5 E6 C6 A6", 0.07),
    "Sparkle 4.mp3": sparkle(Instrument.GLOCKENSPIEL, "G6 E6 D6 E6 C7", 0.05),
    "Sparkle 5.mp3": sparkle(Instrument.VIBRAPHONE, "G5 D6 A5 E6", 0.06),
})

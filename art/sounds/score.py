"""A small notation for tunes, and the band that plays it.

Music is written on a grid of eighth notes, one word to a step, with `|` or a new line between bars:

    E5 F#5 Bb4    a note                    1 3 5      that note of the current chord, counted from its root
    -             hold the note before      8 10 12    the same an octave higher
    .             a rest                    x          the whole chord
    shaker ...    a drum; see DRUMS

A part shorter than its section repeats, so one bar of chord numbers accompanies a whole section. The
chords have a line of their own, where a bar is shared equally by the chords in it.
"""

import random
import re
from dataclasses import dataclass
from itertools import cycle

import numpy as np

from . import midi
from .master import at_loudness
from .synth import circle

DRUMS = {"kick": 36, "rim": 37, "block": 76, "clop": 77, "triangle": 81, "shaker": 82}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
CHORD_NUMBERS = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}
DOWNBEAT, BEAT, OFFBEAT = 88, 80, 71  # velocities
UNEVENNESS = 4  # of velocity: no player strikes twice alike


@dataclass(frozen=True)
class Player:
    instrument: midi.Instrument
    loudness: float  # decibels, against the other players
    pan: float = 0  # from -1 (left) to 1
    lowest: str = "C4"  # chords, and the roots of chord numbers, lie in the octave above this note
    sustain: float = 0.95  # how much of its written length a note is held for
    strum: float = 0  # seconds between the notes of a chord
    reverb: int = 60


@dataclass(frozen=True)
class Section:
    chords: str
    parts: dict[Player, str]


@dataclass(frozen=True)
class Tune:
    tempo: int  # beats a minute
    beats: int  # in a bar
    swing: float  # where in a beat its second eighth falls; 0.5 is straight
    sections: tuple[Section, ...]

    def time_of(self, step):
        return (step // 2 + step % 2 * self.swing) * 60 / self.tempo


def perform(tune):
    """The tune in stereo, with its last notes ringing on under its first, so that it loops."""
    notes, step = {}, 0
    for section in tune.sections:
        chords = _chord_of_each_step(section.chords, 2 * tune.beats)
        for player, part in section.parts.items():
            notes.setdefault(player, []).extend(_notes(tune, player, part, chords, step))
        step += len(chords)
    return circle(tune.time_of(step), *((0, _record(player, played)) for player, played in notes.items()))


def _record(player, notes):
    sound = at_loudness(midi.play(player.instrument, notes, player.reverb), player.loudness)
    angle = (player.pan + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def _bars(text):
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def _chord_of_each_step(text, steps_in_bar):
    return [bar[step * len(bar) // steps_in_bar] for bar in _bars(text) for step in range(steps_in_bar)]


def _words(part, steps_in_bar, steps):
    """The part's word for each step of a section."""
    bars = _bars(part)
    for bar in bars:
        if len(bar) != steps_in_bar:
            raise ValueError(f"the bar '{' '.join(bar)}' should have {steps_in_bar} steps")
    if steps % (len(bars) * steps_in_bar):
        raise ValueError(f"a part of {len(bars)} bars does not fit a section of {steps // steps_in_bar}")
    return [word for bar, _ in zip(cycle(bars), range(steps // steps_in_bar)) for word in bar]


def _notes(tune, player, part, chords, first_step):
    words = _words(part, 2 * tune.beats, len(chords))
    changes = [step for step, word in enumerate(words) if word != "-"]
    hand = random.Random(first_step + player.instrument)
    for step, next_step in zip(changes, [*changes[1:], len(words)]):
        start, end = tune.time_of(first_step + step), tune.time_of(first_step + next_step)
        accent = OFFBEAT if step % 2 else BEAT if step % (2 * tune.beats) else DOWNBEAT
        for order, key in enumerate(_keys(words[step], chords[step], midi.key_of(player.lowest))):
            velocity = round(accent + hand.uniform(-UNEVENNESS, UNEVENNESS))
            yield midi.Note(start + order * player.strum, (end - start) * player.sustain, key, velocity)


def _keys(word, chord, lowest):
    def above_lowest(key):
        return lowest + (key - lowest) % 12

    root_name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root, shape = above_lowest(midi.key_of(root_name + "4")), CHORD_SHAPES[kind]
    if word == ".":
        return []
    if word == "x":
        return sorted(above_lowest(root + interval) for interval in shape)
    if word in CHORD_NUMBERS:
        member, lift = CHORD_NUMBERS[word]
        return [root + shape[member] + lift]
    return [DRUMS[word] if word in DRUMS else midi.key_of(word)]

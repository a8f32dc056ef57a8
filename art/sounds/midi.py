"""Plays notes on one instrument of the sound font, by way of a MIDI file."""

import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from . import SOUND_FONT
from .synth import RATE

TICKS_PER_BEAT = 500
TICKS_PER_SECOND = 2 * TICKS_PER_BEAT  # a MIDI file that names no tempo has two beats a second
RING_OUT = 3.0  # seconds for the last note and its echo to die away
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
REVERB_SEND = 91
DRUM_CHANNEL = 9
END_OF_TRACK = b"\xff\x2f\x00"
SETTINGS = ("chorus.active=0", "reverb.room-size=0.55", "reverb.damp=0.4", "dynamic-sample-loading=1")


class Instrument(IntEnum):
    """General MIDI programs."""

    DRUMS = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    CLARINET = 71
    FLUTE = 73


class Note(NamedTuple):
    start: float  # seconds
    length: float
    key: int
    velocity: int = 80


def key_of(name):
    """The MIDI key of a name such as C4 (middle C), F#5 or Bb3."""
    sharpness = name.count("#") - name.count("b")
    return 12 * (int(name[-1]) + 1) + "C D EF G A B".index(name[0]) + sharpness


def play(instrument, notes, reverb=60):
    """The notes as one channel of samples, with their ringing-out."""
    with tempfile.TemporaryDirectory() as folder:
        score, audio = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        score.write_bytes(_file(_events(instrument, notes, reverb)))
        subprocess.run(
            ["fluidsynth", "-niq", *(f"-osynth.{setting}" for setting in SETTINGS), "-r", str(RATE),
             "-T", "raw", "-O", "float", "-E", "little", "-F", audio, SOUND_FONT, score],
            check=True, stdout=subprocess.DEVNULL)
        return np.fromfile(audio, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)


def _events(instrument, notes, reverb):
    """(tick, message) pairs in playing order; within a tick a key is let go before it is struck again."""
    channel = DRUM_CHANNEL if instrument is Instrument.DRUMS else 0
    keys = []
    for start, length, key, velocity in notes:
        keys.append((round(start * TICKS_PER_SECOND), bytes([NOTE_ON | channel, key, velocity])))
        keys.append((round((start + length) * TICKS_PER_SECOND), bytes([NOTE_OFF | channel, key, 0])))
    keys.sort()
    return [
        (0, bytes([PROGRAM | channel, instrument])),
        (0, bytes([CONTROL | channel, REVERB_SEND, reverb])),
        *keys,
        (keys[-1][0] + round(RING_OUT * TICKS_PER_SECOND), END_OF_TRACK),
    ]


def _file(events):
    track, now = b"", 0
    for tick, message in events:
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _variable_length(number):
    """Seven bits to a byte, with the top bit set on all but the last."""
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)

"""The last step of every sound: set its loudness, then encode it.

The game plays everything at full gain, so the whole mix is decided here.
"""

import subprocess
import tempfile
import wave
import zlib
from dataclasses import dataclass
from functools import partial

import numpy as np

from .synth import RATE, band, faded, filtered, gain, samples


@dataclass(frozen=True)
class Level:
    loudness: float  # of the loudest moment, in decibels; see `loudness`
    ceiling: float  # which no sample exceeds, in decibels below full scale
    kbps: int
    # Speech is levelled by its loudness as a whole instead, and the odd syllable that would then pass the
    # ceiling is held under it, so that every line sounds as loud as the next.
    whole: bool = False


# The voice stands well above the rest: a whole line is as loud as the loudest moments of the effects. The
# ceilings of a line, the level tune and a tool add up to less than full scale, and so do three taps at once
# over that tune.
VOICE = Level(-17.9, -5, 64, whole=True)
TITLE_MUSIC = Level(-22, -10, 128)
LEVEL_MUSIC = Level(-27, -15, 112)
FANFARE = Level(-22, -11, 96)
CHIME = Level(-26, -14, 96)
TOUCH = Level(-25, -12, 96)  # short sounds: a tap, a pluck, a pop
TOOL = Level(-27, -13, 96)  # sounds that last as long as the finger moves

MOMENT = 0.4
STEP = 0.1  # between the moments whose average is the loudness of a whole sound
PAUSE = 10  # decibels below that average, under which a moment is a pause and is left out of it


def loudness(sound):
    """The power of the loudest MOMENT in decibels, weighted like the ear: close to momentary LUFS."""
    channels = sound.reshape(len(sound), -1).T
    window = samples(MOMENT)
    power = np.mean([filtered(np.pad(channel, window), _ear) ** 2 for channel in channels], axis=0)
    energy = np.cumsum(power)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def whole_loudness(sound):
    """The average power of the moments that are not pauses, in decibels: close to integrated LUFS."""
    channels = sound.reshape(len(sound), -1).T
    window = samples(MOMENT)
    power = np.mean([filtered(channel, _ear) ** 2 for channel in channels], axis=0)
    energy = np.concatenate([[0], np.cumsum(power)])
    starts = np.arange(0, len(power) - window + 1, samples(STEP))
    moments = (energy[starts + window] - energy[starts]) / window
    heard = moments[moments > np.mean(moments[moments > gain(-70) ** 2]) * gain(-PAUSE) ** 2]
    return 10 * np.log10(np.mean(heard))


def _ear(hertz):
    return hertz**2 / (hertz**2 + 38**2) * (1 + 0.58 * hertz**2 / (hertz**2 + 1700**2))


def at_loudness(sound, decibels):
    return sound * gain(decibels - loudness(sound))


def write(sound, level, path):
    """Writes an MP3 as loud as `level` asks, or as loud as its ceiling allows."""
    if level.whole:
        # What is held under the ceiling no longer counts fully, so the whole is made up again, once: more
        # often, the line is squeezed flatter and becomes harder to understand.
        for _ in range(2):
            sound = held_under(sound * gain(level.loudness - whole_loudness(sound)), gain(level.ceiling))
    else:
        sound = at_loudness(sound, level.loudness)
        sound *= min(1, gain(level.ceiling) / np.max(np.abs(sound)))
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setparams((sound.ndim, 2, RATE, len(sound), "NONE", ""))
            wav.writeframes(np.round(sound * 32767).astype(np.int16).tobytes())
        # lame records its padding in the file, so that a player can loop without a gap.
        subprocess.run(["lame", "--quiet", "--noreplaygain", "--resample", str(RATE), "-b", str(level.kbps),
                        source.name, path], check=True)


def held_under(sound, ceiling, seconds=0.01):
    """Turns down, smoothly and briefly, whatever would pass the ceiling."""
    window = samples(seconds)
    # The largest sample within a window either side; a gain under the ceiling for all of them, smoothed
    # over half that width, is still under it for each.
    reach = np.lib.stride_tricks.sliding_window_view(np.pad(np.abs(sound), window, "edge"), 2 * window + 1)
    allowed = np.minimum(1, ceiling / np.maximum(reach.max(axis=1), 1e-9))
    smoothing = np.hanning(window + 2)[1:-1]
    smoothed = np.convolve(np.pad(allowed, window // 2, "edge"), smoothing / smoothing.sum(), "valid")
    return sound * smoothed[:len(sound)]


def one_shots(level, designs):
    """Recipes from {file name: function of a random generator that returns the sound}."""
    return _recipes(level, designs, lambda sound: faded(sound, 0.001, 0.02))


def loops(level, designs):
    """The same for sounds that repeat while a tool is held."""
    return _recipes(level, designs, _cut_at_calmest)


def _recipes(level, designs, finish):
    return {name: partial(_make, name, design, finish, level) for name, design in designs.items()}


def _make(name, design, finish, level, path):
    # Seeded by name: a sound is the same on every run, whatever else is made beside it.
    sound = design(np.random.RandomState(zlib.crc32(name.encode())))
    write(finish(band(sound, 60, 11000)), level, path)


def _cut_at_calmest(ring):
    """Starts a loop a moment early, where it is nearest to zero, so that it comes in without a click."""
    nearby = sum(np.abs(np.roll(ring, shift)) for shift in range(-4, 5))
    lead = samples(0.03)
    return np.roll(ring, lead - np.argmin(nearby[-lead:]))

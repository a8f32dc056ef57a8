"""Speaks the lines: festival works out the sounds of a sentence, and hts_engine says them."""

import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np

from . import VOICE_MODEL, master
from .lines import LINES, PRONUNCIATIONS
from .synth import RATE, band, faded, gain, samples

MODEL_RATE = 32000
# The model is of a grown woman reading aloud; a child's voice is higher and sings more. Going further than
# this, or shifting the resonances too, soon makes the words harder to understand.
SEMITONES_UP = 4
LILT = 1.25  # the weight of pitch movement; 1 is the model's own
SILENCE = gain(-42)  # of the peak
LISP_CELLS = 1_000_000  # festival spends most of its time clearing a larger heap


def speak(line):
    with tempfile.TemporaryDirectory() as folder:
        labels, audio = Path(folder, "line.lab"), Path(folder, "line.raw")
        _write_labels(line.sentence, labels)
        subprocess.run(["hts_engine", "-m", VOICE_MODEL, "-fm", str(SEMITONES_UP), "-jf", str(LILT),
                        "-r", str(line.pace), "-g", "-12", "-or", audio, labels], check=True)
        speech = np.fromfile(audio, np.int16).astype(float)
    return _trimmed(_levelled(_brightened(_resampled(speech))))


def _write_labels(sentence, path):
    entries = [f"""(lex.add.entry '("{word}" nil ({sounds})))""" for word, sounds in PRONUNCIATIONS.items()]
    subprocess.run(["festival", "--heap", str(LISP_CELLS), "-b", "(voice_cmu_us_slt_arctic_hts)", *entries,
                    f'(hts_dump_feats (SynthText "{sentence}") hts_feats_list "{path}")'], check=True)


def _resampled(speech):
    return np.fft.irfft(np.fft.rfft(speech), round(len(speech) * RATE / MODEL_RATE))


def _brightened(speech):
    """Less boom and more consonant, so that the words carry on a small loudspeaker."""
    return band(speech, 150, 10000) + 0.9 * band(speech, 700, 6000)


def _levelled(speech):
    """Turns down the loudest syllables, which would otherwise keep the rest of the line quiet."""
    window = np.hanning(samples(0.04))
    level = np.sqrt(np.convolve(speech**2, window, "same"))
    return speech / np.sqrt(np.maximum(level / np.max(level), gain(-9)))


def _trimmed(speech):
    heard = np.flatnonzero(np.abs(speech) > SILENCE * np.max(np.abs(speech)))
    return faded(speech[max(0, heard[0] - samples(0.02)):heard[-1] + samples(0.03)], 0.015, 0.03)


def _record(line, path):
    speech = speak(line)
    seconds = len(speech) / RATE
    if seconds > line.within:
        raise ValueError(f'"{line.sentence}" takes {seconds:.2f} s, but the game allows it {line.within} s')
    master.write(speech, master.VOICE, path)


RECIPES = {name: partial(_record, line) for name, line in LINES.items()}

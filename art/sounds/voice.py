"""Speaks the lines: a neural voice reads each sentence, and a vocoder makes the reader a girl.

The reader and the vocoder come from PyPI and the voice model from the Hugging Face hub (see tools.py), once,
into art/.cache. Where they cannot be had, the lines that are already in assets/ are kept.
"""

import hashlib
import os
import re
import shutil
import subprocess
import urllib.request
from functools import partial
from pathlib import Path

import numpy as np

from . import master, tools
from .lines import LINES, READINGS
from .synth import RATE, band, faded, gain, samples

# LJ Speech, read by one woman and put in the public domain; the model was trained on it alone.
MODEL_FILES = {
    "en_US-ljspeech-medium.onnx": "6f52a751e2349abe7a76735eb09dc1875298c77ea2342ffd2fef79ff81b87f22",
    "en_US-ljspeech-medium.onnx.json": "141d612cc0a95ed7efc1ca936b845c2364967f2e9217c5dbfcf69fc4d6c65860",
}
MODEL_URL = "{hub}/rhasspy/piper-voices/resolve/787e2bde51f316fdd6727dbe37b765f37c766413/en/en_US/ljspeech/medium/"
MODEL = tools.CACHE / "en_US-ljspeech-medium.onnx"

# The reader is a grown woman, at about 225 Hz; this puts her near 270 Hz, where a young girl speaks. A girl's
# resonances are higher too, her vocal tract being shorter, but raising them by as little as 4 % cost a
# recogniser a sixth of the words it understood, so they stay the reader's.
PITCH = 1.2
SILENCE = gain(-40)  # of the loudest 10 ms
EDGE = 0.04  # seconds of the silence kept at either end, over which the line fades in and out
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def speak(line):
    sentence = line.sentence
    for text, reading in READINGS.items():
        sentence = sentence.replace(text, reading)
    # Punctuation just after phonemes would be read out as a word, so it goes in with them.
    sentence = re.sub(r"\s*\]\]([!?.,])", r"\1 ]]", sentence)
    output = subprocess.run([tools.PYTHON, Path(__file__).with_name("speaker.py"), MODEL, str(1 / line.pace),
                             str(PITCH)], input=sentence.encode(), capture_output=True, check=True,
                            env=tools.limited_threads()).stdout
    rate, *speech = np.frombuffer(output, np.float32).astype(float)
    return _trimmed(_without_boom(_resampled(np.array(speech), rate)))


def _resampled(speech, rate):
    return np.fft.irfft(np.fft.rfft(speech), round(len(speech) * RATE / rate))


def _without_boom(speech):
    """What lies below her voice's lowest pitch is only rumble to a small loudspeaker. Lifting the consonants
    as well, by 5 dB from 700 Hz to 6 kHz, did nothing for whisper and cost pocketsphinx 4 % of the words."""
    return band(speech, 150, 10000)


def _trimmed(speech):
    """Cut close to the words, from a level that the vocoder's faint hiss does not reach, and faded in and
    out over what is left of the silence, so that neither end clicks."""
    level = np.sqrt(np.convolve(speech**2, np.hanning(samples(0.01)), "same"))
    heard = np.flatnonzero(level > SILENCE * np.max(level))
    return faded(speech[max(0, heard[0] - samples(EDGE)):heard[-1] + samples(EDGE)], EDGE, EDGE)


def _ready():
    return tools.ready(tools.SPEAKING, _downloaded,
                       "Keeping the voice in assets/: its reader or model is not to be had")


def _downloaded():
    hub = os.environ.get("HF_ENDPOINT", "https://huggingface.co").rstrip("/")
    try:
        for name, digest in MODEL_FILES.items():
            if not (tools.CACHE / name).exists():
                _download(MODEL_URL.format(hub=hub) + name, digest, tools.CACHE / name)
    except OSError as error:
        tools.log(f"Could not download the voice model: {error}\n")
        return False
    return True


def _download(url, digest, path):
    with urllib.request.urlopen(url, timeout=60) as response:
        data = response.read()
    if hashlib.sha256(data).hexdigest() != digest:
        raise OSError(f"{url} is not the model that the voice was tuned for")
    partial_path = path.with_name(path.name + ".part")
    partial_path.write_bytes(data)
    partial_path.rename(path)


def _record(line, path):
    if not _ready():
        if path != ASSETS / path.name:
            shutil.copyfile(ASSETS / path.name, path)
        return
    speech = speak(line)
    seconds = len(speech) / RATE
    if seconds > line.within:
        raise ValueError(f'"{line.sentence}" takes {seconds:.2f} s, but the game allows it {line.within} s')
    master.write(speech, master.VOICE, path)


RECIPES = {name: partial(_record, line) for name, line in LINES.items()}

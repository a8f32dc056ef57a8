"""Reads one sentence aloud in the girl's voice. Runs in the voice's venv (see tools.py), started by voice.py.

    python speaker.py MODEL LENGTH PITCH < sentence > samples

The sentence is text, with any word in [[ ]] given as espeak-ng phonemes. LENGTH stretches the reading and
PITCH multiplies her pitch. Out come 32-bit floats: the sample rate, then the samples.
"""

import json
import sys

import numpy as np
import onnxruntime
import pyworld
from piper import PiperVoice, SynthesisConfig
from piper.config import PiperConfig

# The model draws its noise from a generator that this seeds, so that a sentence always sounds the same.
SEED = 1
# Less of the model's noise than it would choose (0.667) articulates more clearly; both recognisers agree.
NOISE = 0.4
RHYTHM_NOISE = 0.333
FRAME = 5.0  # milliseconds between the vocoder's analyses


def read(model, sentence, length):
    onnxruntime.set_seed(SEED)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    with open(f"{model}.json", encoding="utf-8") as config:
        voice = PiperVoice(config=PiperConfig.from_dict(json.load(config)),
                           session=onnxruntime.InferenceSession(model, options, ["CPUExecutionProvider"]))
    settings = SynthesisConfig(length_scale=length, noise_scale=NOISE, noise_w_scale=RHYTHM_NOISE,
                               normalize_audio=False)
    chunks = [chunk.audio_float_array for chunk in voice.synthesize(sentence, settings)]
    return np.concatenate(chunks).astype(float), voice.config.sample_rate


def raised(speech, rate, pitch):
    """The same words higher: WORLD takes the voice apart into pitch, spectral envelope and breath, and puts
    it back together with the pitch alone changed."""
    f0, times = pyworld.harvest(speech, rate, f0_floor=70, f0_ceil=800, frame_period=FRAME)
    envelope = pyworld.cheaptrick(speech, f0, times, rate)
    breath = pyworld.d4c(speech, f0, times, rate)
    return pyworld.synthesize(f0 * pitch, envelope, breath, rate, frame_period=FRAME)


def main(model, length, pitch):
    speech, rate = read(model, sys.stdin.read().strip(), float(length))
    speech = raised(speech, rate, float(pitch))
    sys.stdout.buffer.write(np.concatenate([[rate], speech]).astype(np.float32).tobytes())


if __name__ == "__main__":
    main(*sys.argv[1:])

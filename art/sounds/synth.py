"""The raw materials of the effects: noise, tones, envelopes and small impacts.

A sound is a numpy array of samples at RATE. Times are in seconds and pitches in hertz. Noise, filters,
`tone`, `strokes` and `circle` treat a sound as a ring whose end joins its start, so whatever is built from
them alone loops without a seam.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    """The sound at an RMS of 1, so that the weights in a sum mean what they say."""
    return sound / np.sqrt(np.mean(sound**2))


# Envelopes


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def strokes(seconds, count, sharpness=2.0):
    """Rises from 0 to 1 and falls back `count` times, like the speed of a rubbing hand."""
    return np.abs(np.sin(np.pi * count * clock(seconds) / seconds)) ** sharpness


def decay(seconds, attack=0.002):
    """A quick rise, then a fall that has died away by the end."""
    time = clock(seconds)
    return (1 - np.exp(-time / attack)) * np.exp(-5 * time / seconds) * (1 - time / seconds)


def faded(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return sound * np.sin(ramp * np.pi / 2) ** 2


# Noise


def filtered(sound, response):
    """The sound with each frequency multiplied by `response(hertz)`."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), len(sound))


def band(sound, low, high):
    """Keeps what lies between two pitches, falling by 18 dB an octave outside them."""
    return filtered(sound, lambda hertz: ((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5)


def noise(rng, seconds, low, high):
    """A band of pink noise, which is kinder to the ear than white."""
    pink = filtered(rng.standard_normal(samples(seconds)), lambda hertz: hertz**-0.5)
    return unit(band(pink, low, high))


def flutter(rng, seconds, pace, depth):
    """An envelope that wanders about 1, some `pace` times a second: the roughness of a surface."""
    return np.exp(depth * noise(rng, seconds, pace / 3, pace))


def swept(rng, centres, octaves=0.5):
    """Noise about `octaves` wide, whose pitch follows `centres` from sample to sample."""
    seconds = len(centres) / RATE
    return unit(sum(
        noise(rng, seconds, pitch / 1.1, pitch * 1.1) * np.exp(-(np.log2(centres / pitch) / octaves) ** 2)
        for pitch in np.geomspace(150, 9600, 25)
    ))


def crackle(rng, seconds, per_second, low, high):
    """Tiny ticks at random: foam, bristles, glue letting go."""
    ticks = rng.uniform(size=samples(seconds)) < per_second / RATE
    return unit(band(ticks * rng.uniform(-1, 1, len(ticks)), low, high))


# Tones and impacts


def tone(pitches, harmonics=(1,)):
    """A tone that follows `pitches`, retuned by a hair so that it ends on a whole cycle."""
    cycles = np.cumsum(pitches) / RATE
    phase = 2 * np.pi * cycles * round(cycles[-1]) / cycles[-1]
    # Staggered phases keep a buzz with many harmonics from piling up into spikes.
    return sum(weight * np.sin(n * phase + (n - 1) ** 2) for n, weight in enumerate(harmonics, 1))


def bubble(pitch, seconds=0.05, rise=1.6):
    """A drop of water rings higher as its bubble nears the surface."""
    return tone(curve(seconds, pitch, pitch * rise)) * decay(seconds, attack=0.001)


# How a struck thing rings: (multiple of its pitch, strength, share of its ringing time) for each mode.
WOOD = ((1, 1, 1), (2.57, 0.35, 0.5), (4.2, 0.15, 0.25))
MARIMBA = ((1, 1, 1), (4, 0.3, 0.35), (9.9, 0.06, 0.12))
STEEL = ((1, 0.8, 0.7), (1.47, 1, 1), (2.09, 0.6, 0.8), (2.76, 0.3, 0.5))
GLASS = ((1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.12, 0.3))


def strike(material, pitch, seconds):
    return mix(*(
        (0, strength * np.sin(2 * np.pi * pitch * multiple * clock(seconds * share))
         * decay(seconds * share, attack=0.0005))
        for multiple, strength, share in material
    ))


def puff(rng, seconds, low, high, attack=0.002):
    """A burst of noise that peaks near 1, as a strike or a bubble does."""
    return 0.4 * noise(rng, seconds, low, high) * decay(seconds, attack)


# Arranging


def mix(*events):
    """Adds up (start time, sound) pairs."""
    end = max(samples(start) + len(sound) for start, sound in events)
    total = np.zeros((end, *events[0][1].shape[1:]))
    for start, sound in events:
        total[samples(start):][:len(sound)] += sound
    return total


def circle(seconds, *events):
    """Like `mix`, but what rings past the end comes round to the start."""
    sound = mix(*events)
    ring = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(ring)):
        lap = sound[start:start + len(ring)]
        ring[:len(lap)] += lap
    return ring


def bubbling(rng, seconds, per_second, low, high):
    """Many bubbles of pitches between `low` and `high`; the large, low ones ring longest."""
    pitches = low * (high / low) ** rng.uniform(size=round(seconds * per_second))
    return unit(circle(seconds, *(
        (rng.uniform(0, seconds), rng.uniform(0.4, 1) ** 2 * bubble(pitch, 0.012 + 35 / pitch))
        for pitch in pitches
    )))

"""One lock of hair in each style, root at the bottom. They are grey, because the dye multiplies them.

The starting dye is so dark that only strong sheen and deep partings still show through it.
"""

import math

from studio import (WHITE, along, clip, edges, fill, line, linear, picture, place, polar, smooth, symmetric,
                    taper)

WIDTH, LENGTH = 60, 216
MIDDLE = WIDTH / 2
PARTING, SHADE, BODY, BRIGHT = "#505050", "#909090", "#c2c2c2", "#f2f2f2"
FLUTTER = 5  # How far the dryer's second frame swings.


def _lengthwise(*stops):
    return linear(*stops, start=(0, 0), end=(0, LENGTH), scene=True)


def _spine(swing):
    """An upward line, swing(t) to the right of the middle at the fraction t of its length."""
    return smooth([(MIDDLE + swing(step / 24), 1 + (LENGTH - 3) * step / 24) for step in range(25)])


def _stretch(fibre, start, end):
    return smooth(along(fibre, 8, max(start, 0), min(end, 1)))


def _lock(spine, width, profile, sheens):
    """A smooth lock that catches the light at each fraction of its length in `sheens`."""
    outline = taper(spine, width, profile)
    fibres = [fibre for share in (0.14, 0.42, 0.7) for fibre in edges(spine, width * share, profile)]
    reach = 0.16 / len(sheens) ** 0.5
    stops = [stop for at in sheens for stop in ((at - reach, BODY), (at, BRIGHT), (at + reach, BODY))]
    partings = [fill(taper(_stretch(fibre, 0.1 + 0.13 * (i * 2 % 5), 1), 1.7), PARTING, opacity=0.55)
                for i, fibre in enumerate(fibres[1::2] + fibres[2:3])]
    gleams = [fill(taper(_stretch(fibre, at - reach + 0.03 * (i % 3 - 1), at + reach + 0.04 * (i % 2)), 3.6),
                   WHITE) for at in sheens for i, fibre in enumerate(fibres)]
    return [fill(outline, _lengthwise((0, "#b4b4b4"), *stops, (1, BODY))), clip(outline, gleams, partings),
            line(outline, _lengthwise((0, SHADE, 0), (0.3, SHADE, 0.7), (0.6, PARTING), (1, PARTING)), 1.5)]


def straight(sway):
    wisp = _lock(_spine(lambda t: (sway - 17) * t * t), 22, (0.1, 0.8, 1, 1, 0.8, 0.45, 0), [0.36])
    profile = (1, 1, 1, 1, 0.98, 0.9, 0.72, 0.42, 0)
    return [place(wisp, scale=(1, 0.9)), _lock(_spine(lambda t: (sway + 4) * t * t), 42, profile, [0.36])]


def soft_curl(sway):
    def wave(lag):
        return _spine(lambda t: 14 * min(1, 3 * t) * math.sin(t * 4.3 * math.pi + lag + sway * 0.14))

    return [_lock(wave(0.7), 15, (0.3, 1, 1, 1, 0.7, 0), [0.3, 0.75]),
            _lock(wave(0), 29, (1, 1, 1, 1, 0.95, 0.8, 0.5, 0), [0.24, 0.47, 0.7])]


def _coil(x, y, radius, side):
    """One turn of a ringlet: a glossy band that winds inward."""
    def spiral(start, end):
        turns = [start + (end - start) * step / 20 for step in range(21)]
        return smooth([polar(x, y, radius * (1 - 0.62 * t * t), -90 + side * (450 * t - 10)) for t in turns])

    spine, width, profile = spiral(0, 1), radius * 0.86, (0.1, 0.9, 1, 0.9, 0.7, 0.45, 0)
    fibres = edges(spine, width * 0.4, profile)
    return [fill(taper(spine, width, profile), linear(BRIGHT, BODY, SHADE), PARTING, 1.5),
            [fill(taper(fibre, 1.2), PARTING, opacity=0.45) for fibre in fibres],
            fill(taper(spiral(0.24, 0.62), width * 0.5), WHITE)]


def curl(sway):
    coils = [(56, 13), (82, 16), (110, 18), (139, 19), (167, 19), (193, 16)]
    core = _spine(lambda t: 5 * math.sin(t * 7 * math.pi) * (1 - t))
    return [_lock(core, 30, (0.9, 0.9, 1, 1, 1, 0.9, 0.7, 0), [0.16]),
            [_coil(MIDDLE + (-1) ** i * (3 - sway), y, radius, (-1) ** i)
             for i, (y, radius) in enumerate(coils)]]


def _rooted(drawing):
    """Rounds the root off, so that a row of them makes a smooth crown."""
    return clip(symmetric(f"M0 {LENGTH}L0 70C2 34 10 1 {MIDDLE} 1", MIDDLE), drawing)


def recipes():
    return {f"HV_{name}_Hair_{frame}.png": picture(lambda d=draw, s=sway: _rooted(d(s)), (WIDTH, LENGTH))
            for name, draw in (("Straight", straight), ("Curl", curl), ("Soft_Curl", soft_curl))
            for frame, sway in ((1, 0), (2, FLUTTER))}

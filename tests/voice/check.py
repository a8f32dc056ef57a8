#!/usr/bin/env python3
"""Fails when a line that the girl says is missing from assets/, is no MP3, or lasts longer than the game
leaves for it. Whether it decodes and is heard is the whole-game test's to say; this needs no decoder.
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art" / "sounds"))
from lines import LINES  # noqa: E402  (the lines live with the recipes that speak them)

# By MPEG version (1, 2 or 2.5), kilobits a second and samples a second for each index of the header.
BITRATES = {1: (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320),
            2: (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160)}
SAMPLE_RATES = {1: (44100, 48000, 32000), 2: (22050, 24000, 16000), 2.5: (11025, 12000, 8000)}
VERSIONS = {0b11: 1, 0b10: 2, 0b00: 2.5}
# Where the LAME tag keeps the samples that the encoder added, 12 bits before the sound and 12 after it.
ADDED_SAMPLES_AT = 21


def seconds(data):
    """How long a Layer III stream plays: its frames' samples, less what the encoder says it added."""
    start = 0
    if data[:3] == b"ID3":
        start = 10 + sum(byte << shift for byte, shift in zip(data[6:10], (21, 14, 7, 0)))
    samples, added, rate, first = 0, 0, None, True
    position = start
    while position + 4 <= len(data):
        header = int.from_bytes(data[position:position + 4], "big")
        version = VERSIONS.get(header >> 19 & 0b11)
        layer, bitrate_index, rate_index = header >> 17 & 0b11, header >> 12 & 0b1111, header >> 10 & 0b11
        if header >> 21 != 0x7FF or version is None or layer != 0b01 or bitrate_index in (0, 15) or rate_index == 3:
            if position == start:
                raise ValueError("does not start with an MPEG Layer III frame")
            break  # a tag at the end
        rate = SAMPLE_RATES[version][rate_index]
        per_frame = 1152 if version == 1 else 576
        length = (per_frame // 8) * BITRATES[min(version, 2)][bitrate_index] * 1000 // rate + (header >> 9 & 1)
        if position + length > len(data):
            break  # cut off in the middle of a frame
        frame = data[position:position + length]
        # The encoder's first frame may be silent and carry, after "Info" or "Xing", what it padded.
        tag = max(frame.find(b"Info"), frame.find(b"Xing"))
        if first and tag >= 0:
            lame = frame.find(b"LAME", tag)
            if lame >= 0:
                both = int.from_bytes(frame[lame + ADDED_SAMPLES_AT:lame + ADDED_SAMPLES_AT + 3], "big")
                added = (both >> 12) + (both & 0xFFF)
        else:
            samples += per_frame
        first = False
        position += length
    if rate is None:
        raise ValueError("holds no frames")
    return max(0, samples - added) / rate


def faults():
    for name, line in LINES.items():
        path = ROOT / "assets" / name
        if not path.is_file():
            yield f"{name}: missing"
            continue
        try:
            length = seconds(path.read_bytes())
        except ValueError as error:
            yield f"{name}: {error}"
            continue
        if length > line.within:
            yield f'{name}: "{line.sentence}" lasts {length:.2f} s, but the game leaves it {line.within} s'


if __name__ == "__main__":
    found = list(faults())
    print("\n".join(found) or f"All {len(LINES)} lines are in place and in time")
    sys.exit(1 if found else 0)

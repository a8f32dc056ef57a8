#!/usr/bin/env python3
"""Checks a dump of the game's window, as xwd writes it: every pixel beside the frame has the bars' colour,
and the frame shows the game. Usage: bars.py DUMP LEFT TOP WIDTH HEIGHT"""
import struct
import sys

BARS = 0x5C2F6E


def pixels(dump):
    """The colour at each point, and the size."""
    fields = struct.unpack(">25I", dump[:100])
    start, columns, rows, byte_order, bits, line, colours = (fields[i] for i in (0, 4, 5, 7, 11, 12, 19))
    start += colours * 12
    order = "big" if byte_order else "little"

    def colour(x, y):
        at = start + y * line + x * bits // 8
        return int.from_bytes(dump[at:at + bits // 8], order) & 0xFFFFFF

    return colour, columns, rows


def main(dump, left, top, width, height):
    colour, columns, rows = pixels(dump)
    beside = [colour(x, y) for y in range(rows) for x in range(columns)
              if not (left <= x < left + width and top <= y < top + height)]
    across = [colour(x, top + height // 2) for x in range(left, left + width)]
    if not beside or any(pixel != BARS for pixel in beside):
        return f"the bars of the {columns} x {rows} window are not plain"
    if across.count(BARS) > len(across) / 2:
        return f"the frame of the {columns} x {rows} window looks like a bar"
    return None


with open(sys.argv[1], "rb") as file:
    sys.exit(main(file.read(), *map(int, sys.argv[2:])))

"""The starting hairstyle: a tousled fringe between two big bunches of curls.

Where each strand is rooted goes into the position file. How it starts out goes into the game's own table,
so after a change here remake both:

    art/make HairSalonConfig.plist
    (cd art && python3 -B -m pictures.salon) > Classes/salon/StartingStyleRows.cpp

Everything is in scene coordinates. Rotations are the game's: clockwise, 0 up and 180 hanging down.
"""

import itertools
import math
import plistlib
import random
from dataclasses import dataclass, replace

import girl
from studio import along, between, warped

from .customer import PLACES, RISE, in_scene
from .strands import LENGTH

LEFT, RIGHT = -1, 1
SCALP = warped(girl.SCALP, in_scene)
HAIRLINE = "M214 606C222 670 270 722 383 724C496 722 544 670 552 606"
SHORTEST, LONGEST = 0.11, 0.476454  # Of the hanging front strands.

# Arcs of roots: how far from the scalp's outline to the hairline, how many, and how much sooner they end.
CAP_ARCS = ((-0.16, 29, 0), (-0.08, 42, 44), (0.3, 21, 0), (0.42, 48, 34), (0.7, 49, 32), (0.95, 49, 32))
# Each rotation with the number of strands that take it. The cap fans out from left to right.
CAP_FAN = ((-172.303940, 63), (-172.303955, 2), (-173.018906, 4), (-173.018921, 1), (180.009995, 106),
           (179.999985, 7), (176.185913, 3), (176.185898, 7), (173.990967, 12), (167.082199, 33))
BUNCH_FANS = {
    LEFT: ((-106.493462, 3), (-104.036240, 1), (-92.073151, 8), (-91.822426, 4), (-91.218864, 9), (-90, 6),
           (-87.013359, 16), (-83.541168, 1), (-83.400085, 2)),
    RIGHT: ((93.576416, 1), (93.035568, 4), (91.245354, 2), (90.888229, 3), (90, 17), (88.683083, 17)),
}

# Rows that are set by hand: row -> (rotation, length).
CAP_ROWS = {13: (176.185913, 0.188366), 21: (180.009995, 0.227147), 33: (179.999985, 0.218837),
            272: (-172.303940, 0.221607)}
TUFT_ROWS = {42: 0.16, 43: 0.13, 44: 0.099723, 194: 0.15}
BUNCH_ROWS = {0: (-91.218864, 0.999446), 3: (-90, 0.049861), 12: (-92.073151, 1.091413), 36: (-87.013359, 1),
              72: (88.683083, 0.566205), 93: (90, 1)}
BUNCH_LENGTHS = {1: 0.4, 2: 0.9, 4: 0.4, 5: 0.95,
                 **dict.fromkeys([6, 7, 8, 9, 13, 14, 15, 19, 20, 21, 22], 1.02)}
STRAIGHT_BACK_ROWS = (1, 3, 4, 36)

# The curls that lie over each temple: row -> (rotation, length), from the top down.
TEMPLE_CURLS = {
    LEFT: {**dict.fromkeys(range(8), (-91.218864, 1)), 8: (-91.218864, 0.85), 9: (-90, 0.7), 10: (-90, 0.62),
           11: (-90, 0.8), 12: (-90, 0.66), 154: (-90, 0.75), 155: (-90, 0.563435)},
    RIGHT: {**dict.fromkeys([*range(47, 56), 106, 108], (90, 1)), 45: (90, 0.871745), 46: (90, 0.7),
            56: (90, 0.62), 57: (90, 0.76), 107: (90.000015, 0.6)},
}


@dataclass
class Strand:
    root: tuple
    rotation: float = 180
    length: float = 1
    style: str = "Straight"


def _spread(fan):
    return [rotation for rotation, count in fan for _ in range(count)]


def _on_side(side, x, y):
    """A point given for the left side, on either."""
    return (x if side == LEFT else 2 * girl.CENTRE - x), y


def _fringe_height(x):
    """Where the fringe ends: just above the brows, parted over one of them, and far down at the temples."""
    parting = 34 * math.exp(-((x - 424) / 22) ** 2)
    return 650 + parting - 2.2 * max(0, abs(x - girl.CENTRE) - 124)


def _cap(chance):
    """The hanging strands, on nested arcs from the outline of the scalp in to the hairline.

    The game draws the highest roots on top, so the few locks of the outer arc are the ones that show. All
    the others end sooner, and only thicken the cap under them.
    """
    roots = []
    for depth, count, ends_early in CAP_ARCS:
        for outer, inner in zip(along(SCALP, count, 0.045, 0.955), along(HAIRLINE, count)):
            x, y = between(outer, inner, depth + (depth > 0.2) * chance.uniform(-0.12, 0.12))
            roots.append((x + chance.uniform(-3, 3), y, ends_early + chance.uniform(-9, 9)))
    roots.sort(key=lambda root: root[0] + chance.uniform(-30, 30))
    strands = []
    for (x, y, ends_early), rotation in zip(roots, _spread(CAP_FAN), strict=True):
        tip_x = x + 80 * math.sin(math.radians(rotation))
        is_under_temple = ends_early > 20 and abs(x - girl.CENTRE) > 110
        reach = min(y - _fringe_height(tip_x), 66 if is_under_temple else 112) - ends_early
        strands.append(Strand((x, y), rotation, min(max(reach / LENGTH, SHORTEST), LONGEST)))
    return strands


def _take(strands, rotation, key):
    """Removes the first strand by `key` among those with the rotation."""
    strand = min((strand for strand in strands if strand.rotation == rotation), key=key)
    strands.remove(strand)
    return strand


def _temple_curls(side):
    """Full-length curls under shorter ones, so that curl ends show all over the bunch."""
    full = [row for row, (_, length) in TEMPLE_CURLS[side].items() if length == 1]
    short = [row for row in TEMPLE_CURLS[side] if row not in full]
    # Stacked in pairs, since curls that overlap by only a little look like a ribbed tube.
    roots = [*zip(full, itertools.cycle(((240, 712), (218, 680), (230, 650), (212, 618), (226, 590)))),
             *zip(short, itertools.cycle(((234, 700), (208, 662), (212, 634), (206, 600))))]
    return {row: Strand(_on_side(side, *root), *TEMPLE_CURLS[side][row], "Curl") for row, root in roots}


def front_strands():
    cap = _cap(random.Random(4))
    rows = _temple_curls(LEFT) | _temple_curls(RIGHT)
    for row, (rotation, length) in CAP_ROWS.items():
        rows[row] = replace(_take(cap, rotation, lambda s: abs(s.length - length)), length=length)
    for index, (row, length) in enumerate(TUFT_ROWS.items()):
        rows[row] = Strand((532 + 5 * index, 690 - 12 * index), 90.000015, length)
    return [rows.get(row) or cap.pop(0) for row in range(len(rows) + len(cap))]


def _bunch(side, chance):
    """Curls whose roots hide behind her head, placed so that their tips draw a round bunch.

    The steepest would stick out of it. They are rooted across the head, and show once they hang wet.
    """
    level = sorted(_spread(BUNCH_FANS[side]), key=lambda rotation: abs(abs(rotation) - 90))
    showing, tucked = sorted(level[:-12], key=abs, reverse=True), level[-12:]
    roots = along("M392 478C310 478 240 516 224 590C216 660 256 730 334 738", len(showing))
    roots = [_on_side(side, x + 26 * (i % 2) + chance.uniform(-8, 8), y) for i, (x, y) in enumerate(roots)]
    roots += [_on_side(-side, *root) for root in along("M262 540C212 540 200 580 204 650", len(tucked))]
    return [Strand(root, rotation, 1, "Curl") for root, rotation in zip(roots, showing + tucked)]


def back_strands():
    chance = random.Random(2)
    strands = []
    for side in (LEFT, RIGHT):
        bunch = _bunch(side, chance)
        chance.shuffle(bunch)
        rows = range(len(strands), len(strands) + len(bunch))
        by_hand = {row: replace(_take(bunch, rotation, lambda s: side * s.root[0]), length=length)
                   for row, (rotation, length) in BUNCH_ROWS.items() if row in rows}
        bunch.sort(key=lambda strand: side * (strand.root[0] - girl.CENTRE) > 0)  # Odd lengths stay hidden.
        strands += [by_hand.get(row) or replace(bunch.pop(0), length=BUNCH_LENGTHS.get(row, 1))
                    for row in rows]
    for row in STRAIGHT_BACK_ROWS:
        strands[row].style = "Straight"
    return strands


def _front_nudge(y):
    for low, high, drop in ((660, 2000, 54), (770, 2000, 10), (780, 2000, 8), (770, 780, 2), (760, 770, 3),
                            (750, 760, 2)):
        y -= drop * (low < y < high)
    return y


def _back_nudge(y):
    return y + (35 if y < 450 else -67 if y > 720 else -50 if y > 660 else 0)


def _strand_group(strands, nudge):
    """The game nudges every root for the tall window, so each height is the one that it nudges into place."""
    heights = [min(range(450, 900), key=lambda y: abs(nudge(y) - strand.root[1])) for strand in strands]
    return {"PosX": {str(row): round(strand.root[0]) for row, strand in enumerate(strands)},
            "PosY": {str(row): y for row, y in enumerate(heights)}}


def write_positions(path):
    positions = {name: {"PosX": x, "PosY": y + RISE} for name, (x, y) in PLACES.items()}
    positions["FrontHair"] = _strand_group(front_strands(), _front_nudge)
    positions["BackHair"] = _strand_group(back_strands(), _back_nudge)
    path.write_bytes(plistlib.dumps(positions, sort_keys=False))


def recipes():
    return {"HairSalonConfig.plist": write_positions}

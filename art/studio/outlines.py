"""Outlines: making, measuring and moving path data."""

import bisect
import itertools
import math
import re

CORNER = "corner"


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def _commands(outline):
    for letter, numbers in re.findall(r"([A-Za-z])([^A-Za-z]*)", outline):
        if letter not in "MLCQZ":
            raise ValueError(f"an outline takes only M, L, C, Q and Z, not {letter}: {outline[:60]}")
        values = [float(value) for value in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", numbers)]
        points = list(zip(values[::2], values[1::2]))
        count = {"C": 3, "Q": 2}.get(letter, 1)
        for start in range(0, max(len(points), 1), count):
            yield ("L" if letter == "M" and start else letter), points[start:start + count]


def between(first, second, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def polygon(points, closed=True):
    return "M" + "L".join(map(_pair, points)) + ("Z" if closed else "")


def smooth(points, closed=False):
    """A curve through the points. It comes to a sharp point at any given as (x, y, CORNER)."""
    count = len(points)

    def handle(index, toward):
        here, target = points[index % count], points[(index + toward) % count]
        if len(here) > 2 or (not closed and index in (0, count - 1)):
            return between(here[:2], target, 0.3)
        behind = points[(index - toward) % count]
        reach = math.dist(here[:2], target[:2]) / (math.dist(behind[:2], target[:2]) or 1) * 0.35
        return here[0] + (target[0] - behind[0]) * reach, here[1] + (target[1] - behind[1]) * reach

    curves = (f"C{_pair(handle(i, 1))} {_pair(handle(i + 1, -1))} {_pair(points[(i + 1) % count])}"
              for i in range(count if closed else count - 1))
    return f"M{_pair(points[0])}{''.join(curves)}{'Z' if closed else ''}"


def warped(outline, function):
    """The outline with function(x, y) applied to each of its points."""
    return "".join(letter + " ".join(_pair(function(*point)) for point in points)
                   for letter, points in _commands(outline))


def moved(outline, x=0, y=0, scale=1, turn=0):
    """The outline scaled and turned about the origin, then shifted."""
    cos, sin = polar(0, 0, scale, turn)
    return warped(outline, lambda u, v: (x + u * cos - v * sin, y + u * sin + v * cos))


def flipped(outline, axis=0):
    return warped(outline, lambda x, y: (2 * axis - x, y))


def backwards(outline):
    """An open outline, run from its end to its start."""
    commands = list(_commands(outline))
    steps = [letter + " ".join(map(_pair, [*points[-2::-1], before[-1]]))
             for (_, before), (letter, points) in zip(commands, commands[1:])]
    return f"M{_pair(commands[-1][1][-1])}{''.join(reversed(steps))}"


def joined(*outlines):
    """Open outlines joined end to start, and closed."""
    return outlines[0] + "".join("L" + outline.lstrip()[1:] for outline in outlines[1:]) + "Z"


def symmetric(half, axis=0):
    """A closed outline from one open half of it."""
    return joined(half, backwards(flipped(half, axis)))


def ellipse(x, y, radius_x, radius_y=None):
    unit = "M1 0C1 .552 .552 1 0 1C-.552 1 -1 .552 -1 0C-1 -.552 -.552 -1 0 -1C.552 -1 1 -.552 1 0Z"
    return warped(unit, lambda u, v: (x + u * radius_x, y + v * (radius_y or radius_x)))


def rounded(points, radius):
    """A polygon with rounded corners."""
    corners = []
    for before, here, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        start, end = (between(here, other, min(0.5, radius / (math.dist(here, other) or 1)))
                      for other in (before, after))
        handles = " ".join(_pair(between(point, here, 0.552)) for point in (start, end))
        corners.append(f"M{_pair(start)}C{handles} {_pair(end)}")
    return joined(*corners)


def box(left, bottom, width, height, radius=0):
    right, top = left + width, bottom + height
    corners = [(left, bottom), (right, bottom), (right, top), (left, top)]
    return rounded(corners, min(radius, width / 2, height / 2))


def _bezier(points, t):
    while len(points) > 1:
        points = [between(a, b, t) for a, b in zip(points, points[1:])]
    return points[0]


def _flatten(outline):
    flat = []
    for letter, points in _commands(outline):
        if letter == "M":
            start = points[0]
        if letter in "CQ":
            controls = [flat[-1], *points]
            flat += [_bezier(controls, step / 20) for step in range(1, 21)]
        else:
            flat.append(points[0] if points else start)
    return flat


def bounds(outline):
    """(left, bottom, right, top)"""
    xs, ys = zip(*_flatten(outline))
    return min(xs), min(ys), max(xs), max(ys)


def along(outline, count, start=0, end=1):
    """Evenly spaced points on an outline, between two fractions of its length."""
    flat = _flatten(outline)
    lengths = [0, *itertools.accumulate(map(math.dist, flat, flat[1:]))]
    points = []
    for index in range(count):
        length = lengths[-1] * (start + (end - start) * index / max(count - 1, 1))
        i = min(max(bisect.bisect(lengths, length), 1), len(flat) - 1)
        step = lengths[i] - lengths[i - 1] or 1
        points.append(between(flat[i - 1], flat[i], (length - lengths[i - 1]) / step))
    return points


def headings(points):
    """The direction of travel at each point, in degrees."""
    return [math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
            for before, after in zip([points[0], *points], [*points[1:], points[-1]])]


def edges(spine, width, profile=(0, 1, 0)):
    """The two open edges of a stroke whose width follows `profile`, fractions spread evenly along it."""
    points = along(spine, 32)
    curve = _flatten(smooth([(1000 * i, 100 * share) for i, share in enumerate(profile)]))
    shares = [max(0, curve[round(i / 31 * (len(curve) - 1))][1] / 100) for i in range(32)]
    return [smooth([polar(*point, width * share / 2, heading + side)
                    for point, heading, share in zip(points, headings(points), shares)])
            for side in (90, -90)]


def taper(spine, width, profile=(0, 1, 0)):
    """A brush stroke along an open outline; by default pointed at both ends."""
    left, right = edges(spine, width, profile)
    return joined(left, backwards(right))


def scallops(outline, count, depth):
    """The outline as a row of bumps on its left-hand side (right-hand for a negative depth)."""
    points = along(outline, count + 1)
    bumps = []
    for start, end in zip(points, points[1:]):
        outward = headings([start, end])[0] + 90
        bumps.append("C" + " ".join(_pair(polar(*point, depth * 1.33, outward)) for point in (start, end))
                     + " " + _pair(end))
    return f"M{_pair(points[0])}{''.join(bumps)}"

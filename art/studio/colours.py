"""The palette, and shades that stay lively."""

import colorsys

WHITE = "#ffffff"
CREAM = "#fff6e6"
PINK = "#ff7db4"
ROSE = "#f2508f"
RED = "#f4546a"
CORAL = "#ff8c78"
ORANGE = "#ffa648"
YELLOW = "#ffdc55"
GOLD = "#f8c347"
GREEN = "#7cd35f"
MINT = "#7fe3c6"
TEAL = "#32c1c4"
SKY = "#7fd0fa"
BLUE = "#559cf2"
LILAC = "#c9a6f5"
PURPLE = "#9f6be6"
SILVER = "#ccd5e6"
WOOD = "#dda36b"
INK = "#43202a"
SHADOW = "#5c2f6e"
RAINBOW = (PINK, ORANGE, YELLOW, MINT, SKY, LILAC)


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(255 * channel):02x}" for channel in channels)


def mix(first, second, amount=0.5):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.25):
    """A deeper shade. It gains saturation, and yellows lean to orange, where black would make it muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.04:
        hue = 0.72
    elif 0.04 < hue < 0.2:
        hue -= hue * 0.45 * amount
    saturation = min(1, saturation + amount * min(0.55, 0.25 + saturation))
    return _colour(colorsys.hsv_to_rgb(hue, saturation, value * (1 - 0.72 * amount)))

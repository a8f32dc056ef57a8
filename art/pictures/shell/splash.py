"""The maker's splash, and the loading screen."""

from studio import (BLUE, LILAC, PINK, PURPLE, RAINBOW, SKY, SQUASH, WHITE, YELLOW, both_sides, box, button,
                    clip, darker, ellipse, fill, glossy, glow, heart, lighter, line, linear, pearl, picture,
                    place, polar, shadowed, star, taper)

from .garden import cloud
from .lettering import logo
from .parts import GO_GREEN, MIDDLE, backdrop, centred, glitter, strewn, sunburst

PLAY_OFF_CENTRE = 14  # The game places the button this far right of the middle.


def butterfly():
    """The maker's emblem, 300 across."""
    upper = "M-6 6C-24 84 -96 134 -134 112C-166 90 -146 10 -92 -8C-60 -18 -26 -10 -6 6Z"
    lower = "M-6 0C-50 6 -116 -14 -114 -64C-112 -108 -60 -116 -34 -84C-16 -60 -8 -30 -6 0Z"
    feeler = "M-6 62C-12 92 -24 108 -40 114"
    plum = darker(PURPLE, 0.6)
    wings = [line(upper + lower, WHITE, 15),
             glossy(lower, SKY, glow(-20, -14, 60, 50, LILAC), heart(-68, -56, 22, WHITE, 140)),
             glossy(upper, PINK, glow(-20, 10, 84, 70, YELLOW), heart(-92, 56, 30, WHITE, 48),
                    pearl(-48, 26, 8), pearl(-118, 20, 6)),
             line(feeler, plum, 4), pearl(-42, 115, 9, YELLOW)]
    face = [both_sides([fill(ellipse(-9, 48, 3.4, 4.6), plum), glow(-15, 38, 7, 5, PINK)]),
            line("M-7 37Q0 29 7 37", plum, 2.4)]
    return [both_sides(wings), glossy(taper("M0 36L0 -84", 32, (0.7, 1, 0.85, 0.6, 0.1)), PURPLE),
            glossy(ellipse(0, 44, 26, 24), LILAC, shine=0), face]


def _dream_sky():
    """About the origin, and wide enough for either way up."""
    stars = [star(x, y, 7 + 9 * size, lighter(RAINBOW[int(size * 60) % 6], 0.3), size * 70)
             for x, y, size in strewn(4, 30, -500, -300, 500, 640)]
    return [fill(box(-600, -700, 1200, 1400), linear("#8f7ae8", "#c5a4f6", "#ffc4e0", "#ffe9cf")),
            sunburst(0, 150, 760, 18, 0.4), stars, glitter(9, 30, -500, -400, 500, 640)]


def _cloud_bank(y):
    return [shadowed(place(cloud(), x, y + rise, scale), -5, 9, 0.4, LILAC) for x, rise, scale in
            ((-330, 70, 2), (340, 84, 2.1), (-500, 0, 2), (520, 0, 2), (-170, -10, 2.3), (190, -14, 2.3))]


def _brand():
    rainbow = [line(ellipse(0, 0, 300 - 22 * band), lighter(colour, 0.1), 23)
               for band, colour in enumerate(RAINBOW)]
    bow = clip(box(-400, 0, 800, 400), line(ellipse(0, 0, 245), WHITE, 146), rainbow)
    return [glow(0, 110, 300, 260, WHITE, 0.7), bow,
            [place(cloud(), side * 244, 0, (side * 1.05, 1.1)) for side in (-1, 1)],
            shadowed(place(butterfly(), 0, 150, 1.1, -8), 8, 6),
            place(logo("Brivora", (PURPLE, BLUE), "#5a3cae", 0.0002), 0, -226, 1.02)]


def _portrait():
    return place([_dream_sky(), _cloud_bank(-620), place(_brand(), 0, 190)], *MIDDLE)


def _landscape():
    return [_dream_sky(), _cloud_bank(-400), place(_brand(), 0, 134, 0.72)]


def _spinner():
    return [shadowed(heart(*polar(0, 0, 72, -30 * step), 9 + step * 0.9, RAINBOW[step % 6], -30 * step - 90))
            for step in range(12)]


def recipes():
    play = [glow(0, 0, 124, 124, WHITE, 0.9), button(0, 0, 98, GO_GREEN, "play")]
    return {
        "splash_brivora_portarit.png": backdrop(_portrait),
        "splash_brivora_landscape.png": centred(_landscape, (1024, 768)),
        "play_portrait.png": picture(play, (270, 200), (PLAY_OFF_CENTRE, 0), squash=SQUASH),
        "Loading_Bgipad.png": centred([_dream_sky(), _cloud_bank(-600), glow(0, 0, 190, 190, WHITE, 0.8)],
                                      (768, 1280)),
        "Loading_Loading.png": centred(_spinner, (200, 200)),
    }

"""Ten necklaces, in the close-up's coordinates. They are bold, since the dress-up shows them at a third."""

from girl import CENTRE, NECK_SIDES
from studio import (BLUE, CORAL, DROP, GOLD, GREEN, LILAC, PINK, RAINBOW, RED, ROSE, SILVER, SKY, TEAL, WHITE,
                    YELLOW, along, bow, darker, flower, gem, glossy, headings, heart, leaf, line, moved,
                    pearl, scallops, sparkle, star, taper)

from .trinkets import butterfly, crescent, set_gem, shell, snowflake, wire

EMERALD = "#2fc98c"


def _string(lowest, spread=22):
    """From one side of her neck to the other, hanging down to a given height."""
    (left, top), (right, _) = NECK_SIDES
    sag = top - (top - lowest) * 4 / 3
    return f"M{left - 2} {top}C{left - spread} {sag} {right + spread} {sag} {right + 2} {top}"


def _toward_the_middle(items):
    """Both ends first, so that the middle of a row lies on top."""
    return [item for _, item in sorted(enumerate(items), key=lambda each: -abs(2 * each[0] - len(items) + 1))]


def _beads(string, count, radius, colours):
    return _toward_the_middle([pearl(*spot, radius, colours[i % len(colours)])
                               for i, spot in enumerate(along(string, count))])


def _chain(lowest, colour=GOLD):
    string = _string(lowest, 4)
    return [wire(string, 4.5, colour), _beads(string, (330 - lowest) // 5, 4.6, [colour])]


def pearls():
    return [_beads(_string(196, 44), 15, 11, ["#fdeef4"]), _beads(_string(238), 12, 9, ["#fdeef4"]),
            set_gem(CENTRE, 194, 20, ROSE)]


def locket():
    return [_chain(216), heart(CENTRE, 190, 44, GOLD), heart(CENTRE, 190, 35, ROSE), sparkle(364, 206, 14)]


def garland():
    string = _string(216, 40)
    between = along(string, 6, 0.08, 0.92)
    side = [(14, WHITE), (20, LILAC), (24, YELLOW)]
    blooms = [flower(*spot, *bloom, spot[0])
              for spot, bloom in zip(along(string, 7), [*side, (30, PINK), *reversed(side)])]
    return [wire(string, 4, GREEN),
            [leaf(x + (x - CENTRE) * 0.3, y - 14, 19, GREEN, heading + 90)
             for (x, y), heading in zip(between, headings(between))], _toward_the_middle(blooms)]


def night_sky():
    charms = [[wire(f"M{x:.1f} {y:.1f}L{x:.1f} {y - 20:.1f}", 3), star(x, y - 28, 17, SKY)]
              for x, y in along(_string(228, 4), 2, 0.24, 0.76)]
    return [charms, _chain(228), wire("M383 228L383 206"), crescent(CENTRE - 3, 178, 35),
            star(394, 184, 14, GOLD)]


def sweets():
    return _beads(_string(186, 40), 12, 15, RAINBOW)


def ribbon():
    band = "M335 312Q383 278 431 312"
    return [line(scallops("M333 300Q383 264 433 300", 8, -5), WHITE, 7),
            glossy(taper(band, 21, (1, 1)), RED, width=2, shine=0), wire("M383 280L383 244"),
            glossy(moved(DROP, CENTRE, 222, 0.52), SKY, width=2), bow(CENTRE, 284, 46, RED),
            set_gem(CENTRE, 285, 11, SKY)]


def butterfly_pendant():
    return [_chain(214), butterfly(CENTRE, 196, 52, BLUE)]


def seashells():
    string = _string(222, 26)
    return [_beads(string, 17, 7.5, (TEAL, WHITE)),
            [star(x, y - 6, 19, CORAL, x) for x, y in along(string, 2, 0.25, 0.75)],
            shell(CENTRE, 192, 38, "#ffa9c9"), pearl(CENTRE, 180, 11)]


def crown_jewels():
    string = _string(236, 26)
    spots = along(string, 5, 0.2, 0.8)
    drops = [glossy(moved(DROP, x + (x - CENTRE) * 0.3, y - 14 - 42 * size, size, (x - CENTRE) * 0.6),
                    EMERALD, width=2) for (x, y), size in zip(spots, (0.3, 0.42, 0.66, 0.42, 0.3))]
    return [drops, glossy(taper(string, 24, (0.3, 0.8, 1, 0.8, 0.3)), GOLD, width=2, shine=0),
            _toward_the_middle([set_gem(*spot, 14, EMERALD) for spot in spots]), sparkle(374, 190, 13)]


def frost():
    return [_chain(226, SILVER), [gem(*spot, 10, SKY) for spot in along(_string(226, 4), 4, 0.17, 0.83)],
            snowflake(CENTRE, 186, 44, WHITE, darker(SKY, 0.25)), gem(CENTRE, 186, 13, SKY)]


NECKLACES = (pearls, locket, garland, night_sky, sweets, ribbon, butterfly_pendant, seashells, crown_jewels,
             frost)

"""The spa: the room, the girl, what troubles her skin, the tools, and what they give off."""

from . import bottles, customer, effects, instruments, patches, room, skin, washing


def recipes():
    return {name: recipe
            for module in (room, customer, skin, washing, patches, instruments, bottles, effects)
            for name, recipe in module.recipes().items()}

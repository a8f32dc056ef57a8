"""The screens around the activities: splash, title, level screen, languages, settings and loading."""

from . import controls, doorways, garden, house, languages, parlour, splash, title


def recipes():
    return {name: recipe
            for module in (splash, parlour, title, garden, house, doorways, controls, languages)
            for name, recipe in module.recipes().items()}

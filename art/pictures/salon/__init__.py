"""The hair salon: the girl, her strands and where they grow, the room, the tools and what they give off."""

from . import customer, cutters, hairdo, room, strands, styling, washing


def recipes():
    return {name: recipe for module in (customer, cutters, hairdo, room, strands, styling, washing)
            for name, recipe in module.recipes().items()}

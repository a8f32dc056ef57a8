"""The makeup table, and the hairstyles and cosmetics that she also wears in the dress-up."""


def recipes():
    # Late, because this group and the wardrobe borrow from each other.
    from . import collection, controls, room, sitter

    return {name: recipe for module in (room, sitter, controls, collection)
            for name, recipe in module.recipes().items()}

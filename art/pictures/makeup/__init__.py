"""The makeup table, and the hairstyles and cosmetics that she also wears in the dress-up."""


def recipes():
    from . import collection, controls, room, sitter  # Late: the wardrobe imports `tiles` and needs no more.

    return {name: recipe for module in (room, sitter, controls, collection)
            for name, recipe in module.recipes().items()}

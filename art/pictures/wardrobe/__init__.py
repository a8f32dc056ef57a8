"""The dress-up: its room and controls, the full-length girl, and her dresses, shoes and jewellery."""


def recipes():
    # Late, because this group and the makeup borrow each other's tiles.
    from . import collection, controls, room

    return collection.recipes() | controls.recipes() | room.recipes()

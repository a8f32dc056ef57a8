"""The face treatment: the nurse's room, the patient, her scrapes, and the tools that mend them."""

from . import guides, kit, patient, room


def recipes():
    return room.recipes() | patient.recipes() | kit.recipes() | guides.recipes()

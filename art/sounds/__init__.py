"""Every sound of the game: the voice, the two tunes and the effects.

What is heard:                          What it is made with:
  lines.py    the spoken sentences        voice.py   the girl's voice; speaker.py reads, tools.py installs
  music.py    the two tunes               score.py   notation; midi.py plays it on the sound font
  chimes.py   bells and harp              synth.py   noise, tones, envelopes and small impacts
  buttons.py  taps and pop-ups            master.py  how loud each kind of sound is; MP3 encoding
  hair.py     the hair salon's tools
  skin.py     the spa's and the face treatment's tools
"""

import sys
from collections.abc import Callable
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# A command or a file that must exist, and the Debian package that brings it.
PACKAGES = {
    "fluidsynth": "fluidsynth",
    "lame": "lame",
    SOUND_FONT: "fluid-soundfont-gm",
    "/usr/lib/python3/dist-packages/numpy/__init__.py": "python3-numpy",
    # For the voice's venv; see tools.py.
    f"/usr/lib/python3.{sys.version_info.minor}/ensurepip/__init__.py": "python3-venv",
}


def recipes() -> dict[str, Callable[[Path], None]]:
    """Each sound's file name, with the function that writes it at a given path."""
    # Imported late: these need numpy, which the workshop installs only after it has read the recipes.
    import workshop
    workshop.install(PACKAGES)
    from . import buttons, chimes, hair, music, skin, voice

    groups = (voice, music, chimes, buttons, hair, skin)
    return {name: recipe for group in groups for name, recipe in group.RECIPES.items()}

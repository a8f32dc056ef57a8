"""Every sound of the game: the voice, the two tunes and the effects.

What is heard:                          What it is made with:
  lines.py    the spoken sentences        voice.py   the speech synthesiser
  music.py    the two tunes               score.py   notation; midi.py plays it on the sound font
  chimes.py   bells and harp              synth.py   noise, tones, envelopes and small impacts
  buttons.py  taps and pop-ups            master.py  how loud each kind of sound is; MP3 encoding
  hair.py     the hair salon's tools
  skin.py     the spa's and the face treatment's tools
"""

from collections.abc import Callable
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
VOICE_MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"

# A command or a file that must exist, and the Debian package that brings it.
PACKAGES = {
    "festival": "festival",
    "fluidsynth": "fluidsynth",
    "hts_engine": "htsengine",
    "lame": "lame",
    SOUND_FONT: "fluid-soundfont-gm",
    VOICE_MODEL: "festvox-us-slt-hts",
    "/usr/lib/python3/dist-packages/numpy/__init__.py": "python3-numpy",
}


def recipes() -> dict[str, Callable[[Path], None]]:
    """Each sound's file name, with the function that writes it at a given path."""
    # Imported late: these need numpy, and PACKAGES must be readable before it is installed.
    from . import buttons, chimes, hair, music, skin, voice

    groups = (voice, music, chimes, buttons, hair, skin)
    return {name: recipe for group in groups for name, recipe in group.RECIPES.items()}

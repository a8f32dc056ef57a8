#!/usr/bin/env python3
"""Fails when an include runs against the layers: a folder includes only itself and what it stands on.

The drawing knows no node, and an activity knows no other screen: it names the next one through the
kit's table of scene factories, which the launch fills.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

BELOW_THE_DRAWING = {"core", "services"}
DRAWING = BELOW_THE_DRAWING | {"drawing"}
# The graph: nodes with their actions, timers and listeners, which hand the drawing what to draw.
GRAPH = DRAWING | {"scene", "motion", "input"}
STAGE = GRAPH | {"sdl", "jni"}
BELOW_THE_SCREENS = STAGE | {"bridge", "kit"}
ACTIVITIES = ("salon", "spa", "treatment", "makeover")

# What each folder may include, by the first folder of the included path.
MAY_INCLUDE = {
    "stagekit/core": {"core"},
    "stagekit/services": BELOW_THE_DRAWING,
    "stagekit/drawing": DRAWING,
    "stagekit/scene": GRAPH,
    "stagekit/motion": GRAPH,
    "stagekit/input": GRAPH,
    "Classes/bridge": STAGE | {"bridge"},
    "Classes/kit": BELOW_THE_SCREENS,
    **{f"Classes/{activity}": BELOW_THE_SCREENS | {activity} for activity in ACTIVITIES},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/', re.MULTILINE)


def faults():
    for folder, allowed in MAY_INCLUDE.items():
        for source in sorted((ROOT / folder).glob("*.[ch]*")):
            for included in INCLUDE.findall(source.read_text()):
                if included not in allowed:
                    yield f"{source.relative_to(ROOT)} includes {included}/"


def main():
    found = list(faults())
    for fault in found:
        print(fault)
    print(f"{len(MAY_INCLUDE)} folders, {len(found)} includes against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

"""What the commands share: finding recipes by name, installing tools, and running recipes in parallel."""

import fnmatch
import importlib
import multiprocessing
import os
import pkgutil
import shutil
import subprocess
import sys
import traceback
from pathlib import Path

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"

# A command or file that must exist, and the Debian package that brings it. A group may list its own.
PICTURE_PACKAGES = {
    "rsvg-convert": "librsvg2-bin",
    "pngquant": "pngquant",
    "/usr/lib/python3/dist-packages/PIL": "python3-pil",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf": "fonts-noto-core",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc": "fonts-noto-cjk",
}

_running = {}  # Forked workers inherit the recipes from here, since closures cannot be pickled.


def install(packages):
    missing = sorted({package for need, package in packages.items()
                      if not (os.path.exists(need) or shutil.which(need))})
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    commands = (["apt-get", "update"], ["apt-get", "install", "-y", "--no-install-recommends", *missing])
    can_install = all(shutil.which(tool) for tool in [*sudo, "apt-get"])
    if not can_install or any(subprocess.run(sudo + command).returncode for command in commands):
        sys.exit(f"Please install these Debian packages, or their equivalents: {' '.join(missing)}")


def asset_groups():
    """Group name -> module name."""
    found = pkgutil.iter_modules([str(ART / "pictures")])
    return {module.name: f"pictures.{module.name}" for module in found} | {"sounds": "sounds"}


def _load(modules):
    """File name -> (recipe, module)."""
    found = {}
    for module in map(importlib.import_module, dict.fromkeys(modules)):
        for name, recipe in module.recipes().items():
            if name in found:
                sys.exit(f"{name} has two recipes: in {found[name][1].__name__} and in {module.__name__}")
            found[name] = recipe, module
    return found


def select(names, groups):
    """The recipes for some groups, files and patterns, with their tools installed.

    Other groups are imported only if a file or a pattern has to be looked for.
    """
    install(PICTURE_PACKAGES)
    chosen = _load(groups[name] for name in names if name in groups)
    patterns = [name for name in names if name not in groups]
    everything = _load(groups.values()) if patterns else {}
    for pattern in patterns:
        matches = fnmatch.filter(everything, pattern)
        if not matches:
            sys.exit(f"No file or group matches '{pattern}'. The groups are: {', '.join(groups)}")
        chosen |= {name: everything[name] for name in matches}
    install({need: package for _, module in chosen.values()
             for need, package in getattr(module, "PACKAGES", {}).items()})
    return {name: recipe for name, (recipe, _) in chosen.items()}


def _run(path):
    try:
        _running[path.name](path)
    except (Exception, SystemExit):
        return f"Could not make {path.name}:\n{traceback.format_exc()}"
    return None


def run(recipes, folder, jobs):
    folder.mkdir(parents=True, exist_ok=True)
    _running.update(recipes)
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        failures = list(filter(None, pool.imap(_run, [folder / name for name in recipes])))
    if failures:
        sys.exit("\n".join(failures))


def add_jobs_option(parser):
    parser.add_argument("-j", "--jobs", type=int, choices=range(1, 65), metavar="N",
                        default=max(1, os.cpu_count() // 2 - 1), help="files to make at once")

"""Recipes: functions that write one file each, given its path."""

import io
import plistlib
import subprocess

from .svg import definitions_for, markup

SQUASH = 0.8  # For pictures that the window shows 1.25 times too tall.
_BLEED = 32  # A blur fades at the edge of the canvas, so pictures are drawn larger and cropped.
_LEAST_QUALITY = 96  # A palette that does worse than this shows as grain on skin and walls.
_PARTICLE_KEYS = frozenset("""
    texture capacity duration rate burst life lifeSpread direction directionSpread speed speedSpread gravityX
    gravityY drag areaWidth areaHeight startSize endSize sizeSpread rotationSpread spin spinSpread
    alignToMotion colors opacity fadeIn fadeOut glow followsEmitter""".split())


def render(drawing, size, at=None, scale=1, squash=1):
    """A PIL image of `size` pixels, centred on the drawing's point `at`.

    Without `at`, the origin is the picture's bottom-left corner. `drawing` may be a function that makes it.
    """
    from PIL import Image  # Late, so that the commands can start before it is installed.

    width, height = size
    content = markup(drawing() if callable(drawing) else drawing)
    x, y = at or (width / 2 / scale, height / 2 / scale / squash)
    view = (f"translate({width / 2 + _BLEED} {height / 2 + _BLEED}) scale({scale} {-scale * squash}) "
            f"translate({-x} {-y})")
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width + 2 * _BLEED}" '
                f'height="{height + 2 * _BLEED}"><defs>{definitions_for(content)}</defs>'
                f'<g transform="{view}">{content}</g></svg>')
    png = subprocess.run(["rsvg-convert", "--unlimited"], input=document.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").crop((_BLEED, _BLEED, _BLEED + width, _BLEED + height))


def _keeps_clear_and_solid(image, png):
    from PIL import Image

    packed = Image.open(io.BytesIO(png)).convert("RGBA")
    pairs = set(zip(image.getchannel("A").tobytes(), packed.getchannel("A").tobytes()))
    return not any((before == 0 and after > 0) or (before == 255 and after < 245) for before, after in pairs)


def save(image, path):
    """Writes a PIL image: with a palette where that does it no visible harm, otherwise in full colour."""
    full = io.BytesIO()
    image.save(full, "PNG", optimize=True)
    command = ["pngquant", "--quality", f"{_LEAST_QUALITY}-100", "--nofs", "--skip-if-larger", "--strip", "-"]
    packed = subprocess.run(command, input=full.getvalue(), stdout=subprocess.PIPE)
    is_good = packed.returncode == 0 and _keeps_clear_and_solid(image, packed.stdout)
    path.write_bytes(packed.stdout if is_good else full.getvalue())


def picture(drawing, size, at=None, scale=1, squash=1):
    """The recipe for a picture; see `render`. To cut out a layer, `at` is where the game places it."""
    return lambda path: save(render(drawing, size, at, scale, squash), path)


def particles(**settings):
    """The recipe for a particle system."""
    if unknown := settings.keys() - _PARTICLE_KEYS:
        raise ValueError(f"unknown particle settings: {', '.join(sorted(unknown))}")
    return lambda path: path.write_bytes(plistlib.dumps(settings))

"""Drawings: paint, strokes, groups and effects as SVG markup."""

import hashlib
import html
import re

from .outlines import box

EVERYWHERE = box(-4000, -4000, 8000, 8000)
_REGION = 'x="-4000" y="-4000" width="8000" height="8000"'
_definitions = {}


def markup(drawing):
    """A drawing as one string. None and False draw nothing."""
    if isinstance(drawing, str):
        return drawing
    return "".join(map(markup, drawing)) if drawing else ""


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in values.items())


def _define(tag, attributes, content):
    """Names a definition after its content, so that ids never clash and never depend on drawing order."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def definitions_for(text):
    """Every gradient, clip, mask and filter that some markup needs."""
    found, pending = {}, [text]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name in _definitions and name not in found:
                found[name] = _definitions[name]
                pending.append(found[name])
    return "".join(found.values())


def _stops(stops):
    def stop(index, value):
        offset, colour, *opacity = (index / (len(stops) - 1), value) if isinstance(value, str) else value
        return f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{(opacity or [1])[0]}"/>'

    return "".join(stop(index, value) for index, value in enumerate(stops))


def _units(scene):
    return f'gradientUnits="{"userSpaceOnUse" if scene else "objectBoundingBox"}"'


def linear(*stops, start=(0, 1), end=(0, 0), scene=False):
    """A gradient, downward by default. A stop is a colour, (offset, colour) or (offset, colour, opacity).

    `start` and `end` are fractions of the shape's box, or coordinates if `scene` is set.
    """
    axis = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
    return _define("linearGradient", f"{axis} {_units(scene)}", _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, scene=False):
    circle = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
    return _define("radialGradient", f"{circle} {_units(scene)}", _stops(stops))


def fill(outline, paint, edge=None, width=2.5, **attributes):
    """A filled shape, outlined in `edge` if given. Further SVG attributes are spelt like fill_rule."""
    if edge:
        attributes = {"stroke": edge, "stroke_width": width, "stroke_linejoin": "round",
                      "stroke_linecap": "round", **attributes}
    return f'<path d="{outline}" fill="{paint}"{_attributes(attributes)}/>'


def line(outline, paint, width=2.5, **attributes):
    return fill(outline, "none", paint, width, **attributes)


def group(*drawings, **attributes):
    return f"<g{_attributes(attributes)}>{markup(drawings)}</g>"


def place(drawing, x=0, y=0, scale=1, turn=0, pivot=(0, 0)):
    """Puts the drawing's `pivot` at (x, y), scaled (one factor or a pair) and turned about it."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({x} {y}) rotate({turn}) scale({scale_x} {scale_y}) "
                                    f"translate({-pivot[0]} {-pivot[1]})")


def mirror(drawing, axis=0):
    return place(drawing, axis, 0, (-1, 1), pivot=(axis, 0))


def both_sides(drawing, axis=0):
    drawing = markup(drawing)
    return drawing + mirror(drawing, axis)


def clip(outline, *drawings):
    """Only what lies inside the outline."""
    return group(drawings, clip_path=_define("clipPath", "", f'<path d="{outline}"/>'))


def mask(stencil, *drawings):
    """Shows the drawings where the stencil, itself a drawing, is white."""
    return group(drawings, mask=_define("mask", f'maskUnits="userSpaceOnUse" {_REGION}', markup(stencil)))


def without(outlines, *drawings):
    """Only what lies outside all of a list of outlines."""
    return mask([fill(EVERYWHERE, "#fff"), [fill(outline, "#000") for outline in outlines]], drawings)


def _filtered(drawings, primitives):
    settings = f'filterUnits="userSpaceOnUse" {_REGION} color-interpolation-filters="sRGB"'
    return group(drawings, filter=_define("filter", settings, primitives))


def blur(amount, *drawings):
    return _filtered(drawings, f'<feGaussianBlur stdDeviation="{amount}"/>')


def silhouette(drawing, colour, softness=0):
    """The drawing's shape in one colour."""
    soften = f'<feGaussianBlur stdDeviation="{softness}"/>' if softness else ""
    return _filtered(drawing, f'<feFlood flood-color="{colour}"/>'
                              f'<feComposite in2="SourceAlpha" operator="in"/>{soften}')


def text(words, x, y, size, paint, edge=None, width=6, font="Noto Sans", weight="bold", **attributes):
    """Lettering centred on x, with its baseline at y. It is drawn y-down, and so is a gradient on it."""
    settings = {"font_family": font, "font_size": size, "font_weight": weight, "text_anchor": "middle",
                "stroke_linejoin": "round", **attributes}
    coats = [{"stroke": edge, "stroke_width": width}] * bool(edge) + [{"fill": paint}]
    return place([f"<text{_attributes(settings | coat)}>{html.escape(words)}</text>" for coat in coats],
                 x, y, (1, -1))

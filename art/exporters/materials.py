"""Wall, floor and shelf materials: a seamless isometric tile and an icon for each pattern."""

import json
from functools import partial
from pathlib import Path

import numpy as np
from PIL import Image

from furniture import patterns
from pipeline import CONTENT, PIXELS_PER_UNIT, Job, Picture, render_svg

TILE = (2 * PIXELS_PER_UNIT, PIXELS_PER_UNIT)
OVERSAMPLING = 3
PATTERN_ZOOM = 4

# How each kind shows its pattern in an icon: what lies beneath, each swatch with its transform, and what lies on top.
ICONS = {
    "Wall": (
        "",
        [('width="170" height="170" rx="8"', "matrix(.95 .24 0 1 52 22)")],
        '<rect x="26" y="18" width="40" height="184" rx="18" fill="{ground}" stroke="#b8967c" stroke-width="4"/>'
        '<path d="M38 50v132" stroke="#fff" stroke-opacity=".6" stroke-width="7" stroke-linecap="round"/>'
        '<ellipse cx="46" cy="29" rx="19" ry="11" fill="#fffcf8" stroke="#b8967c" stroke-width="4"/>'
        '<ellipse cx="46" cy="29" rx="7" ry="3.5" fill="#b8967c"/>',
    ),
    "Floor": (
        '<path d="M14 122L128 186L242 122v18L128 204L14 140Z" fill="#cfa880" stroke="#b8967c" stroke-width="4"/>',
        [('width="200" height="200" rx="6"', "matrix(.58 .33 -.58 .33 128 54)")],
        "",
    ),
    # A trim runs along the tops of the walls, so its icon is a corner of two walls with the band along their tops.
    "Shelves": (
        '<path d="M128 44L20 98v112l108 -54L236 210V98Z" fill="#f1e4d4" stroke="#b8967c" stroke-width="4"/>'
        '<path d="M128 156v-70" stroke="#e2d0bb" stroke-width="4"/>'
        '<path d="M22 141L128 88L234 141" fill="none" stroke="#dcc6ad" stroke-width="7"/>',
        [
            ('width="120" height="44" rx="0"', "matrix(.9 -.45 0 .9 20 98)"),
            ('width="120" height="44" rx="0"', "matrix(.9 .45 0 .9 128 44)"),
        ],
        "",
    ),
}


def jobs():
    for path in sorted((CONTENT / "furniture").glob("*.json")):
        for material in json.loads(path.read_text())["materials"]:
            name, kind = material["name"], material["kind"]
            ground, *shapes = getattr(patterns, name)()
            yield Job(name, [Path(__file__), kind, ground, shapes], partial(_export, name, kind, ground, "".join(shapes)))


def _export(name, kind, ground, shapes):
    height = 160 if kind == "Wall" else 200
    copies = "".join(f'<use href="#shapes" x="{x}" y="{y}"/>' for y in (-height, 0, height) for x in (-200, 0, 200))
    drawing = f'<defs><g id="shapes">{shapes}</g></defs><rect width="200" height="200" fill="{ground}"/>{copies}'
    flat = render_svg(_svg(200, height, drawing), PATTERN_ZOOM).image
    tile = Picture(_project(flat, kind), pixels_per_unit=PIXELS_PER_UNIT)
    return tile.save(f"materials/{name}") + _icon(kind, ground, drawing).save(f"materials/{name}_icon")


def _svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def _project(flat, kind):
    """Samples the pattern over two world units by one, after which every kind repeats along the screen's axes."""
    down, across = (np.mgrid[:TILE[1] * OVERSAMPLING, :TILE[0] * OVERSAMPLING] + 0.5) / (PIXELS_PER_UNIT * OVERSAMPLING)
    if kind == "Wall":
        u, v = across, down - across / 2
    else:
        u, v = down + across / 2, down - across / 2
    pixels = np.asarray(flat)[(v * flat.height % flat.height).astype(int), (u * flat.width % flat.width).astype(int)]
    return Image.fromarray(pixels).reduce(OVERSAMPLING)


def _icon(kind, ground, drawing):
    beneath, swatches, above = ICONS[kind]
    faces = "".join(
        f"""
      <g transform="{transform}">
        <clipPath id="swatch{index}"><rect {swatch}/></clipPath>
        <g clip-path="url(#swatch{index})">{drawing}</g>
        <rect {swatch} fill="none" stroke="#b8967c" stroke-width="5"/>
      </g>"""
        for index, (swatch, transform) in enumerate(swatches)
    )
    body = f"""<g stroke-linejoin="round" stroke-linecap="round">{beneath}{faces}{above.format(ground=ground)}</g>"""
    return render_svg(_svg(256, 256, body))

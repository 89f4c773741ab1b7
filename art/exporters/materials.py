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

# How each kind shows its pattern in an icon: what lies beneath, the swatch, its transform, and what lies on top.
ICONS = {
    "Wall": (
        "",
        'width="170" height="170" rx="8"',
        "matrix(.95 .24 0 1 52 22)",
        '<rect x="26" y="18" width="40" height="184" rx="18" fill="{ground}" stroke="#b8967c" stroke-width="4"/>'
        '<path d="M38 50v132" stroke="#fff" stroke-opacity=".6" stroke-width="7" stroke-linecap="round"/>'
        '<ellipse cx="46" cy="29" rx="19" ry="11" fill="#fffcf8" stroke="#b8967c" stroke-width="4"/>'
        '<ellipse cx="46" cy="29" rx="7" ry="3.5" fill="#b8967c"/>',
    ),
    "Floor": (
        '<path d="M14 122L128 186L242 122v18L128 204L14 140Z" fill="#cfa880" stroke="#b8967c" stroke-width="4"/>',
        'width="200" height="200" rx="6"',
        "matrix(.58 .33 -.58 .33 128 54)",
        "",
    ),
    "Shelves": (
        '<path d="M62 120v56l34 -38M146 166v56l34 -38" fill="none" stroke="#a87452" stroke-width="11"/>'
        '<path d="M18 100L168 182L240 142v16L168 198L18 116Z" fill="#cfa880" stroke="#b8967c" stroke-width="4"/>',
        'width="200" height="100" rx="6"',
        "matrix(.76 .415 -.74 .4 91 59)",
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
    beneath, swatch, transform, above = ICONS[kind]
    body = f"""<g stroke-linejoin="round" stroke-linecap="round">{beneath}
      <g transform="{transform}">
        <clipPath id="swatch"><rect {swatch}/></clipPath>
        <g clip-path="url(#swatch)">{drawing}</g>
        <rect {swatch} fill="none" stroke="#b8967c" stroke-width="5"/>
      </g>{above.format(ground=ground)}</g>"""
    return render_svg(_svg(256, 256, body))

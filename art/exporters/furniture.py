"""Furniture: each piece of content/furniture/<set>.json is rendered from art/furniture/<set>/<name>.pov."""

import json
import re
from dataclasses import replace
from functools import partial

from PIL import ImageChops

from pipeline import ART, COMMON, CONTENT, Job, render_pov

MODELS = ART / "furniture"
TALLEST = 3.1
OVERHANG = 0.5
SITTER_DEPTH = 0.14
THICKEST_BACKREST = 0.55
SHADOWS = {"Floor": "floor", "Wall": "right wall", "Carpet": None}
SPILL = 0.06  # How far past the cells of its footprint a piece may be drawn, in world units.


def jobs():
    parts = dict(_macros((MODELS / "parts.inc").read_text()))
    for path in sorted((CONTENT / "furniture").glob("*.json")):
        for piece in json.loads(path.read_text())["pieces"]:
            model = (MODELS / path.stem / f"{piece['name']}.pov").read_text()
            header = "\n".join(_parts_used(model, parts))
            shape = [piece.get(member) for member in ("kind", "size", "back", "pose", "spots")]
            yield Job(f"{path.stem}/{piece['name']}", [model, header, shape, *COMMON], partial(_export, piece, model, header))


def _macros(text):
    return ((match[1], match[0]) for match in re.finditer(r"^#macro (\w+)\(.*?^#end", text, re.M | re.S))


def _parts_used(model, parts):
    """The macros that a model needs, so that changing one part leaves the other models alone."""
    used = set()
    pending = [model]
    while pending:
        found = (set(re.findall(r"(\w+)\(", pending.pop())) & set(parts)) - used
        used |= found
        pending += [parts[name] for name in found]
    return [parts[name] for name in sorted(used)]


def _export(piece, model, header):
    key = f"furniture/{piece['name']}"
    shadow = SHADOWS[piece["kind"]]
    front = _view(piece, model, header, 90, shadow).trimmed()
    _check_within_cells(piece, front)
    written = front.save(key, outline=True)
    if piece.get("drawn"):
        drawn = _view(piece, model, f"{header}\n#declare Drawn = 1;", 90, shadow)
        written += drawn.trimmed().save(f"{key}_drawn", outline=True)
    if piece.get("back"):
        back = _view(piece, model, header, 270, shadow)
        _check_within_cells(piece, back)
        written += back.trimmed().save(f"{key}_back", outline=True)
        if piece.get("pose") == "Sit":
            written += _backrest(piece, model, header, back).trimmed().save(f"{key}_rest")
    return written


def _view(piece, model, header, turn, shadow):
    """Turns the centred model and moves the near corner of its footprint to the origin."""
    depth, width = piece["size"]
    if piece["kind"] == "Wall":
        centre = f"<0, 0, {width / 2}>"
        bounds = ((-1, -OVERHANG, -OVERHANG), (0, depth + OVERHANG, width + OVERHANG))
    else:
        centre = f"<{depth / 2}, 0, {width / 2}>"
        bounds = ((-OVERHANG, 0, -OVERHANG), (depth + OVERHANG, TALLEST, width + OVERHANG))
    placed = f"union {{\n{model}\nrotate y * {turn} translate {centre} }}"
    return render_pov(placed, bounds, header, shadow)


def _check_within_cells(piece, picture):
    """A piece drawn wider than its footprint overlaps whatever stands in the next cells."""
    if piece["kind"] == "Wall":
        return
    depth, width = piece["size"]
    left, right = picture.solid_span()
    if left < -width / 2 - SPILL or right > depth / 2 + SPILL:
        raise ValueError(f"{piece['name']} reaches from {left:.2f} to {right:.2f} across the screen, but its "
                         f"cells only from {-width / 2} to {depth / 2}: enlarge its size or narrow its model")


def _backrest(piece, model, header, back):
    """The part of the back view that hides a sitter: whatever is behind the spots and above the seat."""
    behind, _, height = piece["spots"][0]
    depth = piece["size"][0]
    start = max(behind + SITTER_DEPTH, depth - THICKEST_BACKREST) - depth / 2
    clipped = f"union {{\n{model}\nclipped_by {{ box {{ <-9, {height - 0.2}, {start}>, 9 }} }} }}"
    mask = _view(piece, clipped, header, 270, None).image.getchannel("A")
    image = back.image.copy()
    image.putalpha(ImageChops.darker(mask, image.getchannel("A")))
    return replace(back, image=image)

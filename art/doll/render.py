"""Renders a model into the doll's layers.

All layers of a model are tiles of one render. POV-Ray cannot let an object hide another without showing
itself, so such objects are drawn in a key colour, without anti-aliasing, and cut out before scaling down.
"""

import re
from dataclasses import dataclass
from xml.etree import ElementTree

import numpy as np
from PIL import Image, ImageFilter
from pipeline import ART, Picture, render_svg
from pipeline.pov import trace

from . import rig

INCLUDES = [ART / "doll" / f"{name}.inc" for name in ("studio", "figure", "tailoring", "hairdressing")]
OVERSAMPLING = 2
SCALE = rig.PIXELS_PER_POV * OVERSAMPLING
KEYED = "texture { pigment { rgb <1, 0, 1> } finish { emission 1 diffuse 0 specular 0 } } no_shadow"
TILE_DEPTH = 12  # Keeps the tiles out of each other's shadows.
SHADE_COLOUR = (110, 60, 70)
SHADE_OPACITY = 0.36
FACE_UNITS = 890  # Of a face drawing, in one POV unit.


@dataclass
class Tile:
    """Some POV objects as the camera has them, and the part of the screen round `pivot` to keep."""

    objects: str
    pivot: tuple
    window: tuple
    preamble: str = ""

    def size(self):
        left, bottom, right, top = self.window
        return [round(side * rig.PIXELS_PER_POV) * OVERSAMPLING for side in (right - left, top - bottom)]


def seen_from(view, objects):
    return f"union {{ {objects} rotate y * {rig.YAW[view]} rotate x * {-rig.PITCH} }}"


def include(*paths, sitting=False):
    return f"#declare Sitting = {int(sitting)};\n" + "".join(f'#include "{path.relative_to(ART)}"\n' for path in paths)


def declared_names(model):
    return re.findall(r"^#declare (\w+) =", model.read_text(), re.MULTILINE)


def render_layers(model):
    """Returns {(view, layer name): Picture} for the layers that the POV file has pieces for."""
    declared = declared_names(model)
    tiles = {}
    for sitting in (False, True):
        preamble = include(*INCLUDES[1:], model, sitting=sitting)
        for view, layers in rig.LAYERS.items():
            for layer in layers:
                pieces = [piece for piece in layer.pieces if piece in declared]
                if pieces and (rig.JOINTS[layer.joint].pose == "Sit") == sitting:
                    tiles[view, layer.name] = _layer_tile(view, layer, pieces, preamble)
                    preamble = ""
    pictures = dict(zip(tiles, render_tiles(list(tiles.values()))))
    return {key: picture.trimmed() for key, picture in pictures.items() if picture.image.getchannel("A").getbbox()}


def _layer_tile(view, layer, pieces, preamble):
    joint = rig.JOINTS[layer.joint]
    objects = "".join(_piece(piece, layer) for piece in pieces)
    if layer.hidden_by:
        objects += f"object {{ {layer.hidden_by} {KEYED} }}"
    x, y, _ = joint.point(view)
    if layer.joint.startswith("Arm"):
        objects = f"union {{ {objects} rotate z * {np.sign(x) * rig.ARM_SPREAD} translate <{x}, {y}, 0> }}"
    elif joint.side:
        objects = f"union {{ {objects} translate x * {x} }}"
    return Tile(seen_from(view, objects), joint.on_screen(view), joint.window, preamble)


def _piece(piece, layer):
    place = "translate HeadCentre" if piece in rig.HEAD_PIECES else ""
    finish = "texture { HairFinish }" if piece in ("Hair", "Updo") else ""
    clip = f"clipped_by {{ {layer.clip} }}" if layer.clip and piece != "Updo" else ""
    return f"object {{ object {{ {piece} {finish} {place} }} {clip} }}"


def render_tiles(tiles):
    """Returns the Picture of each tile."""
    width, height = sum(tile.size()[0] for tile in tiles), max(tile.size()[1] for tile in tiles)
    scene = f'#version 3.7;\n#include "doll/studio.inc"\n{_camera(width / SCALE, height / SCALE)}\n'
    lefts = np.cumsum([0] + [tile.size()[0] for tile in tiles])
    for index, (tile, left) in enumerate(zip(tiles, lefts)):
        x, y = left / SCALE - tile.pivot[0] - tile.window[0], -tile.pivot[1] - tile.window[3]
        scene += f"{tile.preamble}object {{ {tile.objects} translate <{x}, {y}, {index * TILE_DEPTH}> }}\n"
    sheet = trace(scene, (width, height), "-A")
    return [_cut_out(sheet.crop((left, 0, left + tile.size()[0], tile.size()[1])), tile) for tile, left in zip(tiles, lefts)]


def _camera(width, height):
    place = f"<{width / 2}, {-height / 2}, -5>"
    return f"camera {{ orthographic location {place} direction z right x * {width} up y * {height} }}"


def _cut_out(image, tile):
    pixels = np.array(image)
    keyed = (pixels[..., 0] > 250) & (pixels[..., 1] < 5) & (pixels[..., 2] > 250)
    pixels[keyed] = 0
    layer = Image.fromarray(pixels).resize([side // OVERSAMPLING for side in image.size], Image.HAMMING)
    hider = np.asarray(Image.fromarray(keyed.astype(np.uint8) * 255).reduce(OVERSAMPLING)) / 255
    pivot = (-tile.window[0] * rig.PIXELS_PER_POV, tile.window[3] * rig.PIXELS_PER_POV)
    return Picture(Image.alpha_composite(_shade(layer, hider), layer), pivot, rig.PIXELS_PER_UNIT)


def _shade(layer, hider):
    """The soft shadow that a layer throws on what hides it: a fringe on the brow, a cuff on the wrist."""
    blurred = np.asarray(layer.getchannel("A").filter(ImageFilter.GaussianBlur(4)))
    shade = Image.new("RGBA", layer.size, SHADE_COLOUR)
    shade.putalpha(Image.fromarray((np.roll(blurred, 4, axis=0) * hider * SHADE_OPACITY).astype(np.uint8)))
    return shade


def render_face(drawing, prefix=""):
    """Wraps each top-level group of an SVG round the head."""
    names = [group.get("id") for group in ElementTree.parse(drawing).getroot()]
    return {("Front", prefix + name): _wrap(_only_group(drawing, name)).trimmed() for name in names}


def _only_group(drawing, name):
    root = ElementTree.parse(drawing).getroot()
    root[:] = [group for group in root if group.get("id") == name]
    return render_svg(ElementTree.tostring(root, encoding="unicode")).image


def _wrap(flat):
    side = round(SCALE) // OVERSAMPLING * OVERSAMPLING
    across, down = np.meshgrid(*[(np.arange(side) - side / 2) / SCALE] * 2)
    to_doll = np.array([rig.rotate("Front", axis) for axis in np.eye(3)])
    origin = np.stack([across, -down, np.zeros_like(across)], axis=-1) @ to_doll.T / rig.HEAD_RADII
    ray = to_doll[:, 2] / rig.HEAD_RADII
    half_b = origin @ ray
    reach = half_b**2 - (ray @ ray) * ((origin**2).sum(axis=-1) - 1)
    hit = origin - ray * ((half_b + np.sqrt(reach.clip(0))) / (ray @ ray))[..., None]
    columns = np.arctan2(hit[..., 0], -hit[..., 2]) * rig.HEAD_RADII[0] * FACE_UNITS + 400
    rows = 268 - hit[..., 1] * rig.HEAD_RADII[1] * FACE_UNITS
    pixels = np.asarray(flat)[rows.clip(0, flat.height - 1).astype(int), columns.clip(0, flat.width - 1).astype(int)]
    pixels[reach < 0] = 0
    image = Image.fromarray(pixels).resize((side // OVERSAMPLING,) * 2, Image.HAMMING)
    drop = rig.rotate("Front", rig.HEAD_CENTRE)[1] - rig.JOINTS["Head"].on_screen("Front")[1]
    return Picture(image, (image.width / 2, image.height / 2 + drop * rig.PIXELS_PER_POV), rig.PIXELS_PER_UNIT)

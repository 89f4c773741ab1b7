"""Puts exported layers together as the game does, for icons, portraits and contact sheets."""

import json

from PIL import Image, ImageChops, ImageOps
from pipeline import CONTENT, PICTURES

from . import rig

RECORDS = json.loads((CONTENT / "dressing/wearables.json").read_text())
WEARABLES = {record["name"]: record for record in RECORDS if record["kind"] != "Remove"}
LOOKS = {look["name"]: look["wears"] for look in json.loads((CONTENT / "dressing/looks.json").read_text())}
CANVAS = (720, 920)
FEET = (360, 870)
TINTED_LAYERS = {"Skin": "Skin", "HairColour": "Hair"}


def layer_files(names):
    """The exported files that a picture of these wearables is made from."""
    return [path for name in ("Body", *names) for path in sorted((PICTURES / "doll" / name).glob("*"))]


def compose(names, view="Front", pose="Stand", keep=lambda layer: True, vest="white"):
    """The doll wearing the named wearables, on a canvas of fixed size."""
    records = [WEARABLES[name] for name in names]
    tints = {TINTED_LAYERS[record["kind"]]: record["colour"] for record in records if "colour" in record}
    tints["Vest"] = vest
    under_hat = any(record.get("hidesHair") for record in records)
    skipped = (*rig.EXPRESSIONS, "HairFull" if under_hat else "HairUnderHat")
    canvas = Image.new("RGBA", CANVAS)
    for layer in rig.LAYERS[view]:
        joint = rig.JOINTS[layer.joint]
        if layer.name in skipped or joint.pose not in (None, pose) or not keep(layer):
            continue
        paths = [PICTURES / f"{rig.picture_key(name, view, layer.name)}.png" for name in ("Body", *names)]
        tint = next((colour for prefix, colour in tints.items() if layer.name.startswith(prefix)), "white")
        for path in [path for path in paths if path.exists()][-1:]:
            _draw(canvas, path, joint.on_screen(view), tint)
    return canvas


def _draw(canvas, path, at, tint):
    image = Image.open(path).convert("RGBA")
    pivot = json.loads(path.with_suffix(".json").read_text())["pivot"]
    left = FEET[0] + at[0] * rig.PIXELS_PER_POV - pivot[0] * image.width
    top = FEET[1] - at[1] * rig.PIXELS_PER_POV - (1 - pivot[1]) * image.height
    canvas.alpha_composite(ImageChops.multiply(image, Image.new("RGBA", image.size, tint)), (round(left), round(top)))


def fitted(image, side):
    """What is drawn on the image, centred in a square."""
    drawn = image.crop(image.getchannel("A").point(lambda alpha: 255 * (alpha > 40)).getbbox())
    drawn = ImageOps.contain(drawn, (side - 8, side - 8), Image.LANCZOS)
    square = Image.new("RGBA", (side, side))
    square.paste(drawn, ((side - drawn.width) // 2, (side - drawn.height) // 2))
    return square

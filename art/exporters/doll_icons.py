"""Store icons and portraits, put together from the doll's exported layers."""

from functools import partial

from doll.compose import FEET, LOOKS, WEARABLES, compose, fitted, layer_files
from PIL import Image, ImageChops, ImageDraw
from pipeline import ART, PICTURES, Job, Picture

ICON_SIDE = 208
PORTRAIT_SIDE = 320
SHARED = [ART / "doll/compose.py", ART / "exporters/doll_icons.py"]
MANNEQUIN_COLOUR = "#cdb8e8"
MODEL_HEAD = ["PeachSkin", "BrightFace", "SoftBob", "ChestnutHair"]


def jobs():
    for name, record in WEARABLES.items():
        yield Job(name, [*SHARED, record, *layer_files([*MODEL_HEAD, "NeatParting", name])], partial(export_icon, name))
    for name, wears in LOOKS.items():
        records = [WEARABLES[worn] for worn in wears]
        yield Job(f"{name}Portrait", [*SHARED, records, *layer_files(wears)], partial(export_portrait, name))
    for path in sorted((PICTURES / "pets").glob("*.png")):
        yield Job(f"{path.stem}Portrait", [*SHARED, path], partial(export_pet_portrait, path))


def export_icon(name):
    return Picture(fitted(draw_icon(name), ICON_SIDE)).save(f"wearables/{name}")


def draw_icon(name):
    kind = WEARABLES[name]["kind"]
    if kind in ("Top", "Bottom", "Outfit"):
        return compose([name], keep=lambda layer: layer.name.startswith(("Top", "Bottom")))
    if kind == "Shoes":
        legs = compose([name, "PeachSkin"], keep=lambda layer: "Leg" in layer.name)
        return legs.crop((0, FEET[1] - 104, legs.width, legs.height))
    if kind == "Extra":
        if (PICTURES / f"doll/{name}/BackExtraPack.png").exists():
            return compose([name], "Back", keep=lambda layer: layer.name == "ExtraPack")
        return compose([name], keep=lambda layer: layer.name in ("ExtraNeck", "Vest"), vest=MANNEQUIN_COLOUR)
    if kind in ("Face", "Skin"):
        head = ["PeachSkin", "BrightFace", "NeatParting", "ChestnutHair", name]
        return compose(head, keep=lambda layer: layer.joint == "Head")
    head = [worn for worn in MODEL_HEAD if WEARABLES[worn]["kind"] != kind]
    return compose([*head, name], keep=lambda layer: layer.joint == "Head")


def export_portrait(name):
    """Head and shoulders, cut round below so that the picture suits a round frame as well as a card."""
    whole = compose(LOOKS[name])
    top, bottom = whole.getchannel("A").getbbox()[1] - 8, FEET[1] - 200
    half = (bottom - top) // 2
    bust = whole.crop((FEET[0] - half, top, FEET[0] + half, bottom))
    mask = Image.new("L", bust.size)
    ImageDraw.Draw(mask).rounded_rectangle((0, -bust.height, bust.width, bust.height), bust.width // 2, 255)
    bust.putalpha(ImageChops.multiply(bust.getchannel("A"), mask))
    portrait = Picture(bust.resize((PORTRAIT_SIDE,) * 2, Image.LANCZOS)).save(f"portraits/{name}")
    return portrait + Picture(whole, FEET, 560).trimmed().save(f"figures/{name}")


def export_pet_portrait(path):
    return Picture(fitted(Image.open(path).convert("RGBA"), PORTRAIT_SIDE)).save(f"portraits/{path.stem}")

"""Each house set furnished, for the store: its open shell with its materials and the furniture that comes with it."""

import json
from functools import partial

from PIL import Image, ImageDraw, ImageOps

from pipeline import ART, Job, Picture, project

PICTURES = ART.parent / "content" / "pictures"
PIXELS_PER_UNIT = 100
SIZE, CORNER = (1000, 820), (500, 750)
FLOOR = [(0, 0, 0), (8, 0, 0), (8, 8, 0), (0, 8, 0)]
RIGHT_WALL = [(8, 0, 0), (8, 8, 0), (8, 8, 3), (8, 0, 3)]
LEFT_WALL = [(0, 8, 0), (8, 8, 0), (8, 8, 3), (0, 8, 3)]
# The cells of the rug, bed, lamp, table and chair, in drawing order.
CELLS = [(2, 2), (5, 5), (7, 3), (3, 5), (4, 2)]
SETS = {
    "daisy": ("daisy_wall", "meadow_floor", ["petal_rug", "blossom_bed", "tulip_lamp", "sunflower_table", "daisy_chair"]),
    "toadstool": ("log_wall", "tree_slice_floor",
                  ["big_leaf_rug", "leaf_hammock", "acorn_lantern", "stump_table", "toadstool_seat"]),
    "seashell": ("scale_wall", "seabed_floor", ["starfish_rug", "clam_bed", "jellyfish_lamp", "coral_table", "scallop_chair"]),
}


def to_pixels(x, y, height):
    across, up = project(x, height, y)
    return CORNER[0] + across * PIXELS_PER_UNIT, CORNER[1] - up * PIXELS_PER_UNIT


def load(key):
    """A picture at the preview's scale, and its pivot as shares from the lower left."""
    sidecar = json.loads((PICTURES / f"{key}.json").read_text())
    image = Image.open(PICTURES / f"{key}.png").convert("RGBA")
    scale = PIXELS_PER_UNIT / sidecar["pixelsPerUnit"]
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS), sidecar.get("pivot")


def stand(canvas, key, cell):
    image, (across, up) = load(key)
    x, y = to_pixels(*cell, 0)
    canvas.alpha_composite(image, (round(x - across * image.width), round(y - (1 - up) * image.height)))


def cover(canvas, material, corners, mirrored=False):
    tile, _ = load(f"materials/{material}")
    pattern = Image.new("RGBA", SIZE)
    for x in range(0, SIZE[0], tile.width):
        for y in range(0, SIZE[1], tile.height):
            pattern.paste(tile, (x, y))
    mask = Image.new("L", (SIZE[0] * 3, SIZE[1] * 3))
    ImageDraw.Draw(mask).polygon([tuple(3 * each for each in to_pixels(*corner)) for corner in corners], fill=235)
    canvas.paste(ImageOps.mirror(pattern) if mirrored else pattern, mask=mask.resize(SIZE, Image.LANCZOS))


def export(name, wall, floor, furniture):
    canvas = Image.new("RGBA", SIZE)
    stand(canvas, f"town/house/{name}_open", (0, 0))
    cover(canvas, floor, FLOOR)
    cover(canvas, wall, RIGHT_WALL)
    cover(canvas, wall, LEFT_WALL, mirrored=True)
    for piece, cell in zip(furniture, CELLS):
        stand(canvas, f"furniture/{piece}", cell)
    return Picture(Picture(canvas).trimmed().image).save(f"town/house/{name}_preview")


def jobs():
    for name, (wall, floor, furniture) in SETS.items():
        keys = [f"town/house/{name}_open", f"materials/{wall}", f"materials/{floor}"]
        keys += [f"furniture/{piece}" for piece in furniture]
        inputs = [CELLS, *(PICTURES / f"{key}.png" for key in keys)]
        yield Job(name, inputs, partial(export, name, wall, floor, furniture))

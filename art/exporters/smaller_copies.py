"""Copies of large pictures that some screen shows far smaller, halved as the game halves them when it draws.

The game reads `NAME.small.png` instead of `NAME.png` when it draws the picture at that size or smaller, and
so decodes a small file instead of a large one. The copy holds the very pixels that the game would make: colours
multiplied by alpha at full size, then each 2 by 2 block averaged, rows paired from the bottom. It is kept
lossless, and its colours stay multiplied.
"""

from functools import partial

import numpy as np
from PIL import Image

from pipeline import PICTURES, Job

COMPACTS = ["brenn", "idrene", "orlene", "quenby", "rowan", "tamsel", "trovelle", "varra", "ysolde"]
# How many halvings the screen that shows each picture smallest needs: the map shows the compacts at an eighth.
HALVINGS = {**{f"town/compacts/{name}_closed": 3 for name in COMPACTS}, "ui/title_backdrop": 2}


def premultiplied(pixels):
    colours = (pixels[..., :3].astype(np.uint32) * pixels[..., 3:] + 127) // 255
    return np.concatenate([colours, pixels[..., 3:]], axis=-1).astype(np.uint32)


def halved(pixels):
    """Rows count from the bottom here, as in the game; an odd last row or column pairs with itself."""
    height, width = pixels.shape[:2]
    rows = np.minimum(np.arange(0, height, 2)[:, None] + [0, 1], height - 1)
    columns = np.minimum(np.arange(0, width, 2)[:, None] + [0, 1], width - 1)
    low, high = pixels[rows[:, 0]], pixels[rows[:, 1]]
    total = low[:, columns[:, 0]] + low[:, columns[:, 1]] + high[:, columns[:, 0]] + high[:, columns[:, 1]]
    return (total + 2) // 4


def export(key, halvings):
    pixels = premultiplied(np.asarray(Image.open(PICTURES / f"{key}.png").convert("RGBA")))[::-1]
    for _ in range(halvings):
        pixels = halved(pixels)
    path = PICTURES / f"{key}.small.png"
    Image.fromarray(pixels[::-1].astype(np.uint8), "RGBA").save(path, optimize=True)
    return [path]


def jobs():
    for key, halvings in HALVINGS.items():
        yield Job(key.replace("/", "_"), [PICTURES / f"{key}.png", halvings], partial(export, key, halvings))

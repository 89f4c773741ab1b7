"""Contact sheets, for judging many pictures side by side."""

import math

from PIL import Image, ImageDraw

from .paths import WORK

PAPER = (226, 212, 192)
INK = (90, 60, 50)
LABEL_HEIGHT = 14


def contact_sheet(name, paths, cell=240, columns=8):
    """Draws the PNG files with their names into art/.work/<name>.png and returns that path."""
    sheet = Image.new("RGB", (columns * cell, math.ceil(len(paths) / columns) * cell), PAPER)
    for index, path in enumerate(paths):
        left, top = index % columns * cell, index // columns * cell
        image = Image.open(path).convert("RGBA")
        image.thumbnail((cell - 4, cell - LABEL_HEIGHT), Image.LANCZOS)
        sheet.paste(image, (left + (cell - image.width) // 2, top + (cell - LABEL_HEIGHT - image.height) // 2), image)
        ImageDraw.Draw(sheet).text((left + 6, top + cell - LABEL_HEIGHT), path.stem, INK)
    WORK.mkdir(exist_ok=True)
    sheet.save(WORK / f"{name}.png")
    return WORK / f"{name}.png"

"""The pictures that the local server promotes the studio's other games with: each game in each size."""

import json
import math
from functools import partial

from PIL import Image

from pipeline import CONTENT, PICTURES, Job, Picture, render_svg

CATALOGUE = CONTENT / "CrossPromo" / "games.json"
# The ground, the lettering's edge, the hero, and what stands to either side. The pictures carry only the game's
# name: any other words baked in could not be translated, and would be too small to read in the list of games.
LOOKS = {
    "puddle_ducks": ("#8fcdf3", "#3f7fbd", "pets/Duck", "town/props/boat", "town/props/fountain"),
    "ferret_post": ("#a6dc9a", "#3f8a55", "pets/Ferret", "town/plants/apple_tree", "town/props/gazebo"),
    "crab_cove": ("#fdd88a", "#d0793a", "pets/Crab", "town/plants/palm", "town/props/lighthouse"),
    "windmill_bakery": ("#f9b7cb", "#c0567a", "figures/BrennTarnby", "town/props/windmill", "town/props/fruit_stall"),
}
# How wide a letter of the name is, for its height, so that a long name is made smaller to fit.
LETTER_WIDTH = 0.52


def drawing(size, body):
    return render_svg(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">{body}</svg>').image


def rays(size, colour, x, y):
    reach = sum(size)
    tips = [f"{x + reach * math.cos(step * math.pi / 12)},{y + reach * math.sin(step * math.pi / 12)}" for step in range(24)]
    wedges = "".join(f'<polygon points="{x},{y} {a} {b}" fill="#fff" opacity=".2"/>' for a, b in zip(tips[::2], tips[1::2]))
    return drawing(size, f'<rect width="100%" height="100%" fill="{colour}"/>{wedges}')


def lettering(size, text, edge, x, y, height):
    place = f'x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="{height}" text-anchor="middle"'
    return drawing(size, f'<text {place} stroke="{edge}" stroke-width="{height / 5}" stroke-linejoin="round">{text}</text>'
                         f'<text {place} fill="#fff">{text}</text>')


def place(canvas, key, x, y, side):
    """Fits a picture into a square around the point."""
    image = Picture(Image.open(PICTURES / f"{key}.png").convert("RGBA")).trimmed().image
    scale = side / max(image.size)
    image = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
    canvas.alpha_composite(image, (round(x - image.width / 2), round(y - image.height / 2)))


def name_height(name, width, share):
    """The name's letters at the share of the width asked for, or smaller where that would not fit."""
    return min(width * share, width * 0.9 / (LETTER_WIDTH * len(name)))


def compose(name, look, size):
    ground, edge, hero, left, right = look
    width, height = size
    if width <= 256 or width > 2 * height:
        canvas = rays(size, ground, height / 2, height / 2)
        place(canvas, hero, height / 2, height / 2, height * 0.8)
        if width > height:
            canvas.alpha_composite(lettering(size, name, edge, (width + height * 0.9) / 2, height / 2 + 18, 52))
        return canvas
    canvas = rays(size, ground, width / 2, height * 0.6)
    place(canvas, left, width * 0.18, height * 0.6, width * 0.32)
    place(canvas, right, width * 0.82, height * 0.6, width * 0.32)
    place(canvas, hero, width / 2, height * 0.62, width * 0.36)
    lettering_height = name_height(name, width, 0.13)
    canvas.alpha_composite(lettering(size, name, edge, width / 2, height * 0.14 + lettering_height * 0.7, lettering_height))
    return canvas


def export(key, *recipe):
    return Picture(compose(*recipe)).save(key)


def jobs():
    catalogue = json.loads(CATALOGUE.read_text())
    for game in catalogue["games"]:
        look = LOOKS[game["id"]]
        for name, size in catalogue["sizes"].items():
            key, recipe = f"promotion/{game['id']}/{name}", [game["name"], look, size["pixels"]]
            yield Job(key, [recipe, *(PICTURES / f"{each}.png" for each in look[2:])], partial(export, key, *recipe))

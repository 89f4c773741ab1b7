"""Draws scenery as the game does, for backdrops and for judging a layout."""

import json

from PIL import Image, ImageDraw, ImageOps

from pipeline import PICTURES

ROOM_MIDDLE = 2  # World units from a room's front corner up to its middle, by which it is sorted.


class Painter:
    def __init__(self, view, scale):
        """`view` is (left, bottom, right, top) in world units and `scale` is pixels per unit."""
        self.left, bottom, right, self.top = view
        self.scale = scale
        self.image = Image.new("RGB", self._pixel(right, bottom))

    def paint(self, record, buildings=()):
        """`buildings` are (picture key, x, y)."""
        self.image.paste(record["background"], (0, 0, *self.image.size))
        for patch in record["ground"]:
            self._ground(patch)
        rooms = [{"picture": key, "at": (x, y), "depth": y + ROOM_MIDDLE} for key, x, y in buildings]
        order = lambda prop: (not prop.get("flat"), -prop.get("depth", prop["at"][1]))
        for prop in sorted(record["props"] + rooms, key=order):
            self.stamp(prop["picture"], *prop["at"], prop.get("mirrored"), prop.get("scale", 1))
        return self.image

    def stamp(self, key, x, y, mirrored=False, scale=1):
        image, (across, up) = self._load(key, scale)
        if mirrored:
            image, across = ImageOps.mirror(image), 1 - across
        column, row = self._pixel(x, y)
        self.image.paste(image, (column - round(across * image.width), row - round((1 - up) * image.height)), image)

    def _ground(self, patch):
        mask = Image.new("1", self.image.size)
        corners = [self._pixel(*patch["points"][index]) for index in patch["triangles"]]
        for first in range(0, len(corners), 3):
            ImageDraw.Draw(mask).polygon(corners[first:first + 3], fill=1)
        self.image.paste(patch.get("colour") or self._tiled(patch["picture"]), (0, 0, *mask.size), mask)

    def _tiled(self, key):
        tile, _ = self._load(key, 1)
        sheet = Image.new("RGB", self.image.size)
        for row in range(0, sheet.height, tile.height):
            for column in range(0, sheet.width, tile.width):
                sheet.paste(tile, (column, row))
        return sheet

    def _load(self, key, scale):
        sidecar = json.loads((PICTURES / f"{key}.json").read_text())
        image = Image.open(PICTURES / f"{key}.png").convert("RGBA")
        factor = scale * self.scale / sidecar["pixelsPerUnit"]
        size = [max(round(side * factor), 1) for side in image.size]
        return image.resize(size, Image.LANCZOS), sidecar.get("pivot", (0.5, 0.5))

    def _pixel(self, x, y):
        return round((x - self.left) * self.scale), round((self.top - y) * self.scale)

"""Builds the scenery of one zone: first ground and buildings, then placed props, then scattered ones."""

import json
import math
import random
import re

from PIL import Image, ImageDraw
from pipeline import CONTENT

from .shapes import band, block, on_grid, oval, smoothed, triangles

GRASS = "#b4dfa4"
MEADOW = "#bfe5ab"
KERB = "#e3cba2"
FOAM = "#e4f7f8"
FLOWERS = ["plants/daisies", "plants/buttercups", "plants/pinks", "plants/lavender"]
BUSHES = ["plants/bush", "plants/bush", "plants/rose_bush", "plants/hydrangea"]
FLAT_PROPS = {"plants/lily_pads", "props/picnic", "props/pier", "props/starfish", "station/track"}
MEADOWS, SHORES, WATERS, KERBS, PATHS, SQUARES = range(6)
MASK_SCALE = 8
OVERSCAN = 2  # Scenery continues this far past the limits, so that no edge is bare.
STANDING_REACH = 0.55  # How near, with heights counted twice, a scattered prop may come to a neighbour's feet.
PLOT_SHADE = 1.0  # How far in front of a plot a scattered prop would stand over what the player places there.


def standing_places(zone):
    """Where the zone's neighbours stand, from the spots of content/zones/ZONE/Spots.jsonc."""
    spots = CONTENT / "zones" / zone / "Spots.jsonc"
    if not spots.exists():
        return []
    text = spots.read_text()
    found = re.finditer(r'"use": "characters/spots/Standing", "position": (\[.*?\])', text)
    return [tuple(json.loads(match.group(1))[:2]) for match in found]


class Zone:
    def __init__(self, name, limits):
        self.name = name
        self.limits = limits
        self.ground = []
        self.props = []
        self.anchors = {}
        self.buildings = []  # The game places these at their anchors; they are here for composed pictures.
        self.random = random.Random(name)
        self.standing = standing_places(name)
        self.scattered = set()  # Indices into props.
        self.plots = []  # The front corners of the plots.
        left, bottom, right, top = limits
        self.bounds = (left - OVERSCAN, bottom - OVERSCAN, right + OVERSCAN, top + OVERSCAN)
        self.taken = Image.new("1", self._pixel(self.bounds[2], self.bounds[3]))
        self.in_view = self.taken.copy()

    def fill(self, layer, points, look):
        """`look` is a colour or the name of a ground tile."""
        paint = {"colour": look} if look.startswith("#") else {"picture": f"town/ground/{look}"}
        self.ground.append((layer, paint, points))
        if layer != MEADOWS:
            self._mark(self.taken, points)
        if layer >= PATHS:
            self._mark(self.in_view, points)

    def path(self, *points, width=1.3):
        line = smoothed(list(points), closed=False, rounds=3)
        self.fill(KERBS, band(line, width + 0.22), KERB)
        self.fill(PATHS, band(line, width), "cobbles")

    def square(self, x, y, radius):
        self.fill(SQUARES, oval(x, y, radius + 0.14), KERB)
        self.fill(SQUARES, oval(x, y, radius), "paving")

    def pond(self, x, y, radius):
        self.fill(SHORES, oval(x, y, radius + 0.3, 0.07), "#f1e3b8")
        self.fill(WATERS, oval(x, y, radius, 0.07), "water")
        self._mark(self.in_view, oval(x, y, radius * 0.8))
        self.put("plants/lily_pads", (x - radius * 0.4, y - radius * 0.1), (x + radius * 0.5, y + radius * 0.12))
        self.put("props/duck", (x + radius * 0.1, y - radius * 0.2))
        self.put("plants/reeds", (x - radius * 0.9, y + radius * 0.2), (x + radius * 0.75, y - radius * 0.35))

    def coast(self, dunes, tide):
        """Sand below the line `dunes` and sea below the line `tide`; both run from left to right."""
        dunes, tide = (smoothed(line, closed=False, rounds=3) for line in (dunes, tide))
        floor = min(self.bounds[1], *(y for _, y in tide)) - 1
        foam = [(x, y + 0.14 + 0.05 * math.sin(x * 2)) for x, y in tide]
        self.fill(SHORES, dunes + tide[::-1], "sand")
        self.fill(WATERS, foam + tide[::-1], FOAM)
        self.fill(WATERS, tide + [(tide[-1][0], floor), (tide[0][0], floor)], "water")

    def building(self, anchor, picture, x, y):
        """Keeps room for an 8 x 8 room whose floor has its front corner at (x, y)."""
        x, y = on_grid(x, y)
        self.anchors[anchor] = (x, y)
        self.buildings.append((picture, x, y))
        top = [(3.2, 6.2), (0, 7.3), (-3.2, 6.2)] if picture.startswith("compacts/") else [(0, 6.1)]
        outline = [(0, -0.7), (4.7, 1.7), (4.6, 4.1), *top, (-4.6, 4.1), (-4.7, 1.7)]
        self.keep_clear([(x + dx, y + dy) for dx, dy in outline])

    def plot(self, anchor, x, y):
        """A lawn of 4 x 4 cells to decorate, with its front corner at (x, y)."""
        x, y = on_grid(x, y)
        self.anchors[anchor] = (x, y)
        self.plots.append((x, y))
        lawn = [(x + dx, y + dy) for dx, dy in block(-0.2, -0.2, 4.2, 4.2)]
        self.fill(MEADOWS, lawn, "#cdecb6")
        self.keep_clear(lawn)

    def spots(self, prefix, *points):
        """Numbered places where a character or a find can stand in plain sight."""
        for number, point in enumerate(points, start=1):
            self.spot(f"{prefix}{number}", *point)

    def spot(self, name, x, y):
        self.anchors[name] = (x, y)
        self.keep_clear(oval(x, y, 0.6))

    def keep_clear(self, points):
        self._mark(self.taken, points)
        self._mark(self.in_view, points)

    def put(self, picture, *points, mirrored=False, scale=1):
        for x, y in points:
            self.props.append((picture, x, y, mirrored, scale))
            self._mark(self.taken, oval(x, y, 0.6))

    def feature(self, picture, x, y, mirrored=False, radius=1.1):
        """A prop that nothing scattered may hide."""
        self.put(picture, (x, y), mirrored=mirrored)
        self.keep_clear(oval(x, y, radius))

    def row(self, picture, x, y, count, leftwards=False):
        """Props two cells long, end to end, running up to the right or up to the left."""
        step = -1 if leftwards else 1
        self.put(picture, *((x + index * step, y + index / 2) for index in range(count)), mirrored=leftwards)

    def scatter(self, pictures, count, radius, height=0.0, area=None):
        """Up to `count` props on free grass, where a prop of that size hides nothing that matters."""
        left, bottom, right, top = area or self.bounds
        wanted = len(self.props) + count
        for _ in range(count * 30):
            x, y = self.random.uniform(left, right), self.random.uniform(bottom, top)
            if self._touches(self.taken, x, y - radius / 2, radius, radius):
                continue
            if height and self._touches(self.in_view, x, y, radius, height):
                continue
            self.scattered.add(len(self.props))
            self.props.append((self.random.choice(pictures), x, y, False, round(self.random.uniform(0.9, 1.1), 2)))
            self._mark(self.taken, oval(x, y, radius))
            if len(self.props) == wanted:
                return

    def overgrow(self, trees, flowers=FLOWERS, density=1.0):
        """Fills what is left with meadows, trees, bushes, flowers and grass."""
        left, bottom, right, top = self.bounds
        area = (right - left) * (top - bottom) * density
        for _ in range(int(area / 45)):
            x, y = self.random.uniform(left, right), self.random.uniform(bottom, top)
            self.ground.insert(0, (MEADOWS, {"colour": MEADOW}, oval(x, y, self.random.uniform(1.2, 2.6), 0.12)))
        self.scatter([f"plants/{tree}" for tree in trees], int(area / 12), 0.85, height=2.5)
        self.scatter(BUSHES, int(area / 18), 0.45, height=0.5)
        self.scatter(["props/rocks", "props/stump", "plants/toadstools"], int(area / 70), 0.35)
        self.scatter(flowers, int(area / 5), 0.25)
        self.scatter(["plants/grass"], int(area / 4), 0.15)

    def record(self):
        ground = sorted(self.ground, key=lambda patch: patch[0])
        kept = [prop for index, prop in enumerate(self.props)
                if index not in self.scattered or not (self._underfoot(prop) or self._before_plot(prop))]
        props = sorted(kept, key=lambda prop: (prop[0] not in FLAT_PROPS, -prop[2]))
        return {
            "background": GRASS,
            "limits": list(self.limits),
            "anchors": {name: _rounded(point) for name, point in self.anchors.items()},
            "ground": [{**paint, "points": [_rounded(point) for point in points], "triangles": triangles(points)}
                       for _, paint, points in ground],
            "props": [_prop_record(*prop) for prop in props],
        }

    def _before_plot(self, prop):
        """It would stand over the front cells of a plot. Left out only now, as those underfoot are."""
        _, x, y, _, _ = prop
        for px, py in self.plots:
            edge = py + abs(x - px) / 2
            if abs(x - px) < 2 and edge - PLOT_SHADE < y < edge:
                return True
        return False

    def _underfoot(self, prop):
        """A neighbour would stand on it. Such props are left out only now, so that the rest scatter as before."""
        _, x, y, _, _ = prop
        return any(math.hypot(x - sx, 2 * (y - sy)) < STANDING_REACH for sx, sy in self.standing)

    def _pixel(self, x, y):
        return round((x - self.bounds[0]) * MASK_SCALE), round((y - self.bounds[1]) * MASK_SCALE)

    def _mark(self, mask, points):
        ImageDraw.Draw(mask).polygon([self._pixel(*point) for point in points], fill=1)

    def _touches(self, mask, x, y, reach, height):
        return mask.crop((*self._pixel(x - reach, y), *self._pixel(x + reach, y + height))).getbbox() is not None


def _rounded(point):
    return [round(value, 3) for value in point]


def _prop_record(picture, x, y, mirrored, scale):
    options = {"mirrored": mirrored, "flat": picture in FLAT_PROPS, "scale": scale != 1 and scale}
    return {"picture": f"town/{picture}", "at": _rounded((x, y)), **{key: on for key, on in options.items() if on}}


def to_text(record):
    """JSON with one polygon or prop a line."""
    members = []
    for key, value in record.items():
        text = json.dumps(value)
        if key in ("ground", "props"):
            text = "[\n" + ",\n".join(f"    {json.dumps(item)}" for item in value) + "\n  ]"
        members.append(f'  "{key}": {text}')
    return "{\n" + ",\n".join(members) + "\n}\n"

"""Where things can be hidden in each zone: content/zones/ZONE/HidingPlaces.jsonc, worked out from its scenery.

A search is only fair if nothing covers what is sought, so every point is on dry ground, clear of buildings, plots,
tall props and the places where neighbours stand, and can be brought out from under the HUD.
"""

import json
import math
import re
from functools import cache, partial

from PIL import Image

from pipeline import ART, CONTENT, Job

# The left, bottom, right and top of each hiding spot.
HOME_SPOTS = {"West": (-15, -7.5, -4.5, -1), "Square": (-3.5, -7, 7, -1), "East": (8, -6.5, 17, 3)}
GARDEN_SPOTS = {"West": (-11, -5.5, -3.9, 4.5), "Square": (-3.9, -5.5, 3.9, 0.6), "East": (3.9, -5.5, 11, 4.5)}
HUD_MARGIN = 1.4
MOST_POINTS = 24  # More would scatter the decoys of one search too far apart.
STEP = 0.2
APART = (1.1, 0.7)  # So that one touch never fits two things.
REACH = 0.36  # Half the width of a decoy.
LOW_PROPS = {"town/plants/grass", "town/props/starfish"}  # These hide nothing.
GAP = 0.25
BUILDING = [(0, -0.5), (4.6, 1.7), (4.6, 6.2), (0, 7.3), (-4.6, 6.2), (-4.6, 1.7)]
PLOT = [(0, -0.7), (2.8, 0.9), (0, 2.5), (-2.8, 0.9)]
LANDMARKS = {"gazebo", "fountain", "well", "windmill", "lighthouse", "beach_hut", "swing", "sandcastle", "signpost",
             "fruit_stall", "flower_stall", "washing", "picnic", "logs", "bunting", "mailbox", "parasol", "bench", "lamp",
             "reeds"}
FARTHEST_FROM_LANDMARK = 1.2


def inside(polygon, x, y):
    edges = zip(polygon, polygon[1:] + polygon[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges) % 2 == 1


@cache
def extent(picture):
    """Half the width, and the heights below and above the pivot, in world units."""
    path = CONTENT / "pictures" / f"{picture}.png"
    sidecar = json.loads(path.with_suffix(".json").read_text())
    width, height = (side / sidecar["pixelsPerUnit"] for side in Image.open(path).size)
    return width * 0.42, height * sidecar["pivot"][1], height * (1 - sidecar["pivot"][1])


def open_points(scenery, standing):
    anchors = scenery["anchors"]
    areas = [patch["points"] for patch in scenery["ground"] if patch.get("picture") == "town/ground/water"]
    for name, (x, y) in anchors.items():
        outline = PLOT if name.endswith("plot") else BUILDING if re.match("room|compact", name) else []
        areas.append([(x + dx, y + dy) for dx, dy in outline])
    things = [(*prop["at"], *extent(prop["picture"])) for prop in scenery["props"] if prop["picture"] not in LOW_PROPS]
    things += [(x, y, 0.3, 0.2, 1.2) for x, y in standing + [anchors[name] for name in ("player", "gift") if name in anchors]]

    def is_open(x, y):
        covered = any(abs(x - tx) < reach + REACH and ty - below - GAP < y < ty + above
                      for tx, ty, reach, below, above in things)
        return not covered and not any(inside(area, x, y + rise) for area in areas for rise in (-0.4, 0, 0.25))

    left, bottom, right, top = scenery["limits"]
    xs, ys = ([round(low + HUD_MARGIN + index * STEP, 2) for index in range(int((high - low - 2 * HUD_MARGIN) / STEP) + 1)]
              for low, high in ((left, right), (bottom, top)))
    return [(x, y) for y in ys for x in xs if is_open(x, y)]


def spread(points, others):
    """Those of the points that keep their distance from each other, and from the others."""
    chosen = []
    for x, y in points:
        if all(abs(x - ox) > APART[0] or abs(y - oy) > APART[1] for ox, oy in chosen + others):
            chosen.append((x, y))
    return chosen


def beside_landmarks(scenery, points):
    """For each landmark a point before it, so that a picture of the point shows where it is."""
    found = []
    for prop in scenery["props"]:
        if prop["picture"].split("/")[-1] in LANDMARKS:
            foot = (prop["at"][0], prop["at"][1] - extent(prop["picture"])[1] - GAP)
            nearest = min(points, key=partial(math.dist, foot))
            if math.dist(foot, nearest) < FARTHEST_FROM_LANDMARK and all(math.dist(nearest, other) > 2.5 for other in found):
                found.append(nearest)
    return found


def listed(points):
    return json.dumps([[x, y, 0] for x, y in points])


def export(zone, scenery_file, spots_file):
    scenery = json.loads(scenery_file.read_text())
    standing = [json.loads(at) for at in re.findall(r'"position": (\[.*?\])', spots_file.read_text())]
    points = open_points(scenery, standing)
    hunt = beside_landmarks(scenery, points)
    taken = list(hunt)
    spots = []
    for name, (left, bottom, right, top) in (HOME_SPOTS if zone == "home" else GARDEN_SPOTS).items():
        middle = ((left + right) / 2, (bottom + top) / 2)
        own = spread([(x, y) for x, y in points if left <= x < right and bottom <= y < top], taken)
        own = sorted(own, key=partial(math.dist, middle))[:MOST_POINTS]
        taken += own
        spots.append(f'    {{ "ID": "{name}", "RandomPoints": {listed(own)} }}')
    treasures = hunt[::3]
    clues = [point for point in hunt if point not in treasures]
    path = CONTENT / "zones" / zone / "HidingPlaces.jsonc"
    path.parent.mkdir(exist_ok=True)
    path.write_text('// Written by "art/export hiding_places".\n'
                    '{ "use": "finds/HidingPlaces",\n'
                    '  "HidingSpotsManager": { "hidingSpots": [\n' + ",\n".join(spots) + "] },\n"
                    f'  "ScavengerHuntSpotManager": {{\n    "clueSpots": {listed(clues)},\n'
                    f'    "trasureSpots": {listed(treasures)} }} }}\n')
    return [path]


def jobs():
    """One for each zone in which neighbours stand."""
    for spots in sorted((CONTENT / "zones").glob("*/Spots.jsonc")):
        zone = spots.parent.name
        scenery = CONTENT / "scenery" / f"{zone}.json"
        yield Job(zone, [scenery, spots, ART / "exporters" / "hiding_places.py"], partial(export, zone, scenery, spots))

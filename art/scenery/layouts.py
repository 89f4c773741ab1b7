"""Where everything stands in each zone."""

from .shapes import block, cells, on_grid, oval
from .zone import BUSHES, FLOWERS, KERB, KERBS, PATHS, SQUARES, Zone

MIXED_WOOD = ["oak", "oak", "poplar", "pine", "cherry_tree"]


def home():
    zone = Zone("home", (-19, -11.5, 19, 11.5))
    for number, (x, y) in enumerate([(-4, -1), (-13.8, -1), (-8.9, 4.7), (0.9, 4.7)], start=1):
        zone.building(f"room{number}", f"house/room{number}", x, y)
    zone.building("compact", "compacts/trovelle", 7.6, -1)
    _home_streets(zone)
    _home_park(zone)
    _home_beach(zone)
    _home_garden(zone)
    zone.spot("gift", -1.25, 0.2)
    zone.spot("player", -5.6, -1.7)
    zone.spot("owner", 6.2, -1.7)
    zone.spots("free", (-6.8, -1.0), (-11, -1.2), (-16.6, -1.2), (4.6, -0.9), (10.4, -1.2), (-5.6, -4.6), (6.4, -4.9),
               (-2.6, -5.6), (12, -4.8), (-9.4, -4.4), (14.6, 3.2), (-17.4, -4.8))
    zone.overgrow(MIXED_WOOD)
    return zone


def _home_streets(zone):
    zone.path((-22, -3.6), (-14, -2.4), (-8, -3.2), (-3, -2.5), (2, -3.4), (8, -2.5), (14, -3.4), (22, -2), width=1.8)
    for x in (-13.8, -4, 7.6):
        zone.path((x, -2.7), (x, -1))
    zone.path((-8.9, -2.9), (-8.6, -1), (-9.1, 1.6), (-8.9, 4.7), width=0.8)
    zone.path((1.8, -3), (2.1, 0), (1.5, 2.4), (0.9, 3.6), (0.9, 4.7), width=1.1)
    zone.square(1.8, -3.7, 3.3)
    zone.anchors["square"] = (1.8, -4.8)
    zone.feature("props/fountain", 1.8, -3.6)
    zone.feature("props/fruit_stall", -1.9, -4.3)
    zone.feature("props/flower_stall", 5.4, -4.1, mirrored=True)
    zone.put("props/bench", (0, -2.45))
    zone.put("props/bench", (3.7, -2.45), mirrored=True)
    zone.put("props/lamp", (-17.8, -2.2), (-9.7, -2.1), (0.8, -1.7), (3, -1.7), (11.8, -2.1), (19.2, -2))
    zone.put("props/mailbox", (-2.8, -1.6))
    zone.put("props/planter", (-14.9, -1.7), (-12.7, -1.7), (8.7, -1.7))
    zone.put("props/signpost", (14.6, -2.2))


def _home_park(zone):
    zone.path((13.4, -3), (13.2, 0), (14.2, 2), (12.6, 4.4), (12.4, 6.4), (14.6, 8.2), width=1.1)
    zone.pond(16.8, 5.2, 2.6)
    zone.square(14.8, 8.3, 2)
    zone.spot("park", 13, 5)
    zone.feature("props/gazebo", 14.8, 8.4)
    zone.feature("props/swing", 10.4, 7.6)
    zone.feature("props/picnic", 16.2, 2.3)
    zone.feature("props/bench", 14.2, 6.4, mirrored=True)
    zone.feature("plants/flower_bed", 11.6, 5.2)
    zone.put("props/lamp", (12.2, 7.4))
    zone.row("plants/hedge", 7.1, 8.1, 2, leftwards=True)
    zone.put("plants/cherry_tree", (12, 9.4), (17.8, 8.2), (18.6, 2.2))
    zone.plot("park_plot", 16.4, -1.2)
    zone.plot("hill_plot", 8, 8.2)


def _home_beach(zone):
    zone.coast([(-7, -14), (-4, -8), (2, -6.4), (9, -6.2), (15, -4.8), (22, -4.6)],
               [(-4, -14), (0, -10.4), (6, -9.4), (11, -9.8), (16, -8), (22, -8)])
    zone.path((2, -4.6), (2.4, -5.8), (3.6, -6.9), width=1.1)
    zone.square(3.6, -6.9, 0.9)
    zone.spot("beach", 5, -7.8)
    zone.anchors["beach_plot"] = on_grid(0, -9.3)
    zone.feature("props/beach_hut", 13.6, -6.1)
    zone.feature("props/lighthouse", 17.8, -7.3)
    zone.put("props/parasol", (7.6, -7.6), (15.2, -7.5))
    zone.put("props/deckchair", (8.3, -7.9), (7.2, -8.3))
    zone.put("props/sandcastle", (3.4, -8.7))
    zone.put("props/beach_ball", (9.6, -8.4))
    zone.put("props/starfish", (5.6, -9), (13.2, -8.3), (-2, -10.6), (10, -7))
    zone.put("props/pier", (11.8, -9.7), mirrored=True)
    zone.put("props/boat", (14.4, -10.5))
    zone.put("plants/palm", (10.8, -6.5), (-3.2, -8.6), (16, -5.6), (-4, -10.8))
    zone.put("props/rocks", (16.6, -8), (18.9, -7.9), (-2.4, -11.4))


def _home_garden(zone):
    zone.path((-11.4, -2.8), (-11, -5.4), (-12.4, -8), (-11, -10.6), (-12, -14), width=1.1)
    zone.spot("orchard", -15.4, -7.4)
    orchard = [(-17.6, -7.2), (-15.4, -6.2), (-13.4, -7), (-16.4, -9.6), (-14, -9.8)]
    zone.put("plants/apple_tree", *orchard)
    zone.spots("apple", *((x + 0.7, y - 0.5) for x, y in orchard))
    zone.keep_clear(oval(-15.4, -7.8, 3.6))
    zone.row("props/rail_fence", -16.4, -11.2, 3, leftwards=True)
    zone.row("props/rail_fence", -15.2, -11.2, 3)
    zone.feature("plants/vegetables", -9.4, -6.4)
    zone.feature("plants/vegetables", -7.8, -5.6)
    zone.feature("props/well", -10, -8.6)
    zone.put("plants/sunflowers", (-10.3, -5.4), (-6.4, -5.3))
    zone.row("props/fence", -8.4, -7.1, 3)
    zone.plot("garden_plot", -7.2, -10)
    zone.feature("props/windmill", -16.4, 7.4, radius=1.6)
    zone.feature("props/washing", -14.6, 5.9)


def station():
    """The platform lies before the line, which runs along z at x = 3.6."""
    zone = Zone("station", (-9, -4.5, 9, 6.5))
    zone.fill(PATHS, block(2.2, -26, 5.1, 26), "gravel")
    zone.fill(SQUARES, [(x, y - 0.16) for x, y in block(-3.6, -7, 2.4, 11)], "#dcbf9c")
    zone.fill(SQUARES, block(-3.6, -7, 2, 11), "paving")
    zone.fill(SQUARES, block(2, -7, 2.4, 11), "#fcd880")
    zone.path(cells(-3, -1), cells(-7, -1), cells(-10, -3), cells(-24, -2), width=1.6)
    zone.put("station/track", *(cells(3.6, z) for z in range(-24, 25, 4)))
    zone.feature("station/hall", *cells(-1.4, 8), radius=2.6)
    zone.put("station/clock", cells(-3.1, -6.7))
    zone.put("station/luggage", cells(-1.7, -5.4))
    zone.put("props/bench", cells(-2.8, -4.4), mirrored=True)
    zone.put("props/lamp", cells(1.3, -6.4), cells(1.3, 5.6))
    zone.put("props/planter", cells(-1, -6.6), cells(-3, 1.2))
    zone.put("props/signpost", cells(-6.6, -3.4))
    zone.feature("plants/flower_bed", *cells(-5, 1.6), mirrored=True)
    zone.row("props/fence", *cells(5.8, -17), 18, leftwards=True)
    zone.anchors.update({"greeter": (-0.8, -0.5), "door": cells(2.6, 0.6), "camera": (0, 1), "train": cells(3.6, 0.6)})
    zone.overgrow(MIXED_WOOD, density=1.3)
    return zone


# For each neighbour: the trees, the flowers, and four props for the corners of the garden.
GARDENS = {
    "varra": (["pine", "poplar"], ["plants/lavender", "plants/daisies"], ["gazebo", "rocks", "bench", "picnic"]),
    "orlene": (["palm", "poplar"], FLOWERS, ["lighthouse", "beach_hut", "deckchair", "parasol"]),
    "quenby": (["maple", "cherry_tree", "oak"], FLOWERS, ["bunting", "gazebo", "swing", "bench"]),
    "rowan": (["pine", "oak", "maple"], ["plants/toadstools", "plants/daisies"], ["logs", "well", "stump", "logs"]),
    "ysolde": (["cherry_tree", "apple_tree"], FLOWERS, ["flower_stall", "gazebo", "picnic", "well"]),
    "brenn": (["apple_tree", "oak"], ["plants/sunflowers", *FLOWERS], ["windmill", "fruit_stall", "picnic", "bench"]),
    "idrene": (["cherry_tree", "poplar"], FLOWERS[2:], ["washing", "bunting", "bench", "flower_stall"]),
    "tamsel": (["maple", "maple", "poplar"], FLOWERS[:2], ["swing", "fountain", "bench", "bench"]),
}


def garden(name):
    """The surround of a neighbour's compact."""
    trees, flowers, props = GARDENS[name]
    zone = Zone(name, (-11, -5.5, 11, 8.5))
    side = 1 if list(GARDENS).index(name) % 2 else -1
    zone.building("compact", f"compacts/{name}", 0, 0)
    zone.path((-14, -1.6 + side), (-7, -2.4), (-3, -1.2), (3, -1.2), (7, -2.4), (14, -1.6 - side), width=1.5)
    zone.square(0, -1, 2.3)
    if name == "orlene":
        zone.coast([(-14, -3.8), (-5, -3.2), (2, -2.4), (8, -3.4), (14, -3.6)], [(-14, -5), (-4, -5.2), (3, -4.2), (14, -5.4)])
        zone.put("props/starfish", (-2, -3.9), (5, -3.9))
        zone.put("props/sandcastle", (1.6, -3.4))
        zone.put("props/boat", (4.6, -5.5))
    else:
        zone.pond(5.2 * side, -4.1, 2)
    zone.plot("west_plot", -6.5, -0.75)
    zone.plot("east_plot", 6.5, -0.75)
    for prop, (x, y) in zip(props, [(-6.8, 3.9), (6.8, 4), (-3.6 * side, -3.9), (-6.6 * side, -4.2)]):
        zone.feature(f"props/{prop}", x, y, mirrored=x > 0, radius=1.4)
    zone.put("props/lamp", (-3.9, -0.6), (3.9, -0.6))
    zone.put("props/mailbox", (2.3, -0.2))
    zone.row("props/fence", -8.9, 1, 4, leftwards=True)
    zone.row("props/fence", 9.3, 1, 4)
    zone.spot("owner", -1.3, -0.7)
    # Just inside the door, where the avatar waits on a visit: on the lawn before it her shoes were among the HUD's
    # bottom row of buttons.
    zone.spot("player", 0.35, 0.35)
    zone.spots("free", (-3, 0.1), (3.2, 0.2), (-5.4, 1.9), (5.5, 2), (-1.2, -2.9), (-9, -0.9), (9.2, -1))
    zone.overgrow(trees, flowers, density=1.2)
    return zone


def island():
    """The map's background. Its anchors are the middles of the clearings on which the game puts the homes."""
    zone = Zone("map", (-28, -12, 28, 12))
    places = {"home": (0, 0), "trovelle": (7, 0.6), "varra": (-7.5, 6.2), "rowan": (-15, 5), "tamsel": (0.5, 6.6),
              "idrene": (8.4, 6.8), "quenby": (15, 3), "ysolde": (-14, -2.6), "brenn": (-7, -1.4), "orlene": (12.4, -4.6)}
    zone.coast([(-31, -7), (-18, -8), (-8, -6), (2, -6.4), (12, -7.6), (20, -4), (24, 1), (31, 2)],
               [(-31, -9), (-18, -10), (-8, -8), (2, -8.4), (13, -9.8), (22, -5.6), (26, -1), (31, 0)])
    zone.path((-31, 0), (-20, -1), (-14, -3.4), (-7, -2), (0, -0.6), (7, 0), (15, 2.4), (22, 7), (31, 9), width=1)
    zone.path((-14, -2.6), (-17, 1), (-15, 5), (-7.5, 5.6), (0.5, 6), (8.4, 6.4), (15, 3), width=0.9)
    zone.path((0.5, 6.6), (-1.4, 3.4), (0, 0), (1, -3.6), (6, -4.8), (12.4, -4.6), width=0.9)
    for name, (x, y) in places.items():
        zone.anchors[name] = (x, y)
        zone.fill(KERBS, oval(x, y, 2.95), KERB)
        zone.fill(SQUARES, oval(x, y, 2.8), "#d6efbe")
    zone.pond(-9.6, 2.4, 2.2)
    zone.feature("props/windmill", -21.5, 2.5)
    zone.feature("props/lighthouse", 19.6, -5.4)
    zone.feature("props/fountain", 3, -2.8)
    zone.put("props/boat", (-3, -10.2), (22, -9), (-22, -11.2))
    zone.put("props/parasol", (-5, -7.2), (3, -7.6))
    zone.put("plants/palm", (-11, -7.2), (7, -7.6), (17, -6.8), (23, -1.6), (-20, -8.4))
    zone.scatter([f"plants/{tree}" for tree in [*MIXED_WOOD, "maple"]], 90, 0.9, height=2.6)
    zone.scatter(BUSHES, 40, 0.5, height=0.5)
    zone.scatter(FLOWERS, 70, 0.3)
    return zone


def zones():
    return [home(), station(), *(garden(name) for name in GARDENS)]

"""The scenery of each zone as data, and the pictures composed from it: the map and the title's backdrop.

Each export of a zone also leaves a picture of all of it in art/.work/zone-NAME.png.
"""

from functools import partial

from PIL import Image

from pipeline import ART, CONTENT, WORK, Job, Picture
from scenery import layouts
from scenery.painter import Painter
from scenery.zone import to_text

SOURCES = [*sorted((ART / "scenery").glob("*.py")), ART / "stamps" / "town.json", ART / "town" / "ground.svg",
           *sorted((CONTENT / "zones").glob("*/Spots.jsonc"))]
BACKDROP_WIDTH = 2000
TITLE_VIEW = (-11, -6.2, 15, 8.4)


def paint(zone, view):
    """Painted at twice the size, because polygons have hard edges."""
    closed = [(f"town/{picture}_closed", x, y) for picture, x, y in zone.buildings]
    image = Painter(view, 2 * BACKDROP_WIDTH / (view[2] - view[0])).paint(zone.record(), closed)
    return image.resize((image.width // 2, image.height // 2), Image.LANCZOS)


def export_zone(zone):
    path = CONTENT / "scenery" / f"{zone.name}.json"
    path.parent.mkdir(exist_ok=True)
    path.write_text(to_text(zone.record()))
    WORK.mkdir(exist_ok=True)
    paint(zone, zone.limits).save(WORK / f"zone-{zone.name}.png")
    return [path]


def export_map():
    zone = layouts.island()
    left, bottom, right, top = zone.limits
    places = {name: [round((x - left) / (right - left), 4), round((y - bottom) / (top - bottom), 4)]
              for name, (x, y) in zone.anchors.items()}
    written = Picture(paint(zone, zone.limits)).save("town/map/background")
    path = CONTENT / "scenery" / "map" / "places.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(to_text(places))
    return [*written, path]


def export_title_backdrop():
    return Picture(paint(layouts.home(), TITLE_VIEW)).save("ui/title_backdrop")


def jobs():
    for zone in layouts.zones():
        yield Job(zone.name, SOURCES, partial(export_zone, zone))
    yield Job("map", SOURCES, export_map)
    yield Job("title_backdrop", SOURCES, export_title_backdrop)

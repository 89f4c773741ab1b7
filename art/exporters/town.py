"""The town's buildings, plants and props: one picture for each section of the models in art/town/.

A section starts with a line such as `//= props/bench reach=1 height=1.5 outline` and becomes `town/props/bench`.
What precedes the first section of a file is shared by all of its sections. The options:

    reach, height   the model fits within `reach` of the origin sideways and `height` upwards
    building        a model on the 8 x 8 room grid, standing on a plinth; its pivot is the floor's front corner
    outline         it can be touched
    flat            it casts no contact shadow
    ppu             pixels per world unit
    small=KEY       also export a small copy, for the map or an icon

`train_window.pov` has no sections: it is a whole scene, with a camera of its own, of the inside of the carriage. What
its window shows is also the phone's lock screen.
"""

import re
from dataclasses import replace
from functools import partial

from PIL import Image

from pipeline import ART, COMMON, PIXELS_PER_UNIT, Job, Picture, project, render_pov
from pipeline.pov import trace

MODELS = ART / "town"
PLINTH_HEIGHT = 0.4  # As in buildings.inc.
BUILDING_PIXELS_PER_UNIT = 160
SMALL_SIDE = 400
CARRIAGE = MODELS / "train_window.pov"
CARRIAGE_SIZE = (2000, 900)  # It fills the normal camera up to 21:9.
CARRIAGE_PIXELS_PER_UNIT = 124
LOCK_SCREEN_SIZE = (980, 462)


def render_building(model, header, options):
    bounds = ((-1, 0, -1), (9, float(options.get("height", 4.5)), 9))
    picture = render_pov(model, bounds, header, "floor", BUILDING_PIXELS_PER_UNIT)
    x, y = picture.pivot
    return replace(picture, pivot=(x, y - project(0, PLINTH_HEIGHT, 0)[1] * BUILDING_PIXELS_PER_UNIT))


def render_prop(model, header, options):
    reach, height = float(options.get("reach", 0.6)), float(options.get("height", 1))
    bounds = ((-reach, 0, -reach), (reach, height, reach))
    shadow = None if "flat" in options else "floor"
    return render_pov(model, bounds, header, shadow, int(options.get("ppu", PIXELS_PER_UNIT)))


def export(name, model, header, options):
    render = render_building if "building" in options else render_prop
    picture = render(model, header, options).trimmed()
    written = picture.save(f"town/{name}", outline="outline" in options)
    if "small" in options:
        image = picture.image.copy()
        image.thumbnail((SMALL_SIDE, SMALL_SIDE), Image.LANCZOS)
        written += Picture(image).save(options["small"])
    return written


def export_carriage():
    image = trace(f"#version 3.7;\n{CARRIAGE.read_text()}", CARRIAGE_SIZE, "+A0.12", "+AM2", "+R2", "-J")
    return Picture(image, pixels_per_unit=CARRIAGE_PIXELS_PER_UNIT).save("town/station/train_window")


def export_lock_screen():
    """What the carriage's window shows, alone: the phone's lock screen."""
    scene = f"#version 3.7;\n#declare Countryside = true;\n{CARRIAGE.read_text()}"
    return Picture(trace(scene, LOCK_SCREEN_SIZE, "+A0.12", "+AM2", "+R2", "-J")).save("ui/lock_screen")


def included_files(text):
    """The files of art/town/ that `text` includes, directly or not."""
    direct = [MODELS / name for name in re.findall(r'#include "town/(.+)"', text)]
    return direct + [nested for path in direct for nested in included_files(path.read_text())]


def jobs():
    yield Job("station/train_window", [CARRIAGE, ART / "furniture/parts.inc", *COMMON], export_carriage)
    yield Job("lock_screen", [CARRIAGE, ART / "furniture/parts.inc", *COMMON], export_lock_screen)
    for path in sorted(MODELS.glob("*.pov")):
        if path == CARRIAGE:
            continue
        header, *sections = re.split(r"^//= ", path.read_text(), flags=re.MULTILINE)
        for section in sections:
            title, model = section.strip().split("\n", 1)
            name, *words = title.split()
            options = dict(word.partition("=")[::2] for word in words)
            inputs = [header, model, options, *included_files(header), *COMMON]
            yield Job(name, inputs, partial(export, name, model, header, options))

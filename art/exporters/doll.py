"""The doll's layers: its body, every wearable, what it holds; and the pets, which share its light."""

from functools import partial

from doll import render, rig
from doll.compose import WEARABLES
from pipeline import ART, Job

DOLL = ART / "doll"
SHARED = [*render.INCLUDES, DOLL / "rig.py", DOLL / "render.py"]


def jobs():
    yield Job("Body", [*SHARED, DOLL / "body.pov", DOLL / "expressions.svg"], export_body)
    for file, folder, window in (("props", "doll/Props", (-0.3, -0.6, 0.7, 0.5)), ("pets", "pets", (-0.6, -0.2, 0.6, 0.9))):
        model = DOLL / f"{file}.pov"
        yield Job(file, [*SHARED, model], partial(export_things, model, folder, window))
    for name, record in WEARABLES.items():
        if record["kind"] == "Face":
            drawing = ART / "wearables" / f"{name}.svg"
            yield Job(name, [*SHARED, drawing], partial(export_layers, name, render.render_face, drawing, "Face"))
        elif "colour" not in record:
            model = ART / "wearables" / f"{name}.pov"
            yield Job(name, [*SHARED, model], partial(export_layers, name, render.render_layers, model))


def export_layers(name, renderer, *source):
    layers = renderer(*source)
    return [path for (view, layer), picture in layers.items() for path in picture.save(rig.picture_key(name, view, layer))]


def export_body():
    body = export_layers("Body", render.render_layers, DOLL / "body.pov")
    return body + export_layers("Body", render.render_face, DOLL / "expressions.svg")


def export_things(model, folder, window):
    """One picture for each object that the file declares."""
    names = render.declared_names(model)
    tiles = [render.Tile(render.seen_from("Front", f"object {{ {name} }}"), (0, 0), window) for name in names]
    tiles[0].preamble = render.include(*render.INCLUDES[1:], model)
    pictures = zip(names, render.render_tiles(tiles))
    return [path for name, picture in pictures for path in picture.trimmed().save(f"{folder}/{name}", folder == "pets")]

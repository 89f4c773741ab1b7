"""Flat drawings: one picture for each <svg id> in the sheets of art/interface/ and art/town/.

A sheet's root gives `data-folder` and may give `data-size` (its drawings are then on a square of 100),
`data-sticker` (a white edge), `data-white-folder` (a second export in white) and `data-pixels-per-unit`.
A drawing may give `data-border` and `data-pivot`. Colours come from the classes that `style()` defines.
"""

import xml.etree.ElementTree as xml
from functools import partial

from pipeline import ART, Job, render_svg

SHEETS = ART / "interface"
SVG = "http://www.w3.org/2000/svg"
xml.register_namespace("", SVG)

# The top and the bottom of a fill, and its edge.
COLOURS = {
    "rose": ("#fbb9cb", "#f392ae", "#cf6784"),
    "red": ("#fb9c9a", "#f2757f", "#cc5563"),
    "peach": ("#fcc4a8", "#f6a385", "#d47c5f"),
    "butter": ("#ffe79c", "#fccb5c", "#dc9c34"),
    "leaf": ("#a8dc8e", "#74bf7a", "#4c9660"),
    "mint": ("#aee6cd", "#7bcfae", "#48a483"),
    "sky": ("#b2ddf9", "#7fbdee", "#5694cc"),
    "lilac": ("#d0bff5", "#ad94e5", "#8569c2"),
    "wood": ("#efc797", "#dca972", "#ac7848"),
    "cocoa": ("#ab7f68", "#8c6350", "#6b4a3e"),
    "cream": ("#fffbf1", "#fcecd0", "#c9a279"),
    "skin": ("#ffe6d2", "#fdd3b6", "#d69c7c"),
    "stone": ("#e9e3e0", "#d2c9c7", "#a59a9b"),
    "white": ("#ffffff", "#f1f4fb", "#9fa8c4"),
}


def style():
    """For each colour: NAME (shaded, with an edge), NAME-flat, NAME-deep (its edge colour) and NAME-line."""
    rules = [
        "svg{stroke-linejoin:round;stroke-linecap:round}",
        "text{font-family:Quicksand;font-weight:bold;text-anchor:middle}",
        ".gleam{fill:none;stroke:#fff;stroke-width:4;opacity:.65}",
        ".light-line{fill:none;stroke:#fff;stroke-width:3.5}",
    ]
    gradients = ""
    for name, (top, bottom, edge) in COLOURS.items():
        stops = f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
        gradients += f'<linearGradient id="{name}-shade" x2="0" y2="1">{stops}</linearGradient>'
        rules.append(f".{name}{{fill:url(#{name}-shade);stroke:{edge};stroke-width:3.5}}")
        rules.append(f".{name}-flat{{fill:{bottom}}} .{name}-deep{{fill:{edge}}}")
        rules.append(f".{name}-line{{fill:none;stroke:{edge};stroke-width:3.5}}")
    return f"<style>{' '.join(rules)}</style><defs>{gradients}</defs>"


def markup(elements):
    return "".join(xml.tostring(element, encoding="unicode") for element in elements)


def document(sheet, drawing, definitions, colour):
    size = sheet.get("data-size")
    width, height = drawing.get("width", size), drawing.get("height", size)
    view = drawing.get("viewBox", "-2 -2 104 104" if size else f"0 0 {width} {height}")
    sticker = ' filter="url(#sticker)"' if sheet.get("data-sticker") else ""
    return (f'<svg xmlns="{SVG}" width="{width}" height="{height}" viewBox="{view}" color="{colour}">'
            f"{definitions}<g{sticker}>{markup(drawing)}</g></svg>")


def sidecar(sheet, drawing):
    members = {}
    if drawing.get("data-border"):
        members["border"] = [int(value) for value in drawing.get("data-border").split()]
    if drawing.get("data-pivot"):
        members["pivot"] = [float(value) for value in drawing.get("data-pivot").split()]
    if sheet.get("data-pixels-per-unit"):
        members["pixelsPerUnit"] = int(sheet.get("data-pixels-per-unit"))
    return members


def export(key, text, members):
    return render_svg(text).save(key, quantise=False, **members)


def jobs():
    shared = style() + markup(xml.parse(SHEETS / "shared.svg").getroot())
    for path in sorted([*SHEETS.glob("*.svg"), *(ART / "town").glob("*.svg")]):
        sheet = xml.parse(path).getroot()
        definitions = shared + markup(sheet.findall(f"{{{SVG}}}defs"))
        variants = {sheet.get("data-folder"): sheet.get("color", "#000")}
        if sheet.get("data-white-folder"):
            variants[sheet.get("data-white-folder")] = "#fff"
        for drawing in sheet.findall(f"{{{SVG}}}svg"):
            for folder, colour in variants.items():
                key = f"{folder}/{drawing.get('id')}"
                text, members = document(sheet, drawing, definitions, colour), sidecar(sheet, drawing)
                yield Job(key, [text, members], partial(export, key, text, members))

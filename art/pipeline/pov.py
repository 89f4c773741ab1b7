"""Renders POV-Ray models with the game's one camera and light.

One POV unit is one grid cell. On screen +x runs up to the right, +z up to the left and +y straight up.
"""

import itertools
import math
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageFilter

from .paths import ART
from .picture import PIXELS_PER_UNIT, Picture

# The files that every render depends on; list them among a job's inputs.
COMMON = sorted((ART / "common").glob("*.inc"))

HEIGHT_SCALE = math.cos(math.radians(30)) / math.sqrt(2)
SHADOW_COLOUR = (84, 52, 72)
SHADOW_OPACITY = 0.34
SHADOW_COARSENESS = 6
MARGIN = 36


def project(x, y, z):
    """Where a POV point appears, in world units with y up."""
    return (x - z) / 2, (x + z) / 4 + y * HEIGHT_SCALE


def render_pov(model, bounds, header="", shadow=None, pixels_per_unit=PIXELS_PER_UNIT):
    """Returns the untrimmed Picture of `model` (POV objects), with its pivot on the POV origin.

    `bounds` is a box ((x, y, z), (x, y, z)) that holds the model; empty space costs little. `header` is for
    declarations and includes (relative to art/). `shadow` names the plane that takes a contact shadow:
    "floor" (y = 0), "wall" (z = 0), "right wall" (x = 0) or None.
    """
    corners = [project(*corner) for corner in itertools.product(*zip(*bounds))]
    xs, ys = ([round(value * pixels_per_unit) for value in axis] for axis in zip(*corners))
    left, top = min(xs) - MARGIN, max(ys) + MARGIN
    size = (max(xs) + MARGIN - left, top - min(ys) + MARGIN)
    view = [value / pixels_per_unit for value in (left + size[0] / 2, top - size[1] / 2, *size)]
    stage = '#version 3.7;\n#include "common/studio.inc"\nIsoCamera({}, {}, {}, {})\n'.format(*view) + header

    image = trace(f"{stage}\nDaylight()\n{model}\n", size, "+A0.12", "+AM2", "+R2", "-J")
    if shadow:
        catcher = {"floor": "ShadowCatcher(y)", "wall": "ShadowCatcher(-z)", "right wall": "ShadowCatcher(-x)"}[shadow]
        image = Image.alpha_composite(_shadow(f"{stage}\n{catcher}\nunion {{\n{model}\nno_image }}\n", size), image)
    return Picture(image, (-left, top), pixels_per_unit)


def _shadow(scene, size):
    light = trace(scene, [side // SHADOW_COARSENESS for side in size], "-A").convert("L")
    light = light.resize(size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(SHADOW_COARSENESS * 0.7))
    shadow = Image.new("RGBA", size, SHADOW_COLOUR)
    shadow.putalpha(light.point(lambda level: round(max(250 - level, 0) * SHADOW_OPACITY)))
    return shadow


def trace(scene, size, *options):
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "scene.pov").write_text(scene)
        command = ["povray", "scene.pov", "-D", "-V", "+UA", "+FN", "+WT1", f"+L{ART}", f"+W{size[0]}", f"+H{size[1]}"]
        result = subprocess.run([*command, *options], cwd=folder, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(" ".join(result.stderr.strip().splitlines()[-6:]))
        return Image.open(Path(folder) / "scene.png").convert("RGBA")

"""A picture with its pivot, and how it is written for the game."""

import json
import subprocess
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image

from .paths import PICTURES

PIXELS_PER_UNIT = 224
SOLID_ALPHA = 160  # Above any contact shadow, so that shadows cannot be touched.
OUTLINE_BANDS = 10
PNGQUANT_KEPT_ORIGINAL = (98, 99)


@dataclass(frozen=True)
class Picture:
    """A straight-alpha image. `pivot` is in pixels from the top left; None stands for the centre."""

    image: Image.Image
    pivot: tuple = None
    pixels_per_unit: float = None

    def anchor(self):
        return self.pivot or (self.image.width / 2, self.image.height / 2)

    def trimmed(self, margin=2):
        """Cuts the empty edges away, leaving the pivot on the same spot of the drawing."""
        box = self.image.getchannel("A").point(lambda alpha: 255 * (alpha > 2)).getbbox()
        if box is None:
            raise ValueError("the picture is empty")
        left, top = box[0] - margin, box[1] - margin
        x, y = self.anchor()
        image = self.image.crop((left, top, box[2] + margin, box[3] + margin))
        return replace(self, image=image, pivot=(x - left, y - top))

    def solid_span(self):
        """How far the solid pixels reach to the left and right of the pivot, in world units."""
        columns = np.flatnonzero((np.asarray(self.image.getchannel("A")) > SOLID_ALPHA).any(axis=0))
        x, _ = self.anchor()
        scale = self.pixels_per_unit or 100
        return (columns[0] - x) / scale, (columns[-1] + 1 - x) / scale

    def outline(self):
        """A hit polygon round the solid pixels, anticlockwise, in world units from the pivot with y up."""
        solid = np.asarray(self.image.getchannel("A")) > SOLID_ALPHA
        rows = np.flatnonzero(solid.any(axis=1))
        reach = (rows[-1] - rows[0]) // (2 * OUTLINE_BANDS) + 1
        left, right = [], []
        for row in np.unique(np.linspace(rows[0], rows[-1], OUTLINE_BANDS + 1).astype(int)):
            columns = np.flatnonzero(solid[max(row - reach, 0):row + reach + 1].any(axis=0))
            if columns.size:
                left.append((columns[0], row))
                right.append((columns[-1] + 1, row))
        x, y = self.anchor()
        scale = self.pixels_per_unit or 100
        return [[round((column - x) / scale, 3), round((y - row) / scale, 3)] for column, row in left + right[::-1]]

    def save(self, key, outline=False, quantise=True, **members):
        """Writes content/pictures/<key>.png and, if it needs one, its sidecar. Returns the paths."""
        path = PICTURES / f"{key}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        self.image.save(path, optimize=not quantise)
        if quantise:
            _quantise(path)
        sidecar = {**self._sidecar(outline), **members}
        if not sidecar:
            return [path]
        path.with_suffix(".json").write_text(json.dumps(sidecar) + "\n")
        return [path, path.with_suffix(".json")]

    def _sidecar(self, outline):
        sidecar = {}
        if self.pivot:
            x, y = self.pivot
            sidecar["pivot"] = [round(x / self.image.width, 5), round(1 - y / self.image.height, 5)]
        if self.pixels_per_unit:
            sidecar["pixelsPerUnit"] = self.pixels_per_unit
        if outline:
            sidecar["outline"] = self.outline()
        return sidecar


def _quantise(path):
    """Reduces the file to a palette, unless that would visibly harm it."""
    command = ["env", "OMP_NUM_THREADS=1", "pngquant", "--quality=70-100", "--strip", "--force", "--output", path, path]
    result = subprocess.run(command)
    if result.returncode not in PNGQUANT_KEPT_ORIGINAL:
        result.check_returncode()

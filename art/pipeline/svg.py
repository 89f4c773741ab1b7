"""Renders SVG drawings."""

import io
import subprocess
from pathlib import Path

from PIL import Image

from .picture import Picture


def render_svg(source, zoom=1):
    """Returns the Picture of an SVG file (Path) or of SVG text."""
    text = source.read_bytes() if isinstance(source, Path) else source.encode()
    result = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=text, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.decode().strip())
    return Picture(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))

"""What the exporters share: jobs, renderers, pictures and contact sheets."""

from .jobs import Job
from .paths import ART, CONTENT, PICTURES, WORK
from .picture import PIXELS_PER_UNIT, Picture
from .pov import COMMON, project, render_pov
from .sheet import contact_sheet
from .svg import render_svg

__all__ = [
    "ART", "COMMON", "CONTENT", "PICTURES", "PIXELS_PER_UNIT", "WORK",
    "Job", "Picture", "contact_sheet", "project", "render_pov", "render_svg",
]

"""Where sources, exports and scratch files live."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
CONTENT = ART.parent / "content"
PICTURES = CONTENT / "pictures"
WORK = ART / ".work"

"""Music and effects, from the ABC tunes and sox recipes of art/sounds/, brought to common levels."""

import json
import re
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np

from pipeline import ART, CONTENT, Job

SOURCES = ART / "sounds"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
MUSIC_LEVEL_DB = -24  # The mean of the whole piece.
EFFECT_LEVEL_DB = -18  # The mean of the loudest tenth of a second.
PEAK = 0.45  # Short clicks would otherwise be raised until they stab.
SILENCE = 0.01  # Of the peak.
LONGEST_EFFECT_SECONDS = 2.5


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, **options).stdout


def field(tune, letter):
    return re.search(rf"^{letter}:(.+)$", tune, re.MULTILINE)[1]


def perform(tune):
    """The stereo samples of an ABC tune, with its reverberation."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "tune.abc").write_text(tune + "\n")
        report = run("abc2midi", "tune.abc", "-o", "tune.mid", cwd=folder, text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        run("fluidsynth", "-ni", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", "tune.raw", SOUNDFONT,
            "tune.mid", cwd=folder)
        wet = run("sox", *RAW, "-c2", "tune.raw", *RAW, "-", "pad", "0", "2", "reverb", "35", "60", "60", cwd=folder)
    return np.frombuffer(wet, np.float32).reshape(-1, 2).copy()


def write(name, samples, level, target_db):
    gain = min(10 ** (target_db / 20) / level, PEAK / np.abs(samples).max())
    path = CONTENT / "sounds" / f"{name}.ogg"
    path.parent.mkdir(exist_ok=True)
    channels = f"-c{samples.shape[1]}"
    run("sox", "-R", *RAW, channels, "-", "-C3", path, input=(samples * gain).astype(np.float32).tobytes())
    return [path]


def export_music(tune):
    """What still rings after the last beat is added to the start, so that the loop has no seam."""
    length = round(int(field(tune, "N")) * 60 / int(field(tune, "Q").split("=")[1]) * RATE)
    samples = perform(tune)
    loop, tail = samples[:length], samples[length:2 * length]
    loop[:len(tail)] += tail
    return write(field(tune, "T"), loop, np.sqrt(np.mean(loop ** 2)), MUSIC_LEVEL_DB)


def export_effect(name, samples):
    audible = np.flatnonzero(np.abs(samples) > SILENCE * np.abs(samples).max())
    samples = samples[max(audible[0] - 32, 0):audible[-1]][:int(LONGEST_EFFECT_SECONDS * RATE)]
    samples = samples * np.minimum(np.linspace(4, 0, len(samples)), 1)
    window = RATE // 10
    energy = np.cumsum(np.pad(samples, window) ** 2)
    level = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return write(name, samples[:, None], level, EFFECT_LEVEL_DB)


def export_played_effect(tune):
    return export_effect(field(tune, "T"), perform(tune).mean(axis=1))


def export_synthesised_effect(name, recipe):
    return export_effect(name, np.frombuffer(run("sox", "-n", *RAW, "-c1", "-", *recipe.split()), np.float32))


def tunes(file):
    return [text.strip() for text in (SOURCES / file).read_text().split("\n\n") if text.startswith("X:")]


def jobs():
    exporter = Path(__file__)
    for tune in tunes("music.abc"):
        yield Job(field(tune, "T"), [tune, exporter], partial(export_music, tune))
    for tune in tunes("effects.abc"):
        yield Job(field(tune, "T"), [tune, exporter], partial(export_played_effect, tune))
    for name, recipe in json.loads((SOURCES / "effects.json").read_text()).items():
        yield Job(name, [recipe, exporter], partial(export_synthesised_effect, name, recipe))

"""Runs the jobs of a group whose inputs differ from the stamps of the last export."""

import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import Path
from typing import Callable

from .paths import ART, CONTENT
from .sheet import contact_sheet

PICTURES_PER_SHEET = 48


@dataclass
class Job:
    """One export. `inputs` are files (Path) and JSON values; `make` returns the paths that it wrote."""

    name: str
    inputs: list
    make: Callable[[], list]

    def digest(self):
        digest = hashlib.sha256()
        for item in self.inputs:
            digest.update(item.read_bytes() if isinstance(item, Path) else json.dumps(item, sort_keys=True).encode())
        return digest.hexdigest()[:16]


class Stamps:
    """For each job of a group, the digest of its inputs followed by the files that it wrote."""

    def __init__(self, group):
        self.path = ART / "stamps" / f"{group}.json"
        self.entries = json.loads(self.path.read_text()) if self.path.exists() else {}

    def outputs(self, name):
        return [CONTENT / output for output in self.entries.get(name, [])[1:]]

    def is_current(self, job):
        unchanged = self.entries.get(job.name, [None])[0] == job.digest()
        return unchanged and all(path.exists() for path in self.outputs(job.name))

    def record(self, name, digest, written):
        before = set(self.outputs(name))
        self.entries[name] = [digest, *(str(path.relative_to(CONTENT)) for path in written)]
        self._delete_unclaimed(before - set(written))

    def keep_only(self, names):
        for name in set(self.entries) - set(names):
            before = set(self.outputs(name))
            del self.entries[name]
            self._delete_unclaimed(before)

    def save(self):
        lines = [f"{json.dumps(name)}: {json.dumps(entry)}" for name, entry in sorted(self.entries.items())]
        self.path.parent.mkdir(exist_ok=True)
        self.path.write_text("{\n" + ",\n".join(lines) + "\n}\n")

    def _delete_unclaimed(self, paths):
        for path in paths - {path for name in self.entries for path in self.outputs(name)}:
            path.unlink(missing_ok=True)


def export_group(group, jobs, only, force, sheet):
    """Exports the stale jobs that match the glob `only` and returns how many failed."""
    stamps = Stamps(group)
    chosen = [job for job in jobs if fnmatch(job.name, only)]
    stale = [job for job in chosen if force or not stamps.is_current(job)]
    failures = 0
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        running = {pool.submit(job.make): (job.name, job.digest()) for job in stale}
        for future in as_completed(running):
            name, digest = running[future]
            if future.exception():
                failures += 1
                print(f"{group}: {name} failed: {future.exception()!r}", file=sys.stderr)
            else:
                stamps.record(name, digest, future.result())
                stamps.save()
    stamps.keep_only(job.name for job in jobs)
    stamps.save()
    print(f"{group}: {len(stale) - failures} exported, {len(chosen) - len(stale)} unchanged, {failures} failed")
    if sheet:
        draw_sheets(group, [path for job in chosen for path in stamps.outputs(job.name) if path.suffix == ".png"])
    return failures


def draw_sheets(group, paths):
    for page, first in enumerate(range(0, len(paths), PICTURES_PER_SHEET), start=1):
        print(contact_sheet(f"{group}-{page}", paths[first:first + PICTURES_PER_SHEET]))

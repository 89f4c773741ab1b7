"""The driver of the game, spoken to line by line, and what the player reads from its answers."""

import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SHOTS_ROOT = ROOT / "build/shots/player"


class Ended(Exception):
    """The driver stopped: a failed command or a fault."""


class Game:
    """One run of the driver, spoken to line by line."""

    def __init__(self, seed):
        self.shots = SHOTS_ROOT / str(seed)
        self.shots.mkdir(parents=True, exist_ok=True)
        command = ["stdbuf", "-oL", ROOT / "build/default/trovelle-drive", "--seed", str(seed), "--shots", self.shots]
        self.log = open(self.shots / "driver.log", "w")
        self.process = subprocess.Popen(command, cwd=ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1)
        self.marks = 0

    def send(self, line):
        """Runs one command and returns what it printed."""
        self.marks += 1
        mark = f"@@{self.marks}"
        try:
            self.process.stdin.write(f"{line}\nsay {mark}\n")
            self.process.stdin.flush()
        except BrokenPipeError as error:
            raise Ended(line) from error
        answer = []
        while True:
            text = self.process.stdout.readline()
            if not text:
                raise Ended(line)
            if text.rstrip("\n") == mark:
                return answer
            answer.append(text.rstrip("\n"))

    def holds(self, condition):
        return self.send(f"ask {condition}") == ["yes"]

    def point(self, target):
        """Where a touch reaches the target now, or None."""
        answer = self.send(f"print point {target}")
        return answer[0] if answer and answer[0] else None

    def value(self, name):
        answer = self.send(f"print var {name}")
        return answer[0] if answer else ""

    def view(self):
        """Where the view rests, in the town's units: the driver tells it when asked whether it is elsewhere."""
        answers = [self.send(f"ask camera {axis} = 999")[0] for axis in "xy"]
        return tuple(float(re.search(r'"(-?[0-9.]+)"', answer).group(1)) for answer in answers)

    def look(self):
        """The visible texts as (path, text) and the reachable paths, each with its point."""
        texts, touchable, part = [], [], None
        for line in self.send("look"):
            if line in ("texts:", "touchable:"):
                part = line
                continue
            found = re.match(r"\s+(-?\d+),(-?\d+)\s+(\S+)(?:\s+\"(.*)\")?$", line)
            if not found:
                continue
            point = f"{found.group(1)},{found.group(2)}"
            if part == "texts:":
                texts.append((found.group(3), found.group(4) or "", point))
            else:
                touchable.append((found.group(3), point))
        return texts, touchable

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait(timeout=60)
        self.log.close()


def first(touchable, test):
    return next((point for path, point in touchable if test(path)), None)

"""A local server for each test that plays installs against it, and a host in its place that can misbehave."""

import http.server
import json
import pathlib
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.error
import urllib.request

PATIENCE_SECONDS = 500
loopback = urllib.request.build_opener(urllib.request.ProxyHandler({}))


def request(url, body, token="", kind=None):
    """The status and the text of the answer to a POST, or without a body to a GET."""
    data = body if body is None or isinstance(body, bytes) else json.dumps(body).encode()
    kind = kind or ("application/x-www-form-urlencoded" if "/reset" in url else "application/json")
    headers = {"Authorization": f"Bearer {token}", "Content-Type": kind}
    try:
        with loopback.open(urllib.request.Request(url, data, headers), timeout=PATIENCE_SECONDS) as reply:
            return reply.status, reply.read().decode(errors="surrogateescape")
    except urllib.error.HTTPError as refusal:
        return refusal.code, refusal.read().decode()


def worst_frames(measured):
    """The milliseconds that the slowest frame took to update and to draw, of what the driver's stats printed.

    The update is the game's own time: on a machine that other programs keep busy, a frame that worked for a fraction
    of a millisecond had waited 100 ms for a core, and that is no frame that the game held."""
    update, drawing = re.findall(r"^(?:own update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
    return float(update), float(drawing)


def secrets_in(text):
    """The passwords, keys, codes and tokens in a JSON text."""
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for key, each in value.items():
                if key in {"secret", "key", "session", "idToken", "token", "code"} and isinstance(each, str):
                    found.add(each)
                walk(each)
        elif isinstance(value, list):
            for each in value:
                walk(each)

    try:
        walk(json.loads(text or "null"))
    except ValueError:
        pass
    return found


class ServerTest(unittest.TestCase):
    """Starts a server of its own for each test. The class is given the paths of the driver and the server."""

    driver = None
    server_program = None

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = [self.server_program, self.folder / "server", "0"]
        # Its warnings are kept apart, for a test to read and for a failure to show.
        warnings = self.enterContext(open(self.folder / "server.log", "w+"))
        self.addCleanup(lambda: sys.stderr.write(self.server_warnings()))
        self.server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=warnings, text=True))
        self.addCleanup(self.server.terminate)
        self.host = self.server.stdout.readline().strip()
        # Its line for each request is read as it comes, so that a crowd of requests never fills the pipe and
        # holds the server up.
        self.served = []
        self.reading = threading.Thread(target=lambda: self.served.extend(self.server.stdout))
        self.reading.start()
        self.addCleanup(self.requests_served)
        self.logs = ""
        self.tokens = set()

    def play(self, install, *lines, host=None, live=False):
        script = "\n".join([f"set pref ServerHost {host or self.host}", *lines, ""])
        command = [self.driver, "--data", self.folder / install, "--shots", self.folder, *["--live-network"] * live]
        run = subprocess.run(command, input=script, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        self.logs += run.stderr
        return run.stdout

    def server_warnings(self):
        return (self.folder / "server.log").read_text()

    def stored(self, query):
        database = sqlite3.connect(self.folder / "server/server.db")
        self.addCleanup(database.close)
        return database.execute(query).fetchall()

    def requests_served(self):
        self.server.terminate()
        self.reading.join()
        return "".join(self.served)

    def misbehaving_host(self, answer, heard=None):
        """A host that passes requests on to the server, unless answer(operation) gives (status, text), or (status,
        bytes, headers) to send as they are.

        Each request's operation and body are added to the list heard, when one is given."""
        real = self.host
        tokens = self.tokens
        heard = [] if heard is None else heard

        class Handler(http.server.BaseHTTPRequestHandler):
            timeout = PATIENCE_SECONDS

            def do_GET(self):
                self.do_POST()

            def do_POST(self):
                body = self.rfile.read(int(self.headers["Content-Length"])) if self.command == "POST" else None
                named = re.search(rb'"operationName":"(\w+)"', body or b"")
                token = self.headers.get("Authorization", "").removeprefix("Bearer ")
                operation = named[1].decode() if named else self.path
                heard.append((operation, (body or b"").decode(errors="replace")))
                kind = self.headers["Content-Type"]
                status, text, *headers = answer(operation) or request(real + self.path, body, token, kind)
                if status is None:
                    self.rfile.read(1)  # Until the game gives up.
                    return
                reply = text if isinstance(text, bytes) else text.encode(errors="surrogateescape")
                tokens.update({token}, secrets_in(body), secrets_in(text) if not headers else set())
                try:
                    self.send_response(status)
                    for name, value in (headers or [{}])[0].items():
                        self.send_header(name, value)
                    self.send_header("Content-Length", str(len(reply)))
                    self.end_headers()
                    self.wfile.write(reply)
                except (BrokenPipeError, ConnectionResetError):
                    pass  # The game has quit meanwhile.

            def log_message(self, *_):
                pass

        proxy = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
        threading.Thread(target=proxy.serve_forever).start()
        self.addCleanup(proxy.shutdown)
        return f"http://127.0.0.1:{proxy.server_port}"

    def assertFrameWithin(self, worst, bound, install, *ordinary, drawn=False):
        """Checks that a worst frame of milliseconds, to update or to draw, stayed within a bound: on an idle machine
        the bound itself, on a loaded one the bound beyond the worst frame of the ordinary steps, played now against
        the game's own server. Beside other tests an ordinary start's frames alone can take 80 ms, while a frame that
        waited for or read a hostile answer took hundreds of milliseconds or seconds. The ordinary steps are played
        only when the bound itself is outlasted, on a copy of the install, and at once after each run that outlasted
        it, so that the load of those seconds lengthens both alike: a load minutes earlier or later is another."""
        if worst >= bound:
            ordinary_worst = self.ordinary_frames(install, *ordinary)[drawn]
            print(f"Beside {ordinary_worst} ms of the same steps with an ordinary answer", file=sys.stderr)
            bound += ordinary_worst
        self.assertLess(worst, bound)

    def ordinary_frames(self, install, *lines):
        """The worst frames to update and to draw of these steps, on a copy of the install, that they leave as it
        was, and against the game's own server."""
        copy = f"{install}.ordinary"
        shutil.rmtree(self.folder / copy, ignore_errors=True)
        shutil.copytree(self.folder / install, self.folder / copy, symlinks=True)
        logs = self.logs
        measured = worst_frames(self.play(copy, *lines, live=True))
        self.logs = logs
        return measured

    def assertNothingLogged(self, secrets):
        for secret in secrets - {""}:
            self.assertNotIn(secret, self.logs)

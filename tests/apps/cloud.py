#!/usr/bin/python3
"""What no single play script can show: installs that share a server, and servers that misbehave.

Takes the driver, the server and, optionally, the names of some tests. Everything stays on loopback.
"""

import contextlib
import http.server
import json
import re
import shutil
import sqlite3
import ssl
import struct
import subprocess
import sys
import threading
import time
import unittest
import zlib

from loopback import PATIENCE_SECONDS, ServerTest, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
COINS = "Inventory_Currency:Inventory_Currency_soft_currency01"
HOUSE = '{"placeables":[{"id":1001,"position":{"x":-2.0,"y":0.5}},{"id":2005,"position":{"x":-5.0,"y":1.0}}]}'
OPEN = "include accounts/steps/open.play"
SIGN_IN = "include accounts/steps/sign_in.play"
UPLOADED = 'until visible "Your home is safe in the cloud!"'
CONFLICT = 'until visible "These two saves differ.*"'
UNREACHABLE = 'until visible "The cloud is not answering.*"'
NOBODY = "http://127.0.0.1:1"
SILENCE = (None, "")
LOADED = "include steps/loaded.play"
# A frame that waited for the held answer would last until the request timed out. The bound leaves room for a busy
# machine, which can hold one frame back for a few hundred milliseconds.
SMOOTH_MILLISECONDS = 1000
# A frame that read a large answer would take seconds. The frame's own processor time is measured, which a busy
# machine hardly lengthens.
READING_MILLISECONDS = 50


def worst_update(measured, title=r"\w+"):
    """The milliseconds that the slowest frame took to update, of what the driver measured under that title."""
    [update] = re.findall(rf"^{title}: own .* worst [\d.]+ \(update ([\d.]+)", measured, re.M)
    return float(update)


class Cloud(ServerTest):
    def upload_a_house(self):
        return self.play("first", "include steps/home.play", f"set var House:Cottage {HOUSE}", f"set var {COINS} 4321",
                         "restart", LOADED, OPEN, "include accounts/steps/register.play",
                         'until visible "Nothing is saved*"', "tap CloudData/Upload", UPLOADED,
                         "print placed peach_sofa", "print placed gingham_table")

    def test_a_second_install_finds_the_same_house(self):
        house = self.upload_a_house()
        self.assertNotIn("nowhere", house)
        found = self.play("second", "include steps/home.play", "expect placed peach_sofa = nowhere", OPEN, SIGN_IN,
                          CONFLICT, 'expect visible "x4321 Coins"', "tap Conflict/Cloud/Keep", "wait 1", LOADED,
                          f"expect var {COINS} = 4321", "kill", LOADED, OPEN, 'until visible "You have a copy*"',
                          "print placed peach_sofa", "print placed gingham_table")
        self.assertEqual(found, house)
        session = json.loads((self.folder / "first/private/session.json").read_text())["session"]
        everything = self.logs + self.requests_served() + (self.folder / "server/server.db").read_text("latin-1")
        for secret in ["marmalade", session]:
            self.assertFalse(secret in everything)

    def test_a_bad_server_harms_neither_save(self):
        self.upload_a_house()
        uploaded = self.stored("SELECT * FROM users")
        self.play("first", LOADED, f"set var {COINS} 5")
        junk = [(500, "Oops"), (200, "<html>"), (200, "{}"), (200, '{"data":{"me":{"uid":"x"}}}'),
                (200, '{"data":{"me":null},"errors":[{}]}')]
        unreadable = (200, json.dumps({"data": {"me": {"uid": "x", "raw": "{broken"}}}))

        def spoil(spoilt, answers):
            left = list(answers)
            return self.misbehaving_host(lambda operation: left.pop(0) if operation == spoilt and left else None)

        look_again = ["tap Account_Popup/Close", "tap Tabs/More", "tap 1_CloudSave"]
        refused = [UNREACHABLE, "tap CloudData/Upload", "wait 1", UNREACHABLE.replace("until", "expect")]
        with self.subTest("down"):
            self.play("first", LOADED, OPEN, *refused, "tap CloudData/SignOut", SIGN_IN,
                      'until visible "We could not sign you in*"', host=NOBODY)
        self.play("first", LOADED, OPEN, SIGN_IN, 'until visible "You have a copy*"')
        with self.subTest("junk in place of the download"):
            self.play("first", LOADED, OPEN, *(refused + look_again) * (len(junk) + 1),
                      'until visible "You have a copy*"', host=spoil("CurrentUser", junk + [unreadable]))
        with self.subTest("junk in place of the upload"):
            self.play("first", LOADED, OPEN, 'until visible "You have a copy*"',
                      *["tap CloudData/Upload", 'until visible "The upload failed*"'] * len(junk),
                      host=spoil("UpdateUser", junk))
        with self.subTest("a damaged copy"):
            part = json.dumps({"saveManagerData": "[{", "date": "1"})
            raw = json.dumps({"keyValueList": [{"Key": "CloudData", "Value": part}]})
            self.play("first", LOADED, OPEN, CONFLICT, "tap Conflict/Cloud/Keep",
                      'until visible "The cloud save is damaged*"',
                      host=spoil("CurrentUser", [(200, json.dumps({"data": {"me": {"uid": "x", "raw": raw}}}))]))
        with self.subTest("too slow"):
            self.play("first", "set pref HttpPatience 1", LOADED, OPEN, *refused,
                      host=spoil("CurrentUser", [SILENCE]))
        self.play("first", LOADED, f"expect var {COINS} = 5", "expect not placed peach_sofa = nowhere")
        self.assertEqual(self.stored("SELECT * FROM users"), uploaded)
        self.assertNothingLogged(self.tokens)

    def test_no_frame_waits_for_the_server(self):
        self.upload_a_house()
        answer = threading.Event()

        def slowly(operation):
            if operation == "CurrentUser":
                answer.wait(PATIENCE_SECONDS)

        slow = self.misbehaving_host(slowly)
        # Before the host closes, which waits for its requests.
        self.addCleanup(answer.set)
        unreachable = UNREACHABLE.removeprefix("until visible ")
        for name, host, checks in [
            # The answer comes only once the run is over.
            ("slow", slow, ['expect visible "Looking in the cloud*"']),
            ("junk", self.misbehaving_host(lambda operation: (200, "<html>") if operation == "CurrentUser" else None),
             [f"until visible {unreachable}"]),
            ("down", NOBODY, [f"until visible {unreachable}"]),
        ]:
            with self.subTest(name):
                measured = self.play("first", LOADED, OPEN, "stats 2", *checks, host=host, live=True)
                update, drawing = re.findall(r"^(?:update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
                print(f"{name} server, worst frame: {update} ms to update, {drawing} ms to draw", file=sys.stderr)
                self.assertFrameWithin(float(update), SMOOTH_MILLISECONDS, "first", LOADED, OPEN, "stats 2")
        self.assertNothingLogged(self.tokens)

    def test_a_huge_answer_holds_no_frame(self):
        self.play("first", "include steps/home.play", OPEN, "include accounts/steps/register.play",
                  'until visible "Nothing is saved*"')

        def answer_of(megabytes):
            part = json.dumps({"saveManagerData": "x" * (megabytes << 20), "date": "1"})
            raw = json.dumps({"keyValueList": [{"Key": "CloudData", "Value": part}]})
            text = json.dumps({"data": {"me": {"uid": "x", "raw": raw}}})

            def answer(operation):
                if operation == "CurrentUser":
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, text
            return answer

        # Beyond 32 MB, twice what the server stores of a record, an answer is cut off, and read no further.
        for megabytes, outcome in [(20, CONFLICT), (30, CONFLICT), (40, UNREACHABLE)]:
            with self.subTest(megabytes=megabytes):
                measured = self.play("first", LOADED, OPEN, "stats 6", outcome,
                                     host=self.misbehaving_host(answer_of(megabytes)), live=True)
                update, drawing = re.findall(r"^(?:update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
                print(f"{megabytes} MB answer, worst frame: {update} ms to update, {drawing} ms to draw",
                      file=sys.stderr)
                self.assertFrameWithin(float(update), READING_MILLISECONDS, "first", LOADED, OPEN, "stats 6")

        # The promotions' configuration, which each start asks for once the one it keeps is old: one of 60 MB is
        # refused by its size before it is read and never kept, one of 50 games that fills its 256 KB is taken in.
        # The start has frames of some 50 ms of its own, so the answer waits until the game is loaded.
        kept = json.loads(request(self.host + "/graphql",
                                  {"query": 'application(googleId: "example.zeltmark.trovelle")'})[1])
        games = kept["data"]["application"]["crossSale"]
        kept["data"]["application"]["crossSale"] = [
            {**game, "id": f"{game['id']}{n}", "media": game["media"] * 8}
            for n, game in enumerate(games[n % len(games)] for n in range(50))]
        usable = json.dumps(kept)
        junk = json.dumps({"data": {"application": {"crossSale": "none"}, "cdnUrl": "x" * (60 << 20)}})
        marker = self.folder / "loaded.png"
        for name, config in [("60 MB promotions", junk), (f"{len(usable) >> 10} KB promotions", usable)]:
            def promotions(operation, config=config):
                if operation == "/graphql":
                    for _ in range(600):
                        if marker.exists():
                            break
                        time.sleep(0.05)
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, config
            marker.unlink(missing_ok=True)
            logged = len(self.logs)
            measured = self.play("first", LOADED, 'set pref CrossPromoManager.configTimeStamp ""', "restart", LOADED,
                                 "shot loaded", "stats 6", host=self.misbehaving_host(promotions), live=True)
            update, drawing = re.findall(r"^(?:update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
            print(f"{name}, worst frame: {update} ms to update, {drawing} ms to draw", file=sys.stderr)
            self.assertFrameWithin(float(update), READING_MILLISECONDS, "first", LOADED,
                                   'set pref CrossPromoManager.configTimeStamp ""', "restart", LOADED, "stats 6")
            taken = "Activating new config with 50 cross apps" in self.logs[logged:]
            self.assertEqual(taken, config is usable)

    def test_news_a_cloud_copy_and_pictures_that_decode_to_gigabytes_at_once_cost_little_memory(self):
        # Each a few hundred kilobytes in gzip or deflate: the news and the user's record of 63 MB each, within
        # the 64 MB that any answer may be and so read, had taken some 250 MB each while they were, and the
        # pictures of the promotions the rest of 300 MB beside the 70 of the same steps.
        def squeezed(head, fill, megabytes, tail, window):
            packer = zlib.compressobj(9, zlib.DEFLATED, window)
            block = fill * (1 << 20)
            return b"".join([packer.compress(head), *(packer.compress(block) for _ in range(megabytes)),
                             packer.compress(tail), packer.flush()])
        news = squeezed(b'{"messages":[],"node":null,"pad":"', b"x", 63, b'"}', 15)
        record = squeezed(b'{"data":{"me":{"uid":"x","raw":"', b"x", 63, b'"}}}', 31)
        blanks = squeezed(b"", b" ", 512, b"", 31)

        def hostile(path):
            if path == "/devices/news":
                return 200, news, {"Content-Encoding": "deflate"}
            if path == "CurrentUser":
                return 200, record, {"Content-Encoding": "gzip"}
            if path.startswith("/promotion/media/"):
                return 200, blanks, {"Content-Encoding": "gzip"}
        self.play("first", "include steps/home.play", OPEN, "include accounts/steps/register.play",
                  'until visible "Nothing is saved*"')

        def most_resident(install, answer):
            shutil.copytree(self.folder / "first", self.folder / install, ignore=shutil.ignore_patterns("crosspromo"))
            measured = self.play(install, 'set pref CrossPromoManager.configTimeStamp ""', "restart", LOADED, OPEN,
                                 "wait 10", "meter memory", host=self.misbehaving_host(answer), live=True)
            return int(re.search(r"^(\d+) MB resident at the most$", measured, re.M)[1])
        ordinary = most_resident("ordinary", lambda path: None)
        at_once = most_resident("hostile", hostile)
        print(f"News, a cloud copy and pictures that decode to gigabytes at once: at most {at_once} MB resident, "
              f"beside {ordinary} MB with the server's own", file=sys.stderr)
        self.assertLess(at_once, ordinary + 64)
        self.assertIn("No news for this device: The answer is larger than 16 MB", self.logs)

    def test_a_large_featured_picture_holds_no_frame(self):
        # As many pixels as the featured game's slot takes, in two colours: decoded on the frame, 4.3 million of
        # them held it for a tenth of a second.
        rows = b"".join(b"\0" + bytes([107, 82, 163]) * 1200 + bytes([255, 255, 255]) * 1200 for _ in range(1800))
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", zlib.crc32(kind + data)))
        featured = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2400, 1800, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")).decode(errors="surrogateescape")

        def large(operation, answer):
            if operation.endswith("/landscape.png"):
                time.sleep(1)  # So that it arrives while the frames are measured.
                return answer
        self.play("first", "include steps/home.play")
        # The second time the download fails, and the picture kept from the first is shown.
        for source, answer in [("downloaded", (200, featured)), ("kept", (500, ""))]:
            with self.subTest(source):
                measured = self.play("first", LOADED, "include marketing/steps/extras.play", 'tap "More games"',
                                     "until reachable Game3/Install", "tap ShowFeatured", "stats 5",
                                     "expect visible Featured/Picture",
                                     host=self.misbehaving_host(lambda path: large(path, answer)), live=True)
                [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
                print(f"A featured picture of 2400 by 1800, {source}, worst frame: {update} ms to update",
                      file=sys.stderr)
                self.assertFrameWithin(float(update), READING_MILLISECONDS, "first", LOADED,
                                       "include marketing/steps/extras.play", 'tap "More games"',
                                       "until reachable Game3/Install", "tap ShowFeatured", "stats 5")

    def test_a_huge_list_of_games_holds_no_frame(self):
        # Of 8000 by 8000 pixels, a few hundred kilobytes: for a slot of a hundred.
        rows = zlib.compress(b"".join(b"\0" + bytes(3 * 8000) for _ in range(8000)), 9)
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", zlib.crc32(kind + data)))
        huge_icon = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8000, 8000, 8, 2, 0, 0, 0)) +
                     chunk(b"IDAT", rows) + chunk(b"IEND", b"")).decode(errors="surrogateescape")
        games = lambda count: json.dumps({"games": [{"name": f"Game {n}", "cross_promotion": 1,
                                                     "storeIcon": "/huge.png"} for n in range(count)]})
        outcome = "until visible Failure"
        self.play("first", "include steps/home.play")
        for name, answer, shown in [
            ("500,000 games", games(500000), outcome),
            ("20,000 games", games(20000), outcome),
            ("20 MB of zeros", json.dumps({"games": [0] * (10 << 20)}), outcome),
            ("icons of 8000 by 8000", games(4), "until reachable Game3/Install"),
        ]:
            def listed(operation, answer=answer):
                if operation == "/api/game/":
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, answer
                if operation == "/huge.png":
                    return 200, huge_icon
            with self.subTest(name):
                measured = self.play("first", LOADED, "include marketing/steps/extras.play", 'tap "More games"',
                                     "stats 5", shown, "meter memory", host=self.misbehaving_host(listed), live=True)
                update, drawing = re.findall(r"^(?:update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
                [resident] = re.findall(r"^(\d+) MB resident$", measured, re.M)
                print(f"{name}, worst frame: {update} ms to update, {drawing} ms to draw; {resident} MB resident",
                      file=sys.stderr)
                ordinary = ["first", LOADED, "include marketing/steps/extras.play", 'tap "More games"', "stats 5"]
                self.assertFrameWithin(float(update), READING_MILLISECONDS, *ordinary)
                # A picture of 64 million pixels took a second and a half to draw.
                self.assertFrameWithin(float(drawing), 10 * READING_MILLISECONDS, *ordinary, drawn=True)

    def test_names_of_games_from_the_studio_keep_to_their_rows(self):
        names = ["The Very Long Adventure of the Puddle Ducks and Their Friends in the Big Town", "A" * 120,
                 " ".join(["word"] * 40), "Line1\nLine2\nLine3\nLine4\nLine5\nLine6"]
        answer = json.dumps({"games": [{"name": name, "cross_promotion": 1} for name in names]})
        listed = lambda operation: (200, answer) if operation == "/api/game/" else None
        rows = [f"Game{number}" for number in range(1, 5)]
        apart = [f"expect apart {row}/Name {row}/Install" for row in rows]
        apart += [f"expect apart Game{above}/Name Game{above + 2}" for above in (1, 2)]
        apart += [f"expect apart {row}/Name {other}/Name" for row in rows for other in rows if row < other]
        apart += [f"expect apart {row}/Name {other}" for row in rows for other in ("ShowFeatured", "Strip")]
        self.play("first", "include steps/home.play")
        self.play("first", LOADED, "include marketing/steps/extras.play", 'tap "More games"',
                  "until reachable Game4/Install", "shot long_names", *apart,
                  host=self.misbehaving_host(listed), live=True)

    def spoilt_copy(self, change, date=None):
        """A host that answers with the uploaded copy, each of its entries changed: to none, one or a list."""
        [(uid, raw)] = self.stored("SELECT uid, raw FROM users")
        payload = json.loads(raw)
        [entry] = [each for each in payload["keyValueList"] if each["Key"] == "CloudData"]
        part = json.loads(entry["Value"]) | ({"date": date} if date else {})
        entries = []
        for each in map(change, json.loads(part["saveManagerData"])):
            entries += each if isinstance(each, list) else [each] if each else []
        part["saveManagerData"] = json.dumps(entries)
        entry["Value"] = json.dumps(part)
        text = json.dumps({"data": {"me": {"uid": uid, "raw": json.dumps(payload)}}})
        return self.misbehaving_host(lambda operation: (200, text) if operation == "CurrentUser" else None)

    def test_a_cloud_copy_is_kept_whole_or_not_at_all(self):
        self.upload_a_house()
        spoilt = self.spoilt_copy

        def spoilt_record(pattern, value):
            def change(each):
                text = each["value"] or ""
                if not re.search(pattern, text):
                    return each
                return each | {"value": re.sub(pattern, value, text)}
            return change

        def versioned(version):
            def change(each):
                if each["value"] != "0.12.0":
                    return each
                if isinstance(version, list):
                    return [each | {"value": value} for value in version]
                return version and each | {"value": version}
            return change

        declared = self.play("first", LOADED, "print declarations")
        ids = {path: guid for guid, path in re.findall(r"^(\S{36}) \w+ (\S+)$", declared, re.M)}

        def holding(path, value):
            """The copy with the variable's value, beside the coins, and no other of it."""
            def change(each):
                if each["IdVariable"] == ids[path]:
                    return None
                return [each, {"value": value, "IdVariable": ids[path]}] if each["value"] == "4321" else each
            return change

        start = ["include steps/home.play", f"set var {COINS} 5", "set pref PlayerAge 30", OPEN, SIGN_IN]
        for name, change, refusal in [
            # The start would wipe the whole install, preferences and all, for want of a version that is kept.
            ("no version", versioned(None), "The cloud save is from a version of the game too old*"),
            ("an old version", versioned("0.11.9"), "The cloud save is from a version of the game too old*"),
            # Restoring keeps the last entry of a variable, so that is the one judged.
            ("the version again, older", versioned(["0.12.0", "0.1.0"]), "The cloud save is from a version*"),
            ("the version again, empty", versioned(["0.12.0", None]), "The cloud save is from a version*"),
            # A value that could not be read would be set aside, and lost, at the next start.
            ("coins that are no number", lambda each: each | {"value": "lots"} if each["value"] == "4321" else each,
             "The cloud save is damaged*"),
            ("coins owed", lambda each: each | {"value": "-500"} if each["value"] == "4321" else each,
             "The cloud save is damaged*"),
            # Nor is a value beyond its bounds kept: a zone that is no place, more adverts than a day has, a level
            # beyond the last.
            ("a zone of no place", holding("User:Zone", "-1"), "The cloud save is damaged*"),
            ("adverts without end", holding("Adverts:FreeCoinsUses", "2147483647"), "The cloud save is damaged*"),
            ("a level beyond the last", holding("User:PlayerLevel", "21"), "The cloud save is damaged*"),
            # Whatever the copy holds, the log quotes a few hundred bytes of it.
            ("coins of a megabyte", lambda each: each | {"value": "x" * (1 << 20)} if each["value"] == "4321" else each,
             "The cloud save is damaged*"),
            # A variable's id is quoted in part too.
            ("an id of megabytes", lambda each: [each, {"value": "1", "IdVariable": "i" * (3 << 20)}]
             if each["value"] == "4321" else each, "The cloud save is damaged*"),
            # No room's text comes near it; kept, it would be read at every start. Each of the rooms gets as many,
            # all within the 32 MB that the record's answer may be.
            ("a room of megabytes", lambda each: each | {"value": " " * (3 << 20) + each["value"]}
             if '"placeables"' in (each["value"] or "") else each, "The cloud save is damaged*"),
            # The log quotes a few hundred bytes of an id, too.
            ("an id of megabytes", lambda each: [each, {"value": "1", "IdVariable": "i" * (5 << 20)}]
             if each["value"] == "4321" else each, "The cloud save is damaged*"),
            # A record that its reader would set aside at its first read, and start that part of the game again:
            # quests of no kind, a room of no id, the avatar's place of the wrong shape.
            ("quests of no kind", spoilt_record(r'"questId":\{"id":\d+\}', '"questId":{"id":2147483647}'),
             "The cloud save is damaged*"),
            ("a room of no id", spoilt_record(r'"roomInventoryId":\d+', '"roomInventoryId":-1'),
             "The cloud save is damaged*"),
            ("the avatar nowhere", spoilt_record(r'"position":\{[^}]*\}(?=,"rotation")', '"position":"here"'),
             "The cloud save is damaged*"),
            # The home, open and in view as the copy is kept, would have started with no walls, floors nor furniture.
            ("a home of walls that are no list", lambda each: each | {"value": each["value"].replace(
                '"placeables":', '"wallIDs":"x","placeables":', 1)}
             if '"id":1001' in (each["value"] or "") and '"id":2005' in each["value"] else each,
             "The cloud save is damaged*"),
            # Nor does the whole town furnished, though each of these values is short enough.
            ("megabytes of variables unknown", lambda each: [each] + [
                {"value": "x" * (1 << 20), "IdVariable": f"{number:032x}"} for number in range(5)]
             if each["value"] == "4321" else each, "The cloud save is damaged*"),
        ]:
            with self.subTest(name):
                self.play("second", *start, CONFLICT, "tap Conflict/Cloud/Keep", f'until visible "{refusal}"',
                          "restart", LOADED, f"expect var {COINS} = 5", "expect pref PlayerAge = 30",
                          "expect placed peach_sofa = nowhere", host=spoilt(change))
                start = [LOADED, OPEN]
        # The log names the record that could not be read.
        for record in ["Quests:TrackedQuests", "User:UserRooms", "User:Avatar", "House:Cottage", "User:Zone",
                       "Adverts:FreeCoinsUses", "User:PlayerLevel"]:
            self.assertRegex(self.logs, rf"The backup cannot be read \({record}: ")
        # A date that cannot be read leaves the summaries to decide; it too is quoted in part.
        self.play("second", LOADED, OPEN, CONFLICT, "tap Conflict/Cloud/Keep", "wait 1", LOADED,
                  f"expect var {COINS} = 4321", host=spoilt(lambda each: each, date="9" * (5 << 20)))
        self.assertLess(max(map(len, self.logs.splitlines())), 1000)

    def test_a_kept_cloud_copy_leaves_no_count_below_nothing(self):
        self.upload_a_house()
        counts = {"Neighbors:Roster": "points", "House:Cottage": "trashOnFloor"}

        def owing(each):
            text = each["value"] or ""
            for name in counts.values():
                text = re.sub(rf'"{name}":\d+', f'"{name}":-5', text)
            return each | {"value": text} if each["value"] else each

        # The copy is kept: counts inside its records are no reason to refuse it, but each is read as none.
        checks = [f'expect var {variable} contains "{name}":0' for variable, name in counts.items()]
        self.play("second", "include steps/home.play", OPEN, SIGN_IN, CONFLICT, "tap Conflict/Cloud/Keep", "wait 1",
                  LOADED, f"expect var {COINS} = 4321", *checks, "restart", LOADED, *checks,
                  host=self.spoilt_copy(owing))
        self.assertRegex(self.logs, r"Friendship.points .*cannot be -5; 0 is kept")

    def test_a_kept_cloud_copys_quests_start_no_later_than_their_counters(self):
        self.upload_a_house()

        def late(each):
            text = each["value"] or ""
            if not text.startswith('{"repeatableQuests":'):
                return each
            return each | {"value": re.sub(r'"progressOnStart":\d+', '"progressOnStart":2147483647', text)}

        # Each had waited for its counter to pass the largest int: the day's quests and the pass's stage for good.
        shown = self.play("second", "include steps/home.play", OPEN, SIGN_IN, CONFLICT, "tap Conflict/Cloud/Keep",
                          "wait 1", LOADED, f"expect var {COINS} = 4321", "restart", LOADED,
                          "print var Quests:TrackedQuests", host=self.spoilt_copy(late))
        quests = json.loads(shown.splitlines()[-1])
        counters = {each["questId"]["id"]: each["allTimeProgress"] for each in quests["allQuests"]}
        active = quests["repeatableQuests"] + quests["milestoneQuests"]
        self.assertTrue(quests["repeatableQuests"])
        self.assertEqual([each for each in active if each["progressOnStart"] > counters.get(each["questId"]["id"], 0)],
                         [])
        self.assertIn("beyond its counter", self.logs)

    def test_a_kept_cloud_copy_names_no_kind_nor_place_beyond_any(self):
        self.upload_a_house()
        strange = {r'"currentAcademy":\d+': '"currentAcademy":-1', r'"rewardAmount":\d+': '"rewardAmount":-2147483648'}

        def spoil(each):
            text = each["value"] or ""
            for pattern, value in strange.items():
                text = re.sub(pattern, value, text)
            return each | {"value": text} if each["value"] else each

        # What reading mends is no reason to refuse the copy (quests of no kind are, see above): the player is in
        # the first neighbourhood, and a letter's gift below nothing pays nothing.
        checks = ['expect var Neighborhoods:Academies contains "currentAcademy":10',
                  "expect not var User:UserMailboxMessages contains -2147483648"]
        self.play("second", "include steps/home.play", OPEN, SIGN_IN, CONFLICT, "tap Conflict/Cloud/Keep", "wait 1",
                  LOADED, f"expect var {COINS} = 4321", *checks, "restart", LOADED, *checks,
                  host=self.spoilt_copy(spoil))

    def test_a_summary_shows_no_more_than_a_count(self):
        self.upload_a_house()
        [(uid, raw)] = self.stored("SELECT uid, raw FROM users")

        def summarised(coins):
            payload = json.loads(raw)
            [entry] = [each for each in payload["keyValueList"] if each["Key"] == "CloudData"]
            part = json.loads(entry["Value"])
            part["cloudDatas"][0]["value"] = coins
            entry["Value"] = json.dumps(part)
            text = json.dumps({"data": {"me": {"uid": uid, "raw": json.dumps(payload)}}})
            return self.misbehaving_host(lambda operation: (200, text) if operation == "CurrentUser" else None)

        start = ["include steps/home.play", OPEN, SIGN_IN, CONFLICT]
        ordinary = self.play("second", *start, "meter memory", 'expect visible "x4321 Coins"', host=summarised("4321"))
        # The row of the coins laid out three megabytes of text in some 270 MB; ten took more than a gigabyte.
        spoilt = self.play("third", *start, "meter memory", 'expect visible "x999999999999999999999999… Coins"',
                           host=summarised("9" * (3 << 20)))
        [before], [after] = (re.findall(r"^(\d+) MB resident$", measured, re.M) for measured in [ordinary, spoilt])
        print(f"The conflict screen: {before} MB resident, {after} MB with a summary of 3 MB", file=sys.stderr)
        self.assertLess(int(after), int(before) + 50)

    def test_words_that_the_cloud_sends_keep_to_their_rows(self):
        self.upload_a_house()
        [(uid, raw)] = self.stored("SELECT uid, raw FROM users")
        payload = json.loads(raw)
        [entry] = [each for each in payload["keyValueList"] if each["Key"] == "CloudData"]
        part = json.loads(entry["Value"])
        # Within the bytes a summary's value may take, but of nine lines, or too wide for its row.
        spoilt = {"Account_Coins": "W" * 30, "Account_Shards": "8" * 30, "Account_Level": "\n".join("123456789")}
        for each in part["cloudDatas"]:
            each["value"] = spoilt.get(each["verbalisID"], each["value"])
        entry["Value"] = json.dumps(part)
        copy = json.dumps({"data": {"me": {"uid": uid, "raw": json.dumps(payload)}}})
        address = "\n".join(f"line{number}" for number in range(12)) + "@example.com"
        account = {"uid": uid, "email": address, "displayName": "B\n" * 20, "providerIds": ["password"]}
        signed = json.dumps({"account": account, "idToken": "spoilt"})
        answers = {"CurrentUser": (200, copy), "/auth/token": (200, signed)}
        host = self.misbehaving_host(lambda operation: answers.get(operation))
        self.play("second", "include steps/home.play", OPEN, SIGN_IN, CONFLICT, "shot cloud_summary",
                  'expect apart "x1 2*" "x8888*"', 'expect apart "x1 2*" Conflict/Cloud/Keep',
                  'expect apart "xWWW*" "x8888*"', host=host)
        self.play("first", LOADED, OPEN, 'until visible "line0*"', "wait 1", "shot cloud_account",
                  'expect apart "line0*" Account/Picture', 'expect apart "line0*" Account/Status', host=host)

    def test_keeping_a_huge_cloud_copy_holds_no_frame(self):
        self.upload_a_house()
        [(uid, raw)] = self.stored("SELECT uid, raw FROM users")

        def padded(megabytes, rooms=0):
            payload = json.loads(raw)
            [entry] = [each for each in payload["keyValueList"] if each["Key"] == "CloudData"]
            part = json.loads(entry["Value"])
            entries = json.loads(part["saveManagerData"])
            # Variables that this version does not declare are kept as they are, so the copy is restored whole.
            padding = [{"value": "x" * (1 << 20), "IdVariable": f"{number:032x}"} for number in range(megabytes)]
            # Or the rooms' record grows by so many rooms, the last of no id, which its reader refuses.
            for each in entries:
                if rooms and '"roomInventoryId"' in (each["value"] or ""):
                    record = json.loads(each["value"])
                    record["rooms"] += [{"roomInventoryId": 1000002, "isUnlocked": True}] * rooms
                    record["rooms"][-1] = {"roomInventoryId": -1}
                    each["value"] = json.dumps(record)
            part["saveManagerData"] = json.dumps(entries + padding)
            entry["Value"] = json.dumps(part)
            text = json.dumps({"data": {"me": {"uid": uid, "raw": json.dumps(payload)}}})
            return self.misbehaving_host(lambda operation: (200, text) if operation == "CurrentUser" else None)

        # The copy is judged and written while the frames go on, and the curtain keeps the game from being played
        # meanwhile; the start that follows takes what the judging read. A start's own first frames are slow
        # whatever the save, so the restart is measured against an ordinary one, of the small save before. Three
        # megabytes is near the most that is kept, ten times the whole town furnished.
        measured = self.play("keeps", "include steps/home.play", "meter on", "restart", LOADED, "meter off ordinary",
                             f"set var {COINS} 5", OPEN, SIGN_IN, CONFLICT, "meter on", "tap Conflict/Cloud/Keep",
                             'until visible "Plumping*"', "meter off judging", "meter on", LOADED,
                             "meter off restarting", f"expect var {COINS} = 4321",
                             "expect not placed peach_sofa = nowhere", host=padded(3), live=True)
        ordinary, judging, restarting = (
            worst_update(measured, title) for title in ["ordinary", "judging", "restarting"])
        print(f"Keeping a 3 MB copy, worst frame: {judging} ms to update while it is judged, {restarting} ms with "
              f"the restart, where an ordinary restart takes {ordinary} ms", file=sys.stderr)
        # Judged in less than a frame, it is in the start's frames already.
        self.assertLess(max(judging, restarting), ordinary + READING_MILLISECONDS)
        # A copy that is refused, as one of megabytes is, is refused as smoothly, and leaves the game as it was.
        measured = self.play("refuses", "include steps/home.play", f"set var {COINS} 5", OPEN, SIGN_IN, CONFLICT,
                             "meter on",
                             "tap Conflict/Cloud/Keep", 'until visible "The cloud save is damaged*"',
                             "meter off refusing", 'until hidden "Plumping*"', "tap Conflict/Local/Keep",
                             UPLOADED, f"expect var {COINS} = 5",
                             host=padded(30), live=True)
        print(f"Refusing a 30 MB copy, worst frame: {worst_update(measured)} ms to update", file=sys.stderr)
        self.assertLess(worst_update(measured), READING_MILLISECONDS)
        # So is a copy of near the most that is kept whose one record holds far more values than any of the game's.
        measured = self.play("refuses", LOADED, OPEN, CONFLICT, "meter on", "tap Conflict/Cloud/Keep",
                             'until visible "The cloud save is damaged*"', "meter off refusing",
                             'until hidden "Plumping*"', f"expect var {COINS} = 5", host=padded(0, rooms=70_000),
                             live=True)
        print(f"Refusing a copy with a record of rooms of 3.9 MB, worst frame: {worst_update(measured)} ms to update",
              file=sys.stderr)
        self.assertLess(worst_update(measured), READING_MILLISECONDS)
        self.assertRegex(self.logs, r"The backup cannot be read \(User:UserRooms: holds too many values")

    def test_a_kept_cloud_copy_holds_only_what_the_game_reads(self):
        self.upload_a_house()
        texts = ["abcdefghijklmnopqrstuvwxyz01"] * 16_000

        def spoil(each):
            text = each["value"] or ""
            if text.startswith('{"DressDatas_ID":'):
                # The avatar wears her own clothes, named over and over where the wardrobe names each once.
                worn = json.loads(text)["DressDatas_ID"]
                return each | {"value": json.dumps({"DressDatas_ID": (worn * 19_000)[:19_000]})}
            if re.match(r'\{"(messages|repeatableQuests|dateReloadTaks|rooms|currentPost)"', text):
                # The letters, the quests, the favours, the rooms and the posts each hold a member that no field
                # of the game takes, each within the bound of a record, and all with the clothes within a save's.
                return each | {"value": json.dumps(json.loads(text) | {"zz": texts})}
            return each

        # Kept as they came, such records were read at every start: the clothes held a frame of each for a third
        # of a second, the members for 50-100 ms beyond an ordinary start's. Now what the game does not read of
        # a record is left behind as the copy is judged, and a dress is worn once.
        measured = self.play("keeps", "include steps/home.play", "meter on", "restart", LOADED, "meter off ordinary",
                             f"set var {COINS} 5", OPEN, SIGN_IN, CONFLICT, "tap Conflict/Cloud/Keep",
                             'until visible "Plumping*"', "meter on", LOADED, "meter off restarting",
                             f"expect var {COINS} = 4321", "meter on", "restart", LOADED, "meter off later",
                             host=self.spoilt_copy(spoil), live=True)
        ordinary, restarting, later = (
            worst_update(measured, title) for title in ["ordinary", "restarting", "later"])
        print(f"Keeping a copy of repeated clothes and unread members, worst frame: {restarting} ms to update with "
              f"the restart, {later} ms with the next start, where an ordinary restart takes {ordinary} ms",
              file=sys.stderr)
        with contextlib.closing(sqlite3.connect(self.folder / "keeps/preferences.db")) as database:
            [(save,)] = database.execute("SELECT value FROM preferences WHERE key = 'CollectionN'").fetchall()
        self.assertFalse("abcdefghijklmnopqrstuvwxyz01" in save, "a member that no field takes is kept")
        [look] = [each["value"] for each in json.loads(save) if (each["value"] or "").startswith('{"DressDatas_ID"')]
        self.assertEqual(len(json.loads(look)["DressDatas_ID"]), 7)
        self.assertLess(max(restarting, later), ordinary + READING_MILLISECONDS)

    def test_a_kept_cloud_copy_holds_each_quest_and_post_once(self):
        self.upload_a_house()

        def spoil(each):
            text = each["value"] or ""
            # The day's quests and polls, each three over and over, within the bound of a record.
            for member, times in [("repeatableQuests", 2_400), ("currentPost", 3_000)]:
                if text.startswith(f'{{"{member}":'):
                    record = json.loads(text)
                    record[member] = (record[member] * times)[:times]
                    return each | {"value": json.dumps(record)}
            return each

        # Kept as they came, the quests held every start and every opening of Goals for a fifth to a third of a
        # second, and the Neighbours screen laid out every poll, at a few frames a second. The game draws each
        # once and looks each up by its kind or id, and now reads each once.
        measured = self.play("keeps", "include steps/home.play", "meter on", "restart", LOADED, "meter off ordinary",
                             OPEN, SIGN_IN, CONFLICT, "tap Conflict/Cloud/Keep", 'until visible "Plumping*"',
                             "meter on", LOADED, "meter off restarting", f"expect var {COINS} = 4321",
                             "meter on", "tap Left/Goals", "wait 2", "meter off goals", "tap ProgressPass_Popup/Close",
                             "tap Hud/Phone", "meter on", "tap Apps/2_Neighbours", "wait 2", "meter off neighbours",
                             "meter memory", host=self.spoilt_copy(spoil), live=True)
        ordinary, restarting, goals, neighbours = (
            worst_update(measured, title) for title in ["ordinary", "restarting", "goals", "neighbours"])
        [memory] = re.findall(r"^(\d+) MB resident$", measured, re.M)
        print(f"Keeping a copy of 2,400 daily quests and 3,000 polls, worst frame: {restarting} ms to update with the "
              f"restart, where an ordinary restart takes {ordinary} ms; {goals} ms with Goals open, {neighbours} ms "
              f"with the Neighbours screen, {memory} MB resident", file=sys.stderr)
        with contextlib.closing(sqlite3.connect(self.folder / "keeps/preferences.db")) as database:
            [(save,)] = database.execute("SELECT value FROM preferences WHERE key = 'CollectionN'").fetchall()
        records = [json.loads(each["value"]) for each in json.loads(save) if re.match(
            r'\{"(repeatableQuests|currentPost)"', each["value"] or "")]
        self.assertEqual(sorted(len(next(iter(record.values()))) for record in records), [3, 3])
        self.assertLess(max(restarting, goals, neighbours), ordinary + READING_MILLISECONDS)

    def test_signing_out_revokes_this_device_alone(self):
        self.upload_a_house()
        session = json.loads((self.folder / "first/private/session.json").read_text())["session"]
        credential = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade"}
        other = json.loads(request(self.host + "/auth/sign-in", credential)[1])["session"]
        self.play("first", LOADED, OPEN, 'until visible "You have a copy*"', "tap CloudData/SignOut",
                  "until visible Register/Create")
        self.assertEqual([request(self.host + "/auth/token", {}, each)[0] for each in [session, other]], [401, 200])

    def test_no_secret_reaches_a_log(self):
        host = self.misbehaving_host(lambda _: None)
        self.play("first", "include steps/home.play", OPEN, "tap Register/Switch", "tap Login/GameServices",
                  'until visible "Nothing is saved*"', "tap CloudData/Upload", UPLOADED, "tap CloudData/SignOut",
                  "include accounts/steps/register.play", 'until visible "Nothing is saved*"', "tap CloudData/Upload",
                  UPLOADED, "restart", LOADED, OPEN, 'until visible "You have a copy*"', "tap CloudData/SignOut",
                  "tap Register/Switch", "tap Login/Email", "type wren@example.com", "tap Login/Password",
                  "type porridge", "tap Login/LogIn", 'until visible "We could not sign you in*"',
                  "tap Login/Forgot", 'until visible "We have sent you a link*"', host=host)
        self.assertGreater(len(self.tokens), 5)
        self.logs += self.requests_served() + (self.folder / "first/preferences.db").read_text("latin-1")
        self.assertNothingLogged(self.tokens | {"marmalade", "porridge"})

    def test_a_server_without_a_trusted_certificate_hears_nothing(self):
        key, certificate = self.folder / "key.pem", self.folder / "certificate.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
                       check=True, capture_output=True)
        heard = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                heard.append(self.path)
                self.send_error(500)

            do_GET = do_POST

            def log_message(self, *_):
                pass

        impostor = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        impostor.socket = context.wrap_socket(impostor.socket, server_side=True)
        threading.Thread(target=impostor.serve_forever).start()
        self.addCleanup(impostor.shutdown)
        self.play("first", "include steps/home.play", OPEN, "include accounts/steps/register.play",
                  'until visible "That did not work.*"', host=f"https://127.0.0.1:{impostor.server_port}")
        self.assertEqual(heard, [])

    def test_a_forgotten_password_is_replaced_from_the_mail(self):
        self.upload_a_house()
        email = ["tap Register/Switch", "tap Login/Email", "type wren@example.com"]
        self.play("first", LOADED, OPEN, 'until visible "You have a copy*"', "tap CloudData/SignOut", *email,
                  "tap Login/Forgot", 'until visible "We have sent you a link*"')
        [mail] = (self.folder / "server/outbox").iterdir()
        link = mail.read_text().split()[-1]
        # The link's page is read in a browser, so that it answers in words, and a refusal leaves the link working.
        self.assertEqual(request(link, b"password=pie"),
                         (400, "The new password needs 6 or more characters, so it was not changed."))
        self.assertEqual(request(link, b"password=porridge")[0], 200)
        dead = (401, 'This link no longer works. Ask for a new one with "Forgot your password?" in the game.')
        self.assertEqual(request(link, None), dead)
        self.assertEqual(request(link, b"password=porridge"), dead)
        self.play("second", "include steps/home.play", OPEN, *email, "tap Login/Password", "type porridge",
                  "tap Login/LogIn", CONFLICT)
        self.assertNothingLogged({"porridge"})

    def test_a_minor_sends_nothing(self):
        def received(install, start, *checks, host=None):
            calls = self.play(install, start, "include steps/no_promotions.play", "tap Hud/Settings",
                              "tap Tabs/More", "wait 1", *checks, "pause", "resume", "wait 5", "print calls",
                              "restart", "until ready", "wait 40", "print calls", host=host)
            logs = {log.name for log in (self.folder / install).glob("*.log")}
            return logs | set(re.findall("^(attribution|interstitial|offerwall) ", calls, re.MULTILINE))

        # Nothing starts before the age is known.
        waiting = self.play("waiting", "tap Notice/Accept", "until reachable AgeKeypad/Key9", "wait 30", "print calls")
        self.assertEqual(list((self.folder / "waiting").glob("*.log")), [])
        self.assertNotRegex(waiting, "(?m)^(attribution|interstitial|offerwall) ")
        self.assertEqual(received("child", "include shell/minor.play", "expect hidden 1_CloudSave"), set())
        self.assertNotRegex(self.requests_served(), "/auth|/users|/games|/devices")
        # The same run by an adult shows that each of them would have been noticed.
        self.assertEqual(received("adult", "include steps/home.play", host=NOBODY),
                         {"analytics.log", "attribution.log", "attribution", "interstitial", "offerwall"})

    def test_push_messages_and_the_node_reach_an_adult(self):
        self.play("adult", "include steps/home.play", "expect event OnOpenApp", "expect event Session_Started")
        [(device,)] = self.stored("SELECT DISTINCT deviceId FROM pushMailboxes")
        node = '{"Firebase":{"config_test_string":"B"},"Other":{"config_test_bool":"x"}}'
        for change in [["node", f"Users/{device}", node],
                       ["push", "TestTopic", '{"title":"Market day"}']]:
            subprocess.run([SERVER, self.folder / "server", *change], check=True)
        self.play("adult", LOADED, "until pref config_test_string = B", "expect not pref config_test_bool = x",
                  "wait 40")
        self.assertEqual(self.logs.count("title: Market day"), 1)

    def test_only_a_registered_tester_takes_pushed_cheats(self):
        def redeem(code):
            return ["include devtools/steps/codes.play", "tap Codes_Popup/Code", f"type {code}", "tap Redeem"]

        # The driver simulates one device for both: the first to reach the server is the one known by its id.
        for install in ["tester", "player"]:
            self.play(install, "include steps/home.play", f"set var {COINS} 0")
        self.play("tester", LOADED, *redeem("ñRegisterYou Wren"), "until pref dUIToServer = 1")
        [letter] = (self.folder / "server/outbox").iterdir()
        key = letter.read_text().split()[-1]
        wrong_key = f"{(int(key) + 1) % 1_000_000:06}"
        self.play("tester", LOADED, *redeem(f"ñVerifyMe {wrong_key}"), 'until visible "VerifyMeError*Wrong key*"')
        self.assertEqual(self.stored("SELECT verified FROM testers"), [(0,)])
        self.play("tester", LOADED, *redeem(f"ñVerifyMe {key}"), 'until visible "Verified"')
        self.assertEqual(self.stored("SELECT verified FROM testers"), [(1,)])

        _, reply = request(self.host + "/api/v2/cheats/game/redeem/%C3%B1setcoins?params=77", None)
        cheat = json.loads(reply)["bundle"]["json"]
        message = json.dumps({"title": "A gift", "data": {"cheats": cheat, "cheatCounter": "gift"}})
        for install, coins in [("player", 0), ("tester", 77)]:
            subprocess.run([SERVER, self.folder / "server", "push", "TestTopic", message], check=True)
            self.logs = ""
            self.play(install, LOADED, "wait 16", f"expect var {COINS} = {coins}")
            self.assertIn("title: A gift", self.logs)

    def test_junk_in_place_of_a_snapshot_changes_nothing(self):
        def snapshot(save, date="2026-03-02 10:00:00"):
            return 200, json.dumps({"success": 1, "bundle": {"idSnapshot": 100001, "creationTime": date, "json": save}})

        left = [(500, "Oops"), (200, "<html>"), (200, "[]"), (200, '{"success":1}'), (200, '{"success":"yes"}'),
                snapshot("[{"), snapshot("[]", date="soon"),
                # The list keeps a snapshot's name and reads it at every start.
                (200, snapshot("[]")[1].replace('"idSnapshot"', f'"name": "{"n" * (1 << 20)}", "idSnapshot"'))]
        attempts = ["tap Download", 'until visible "Failed to download snapshot"', "tap Warning/Yes"] * len(left)
        self.play("tester", "include devtools/steps/qa_menu.play", "include devtools/steps/snapshots.play",
                  "tap ServerId", "type 100001", *attempts,
                  host=self.misbehaving_host(lambda path: left.pop(0) if "/snapshots/" in path else None))
        self.assertEqual(left, [])
        self.assertEqual(list(self.folder.glob("tester/SnapShots/*")), [])

    def test_a_downloaded_snapshots_words_keep_to_its_row(self):
        # Each within the kilobyte that the testers' service keeps, but far wider or taller than a row.
        bundle = {"idSnapshot": 100001, "creationTime": "2026-03-02 10:00:00", "name": "W" * 1000,
                  "description": "\n".join(f"line{number}" for number in range(150))[:1000], "json": "[]"}
        answer = (200, json.dumps({"success": 1, "bundle": bundle}))
        self.play("tester", "include devtools/steps/qa_menu.play", "include devtools/steps/snapshots.play",
                  "tap ServerId", "type 100001", "tap Download", 'until visible "Snapshot 100001 downloaded*"',
                  'tap "Ok"', "tap Warning/Yes", "shot snapshot_name", "expect apart Head/Title Head/Kind",
                  "expect apart Head/Title Head/Important", "tap Head/Title", "wait 1", "shot snapshot_words",
                  "expect apart Viewer/Details Head", "expect apart Viewer/Details Viewer/Edit",
                  # Asked for again, it is named in the warning.
                  "tap Head/Title", "tap Download", 'until visible "The snapshot 100001 already exist*"', "shot snapshot_again",
                  "expect in sight Warning/Message",
                  host=self.misbehaving_host(lambda path: answer if "/snapshots/" in path else None))

    def test_a_huge_answer_to_an_upload_holds_no_frame(self):
        answer = json.dumps({"success": 1, "insertId": 100002, "message": "Uploaded" + "m" * (12 << 20)})

        def uploaded(path):
            if path.startswith("/api/v2/cheats/game/snapshots"):
                time.sleep(1)  # So that it arrives while the frames are measured.
                return 200, answer
        redeem = ["include devtools/steps/codes.play", "tap Codes_Popup/Code"]
        self.play("tester", "include devtools/steps/qa_menu.play", "tap CheatsPopup/Close",
                  *redeem, "type ñRegisterYou Wren", "tap Redeem", "until pref dUIToServer = 1")
        [letter] = (self.folder / "server/outbox").iterdir()
        self.play("tester", LOADED, *redeem, f"type ñVerifyMe {letter.read_text().split()[-1]}", "tap Redeem",
                  'until visible "Verified"')
        upload = ["tester", LOADED, "tap QaButton", "include devtools/steps/snapshots.play", "tap Take",
                  'tap "Snapshot-0-*"', "tap Upload", "stats 8"]
        # Looking for a word of the answer had written all of it out again on the frame: 445 ms for 40 MB.
        measured = self.play(*upload, 'expect visible "The snapshot was uploaded successfully*100002"',
                             host=self.misbehaving_host(uploaded), live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A 12 MB answer to an upload, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), READING_MILLISECONDS, *upload)

    def test_a_huge_snapshot_is_taken_and_restored_without_holding_a_frame(self):
        # A tester's save of megabytes, as the testers' service would give it: the first two near the most that
        # is restored, ten times the whole town furnished, and the third far beyond it.
        self.play("source", "include steps/home.play", f"set var {COINS} 4321", "restart", LOADED)
        with contextlib.closing(sqlite3.connect(self.folder / "source/preferences.db")) as database:
            [(save,)] = database.execute("SELECT value FROM preferences WHERE key = 'CollectionN'").fetchall()

        def padded(megabytes):
            padding = {"value": "x" * (megabytes << 20), "IdVariable": "0123456789abcdef0123456789abcdef"}
            return json.dumps(json.loads(save) + [padding])
        # The next start would wipe a save that names no version of the game.
        unversioned = json.dumps([each for each in json.loads(save) if each["value"] != "0.12.0"])
        texts = {100001: padded(3), 100002: padded(3), 100003: padded(12), 100004: padded(3), 100005: unversioned}

        def snapshot(path):
            number = int(path.split("/snapshots/")[1].split("?")[0])
            bundle = {"idSnapshot": number, "creationTime": "2026-03-02 10:00:00", "name": f"Huge{number}",
                      "description": "", "json": texts[number]}
            return 200, json.dumps({"success": 1, "bundle": bundle})

        def download(number):
            return ["tap QaButton", "include devtools/steps/snapshots.play", "tap ServerId", f"type {number}",
                    "tap Download", f'until visible "Snapshot {number} downloaded successfully"']

        def from_the_list(name):
            return ["tap QaButton", "include devtools/steps/snapshots.play", f'tap "{name}"']

        host = self.misbehaving_host(lambda path: snapshot(path) if "/snapshots/" in path else None)
        # Applied at once, which leaves a save of megabytes on the device.
        measured = self.play(
            "tester", "include devtools/steps/qa_menu.play", "tap CheatsPopup/Close", "meter on", "restart", LOADED,
            "meter off ordinary", f"set var {COINS} 5", *download(100001), "meter on", 'tap "Apply snapshot"',
            LOADED, "meter off applying", f"expect var {COINS} = 4321", f"set var {COINS} 6", "wait 3",
            *download(100002), 'tap "Ok"', "tap CheatsPopup/Close", *download(100004), 'tap "Ok"',
            "tap CheatsPopup/Close", host=host, live=True)
        # One that an earlier version downloaded at any length.
        [kept] = [each["file"] for each in json.loads((self.folder / "tester/SHDB.txt").read_text())["snapShot"]
                  if each["name"] == "Huge100004"]
        (self.folder / f"tester/SnapShots/{kept}.txt").write_text(texts[100003])
        # Its present is kept before another is restored from the list; then one of megabytes is neither
        # restored, which would be read at every start, nor downloaded, which would only take the disk.
        measured += self.play(
            "tester", LOADED, *from_the_list("Huge100002"), "meter on", "tap Restore", LOADED, "meter off restoring",
            f"expect var {COINS} = 4321", f"set var {COINS} 7", *from_the_list("Huge100004"), "tap Restore",
            'until visible "*Huge100004 cannot be restored*"', f"expect var {COINS} = 7", "tap CheatsPopup/Close",
            *download(100005), 'tap "Apply snapshot"', 'until visible "*The snapshot cannot be applied*"',
            f"expect var {COINS} = 7", "tap Warning/Yes", "tap CheatsPopup/Close", *download(100003)[:-2], "meter on",
            "tap Download", 'until visible "Failed to download snapshot"', "meter off downloading",
            "tap Warning/Yes", "wait 3", f"expect var {COINS} = 7", host=host, live=True)
        ordinary, downloading, restoring, applying = (
            worst_update(measured, title) for title in ["ordinary", "downloading", "restoring", "applying"])
        print(f"A 3 MB snapshot, worst frame: {applying} ms to update while it is applied and {restoring} ms "
              f"while another is restored from the list, keeping the present of 3 MB, with their restarts, "
              f"where an ordinary restart takes {ordinary} ms; refusing to download one of 12 MB {downloading} ms",
              file=sys.stderr)
        self.assertLess(downloading, READING_MILLISECONDS)
        self.assertLess(max(restoring, applying), ordinary + READING_MILLISECONDS)
        self.assertEqual(self.logs.count("bytes, more than any save"), 1)
        self.assertIn("The snapshot 100003 holds 12", self.logs)
        self.assertEqual(len(list(self.folder.glob("tester/SnapShots/*"))), 5)

    def test_the_server_refuses_what_is_not_yours(self):
        def call(path, body, token=""):
            status, text = request(self.host + path, body, token)
            reply = json.loads(text)
            return reply if status == 200 else (status, reply["errors"][0]["message"])

        def credential(email, password="marmalade"):
            return {"providerId": "password", "email": email, "secret": password, "displayName": "x"}

        def graphql(token, operation, **variables):
            return call("/users/graphql", {"operationName": operation, "variables": variables}, token)

        wren, robin = (call("/auth/register", credential(f"{name}@example.com")) for name in ["wren", "o'robin"])
        wrens, robins = (call("/auth/token", {}, each["session"])["idToken"] for each in [wren, robin])
        record = {"name": "Wren", "email": "", "deviceId": "", "avatar": "", "raw": "mine"}
        graphql(wrens, "CreateUser", payload=record)
        graphql(wrens, "UpdateUser", payload=record)

        theft = record | {"uid": wren["account"]["uid"], "raw": "stolen"}
        self.assertEqual(graphql(robins, "UpdateUser", payload=theft), {"data": {"me": None}})
        graphql(robins, "ScheduleUserDelete", days=0)
        self.assertEqual(graphql(wrens, "CurrentUser")["data"]["me"]["raw"], "mine")
        for answer, refusal in [
            (graphql("", "CurrentUser"), (401, "InvalidToken")),
            (graphql(wren["session"], "CurrentUser"), (401, "InvalidToken")),
            (call("/games/read", {"name": "x"}, wrens), (401, "InvalidToken")),
            (graphql(wrens, "UpdateUser", payload={"raw": 1}), (400, "The request is malformed")),
            (graphql(wrens, "DropEverything"), (400, "There is no such operation")),
            (call("/auth/sign-in", b"[" * 60000), (400, "The request is malformed")),
            (call("/auth/register", credential("WREN@example.com")), (400, "EmailAlreadyInUse")),
            (call("/auth/register", credential("Wren <a@example.com>")), (400, "InvalidEmail")),
            (call("/auth/register", credential("new@example.com", "short")), (400, "WeakPassword")),
            (call("/auth/sign-in", credential("wren@example.com", "porridge")), (400, "WrongPassword")),
        ]:
            self.assertEqual(answer, refusal)
        self.assertEqual(len(self.stored("SELECT * FROM accounts")), 2)

        # A device's id is no secret: its node and its messages go only to the install that holds its key.
        def news(key, token):
            return call("/devices/news", {"deviceId": "d", "key": key, "token": token, "topics": []})

        news("key", "address")
        for change in [["push", "address", '{"title": "Yours"}'], ["node", "Users/d", '{"Firebase": {"A": "b"}}']]:
            subprocess.run([SERVER, self.folder / "server", *change], check=True)
        self.assertEqual(news("guess", "other"), {"node": None, "messages": [], "taken": True})
        self.assertEqual(news("key", "address"),
                         {"node": {"Firebase": {"A": "b"}}, "messages": [{"title": "Yours"}], "taken": False})
        self.assertEqual(call("/devices/news", {"deviceId": "d", "token": "address"}),
                         (400, "The request is malformed"))

        # A game-services auth code signs in once, and only while it is fresh.
        player = call("/games/sign-in", {"key": "k" * 32, "name": "Wren"})
        codes = [call("/games/auth-code", {}, player["token"])["code"] for _ in range(2)]
        google = {"providerId": "google", "secret": codes[0]}
        self.assertIn("session", call("/auth/sign-in", google))
        self.assertEqual(call("/auth/sign-in", google), (400, "InvalidCredential"))
        self.assertEqual(call("/auth/link", google, wren["session"]), (400, "InvalidCredential"))
        [(lasts,)] = self.stored("SELECT MAX(expires) FROM tokens WHERE kind = 'authCode'")
        self.assertLess(lasts - time.time(), 11 * 60)
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.execute("UPDATE tokens SET expires = 0 WHERE kind = 'authCode'")
        self.assertEqual(call("/auth/sign-in", google | {"secret": codes[1]}), (400, "InvalidCredential"))

        call("/auth/send-reset", {"email": "wren@example.com"})
        [mail] = (self.folder / "server/outbox").iterdir()
        link = mail.read_text().split()[-1]
        self.assertEqual([request(link, b"password=porridge")[0] for _ in range(2)], [200, 401])
        self.assertIn("session", call("/auth/sign-in", credential("wren@example.com", "porridge")))
        self.assertEqual(call("/auth/token", {}, wren["session"]), (401, "InvalidToken"))


unittest.main(argv=sys.argv[:1] + sys.argv[3:])

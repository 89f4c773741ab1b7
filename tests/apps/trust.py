#!/usr/bin/python3
"""What the game takes from its services, and what it and the server leave where others on the machine can read.

Takes the driver, the server and, optionally, the names of some tests. Everything stays on loopback.
"""

import http.server
import json
import os
import re
import shutil
import socket
import stat
import struct
import subprocess
import sys
import threading
import time
import unittest
import urllib.parse
import zlib

from loopback import ServerTest, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
LOADED = "include steps/loaded.play"
HOME = "include steps/home.play"
CODES = ["include devtools/steps/codes.play", "tap Codes_Popup/Code"]
AGAIN = ["include devtools/steps/again.play"]
# A reply that a rewards host of anyone's could give.
BIRTHDAY = json.dumps({"success": 1, "game": "Trovelle", "reply": "Happy birthday!",
                       "bundles": [{"reward_type": "AGEGATE", "quantity": 65},
                                   {"reward_type": "COINS", "quantity": 5}]})
COINS = "Inventory_Currency:Inventory_Currency_soft_currency01"
# The simulated device's.
DEVICE, DEVICE_NAME = "00000000000000000000000000000001", "Test device"


def png(width, height, rgba, right=None):
    """A picture of one colour, or of another on its right half, as text that the misbehaving host sends back byte
    for byte."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = (b"\0" + bytes(rgba) * (width // 2) + bytes(right or rgba) * (width - width // 2)) * height
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    whole = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    return whole.decode(errors="surrogateescape")


def outward_address():
    """This machine's address on its network, which is not loopback, or None."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))  # Sends nothing: it only picks the interface.
        except OSError:
            return None
        address = probe.getsockname()[0]
    return None if address.startswith("127.") else address


class Trust(ServerTest):
    def test_the_node_sets_remote_settings_alone(self):
        heard = []
        rogue = self.misbehaving_host(lambda _: (500, ""), heard)
        self.play("adult", HOME)
        [(device,)] = self.stored("SELECT DISTINCT deviceId FROM pushMailboxes")
        taken = {"ServerHost": rogue, "CEMS": json.dumps({"ñunlockmenu": 1}), "QA_MENU": device}
        node = {"Firebase": {"config_test_string": "remote", "config_test_bool": "true", **taken}}
        subprocess.run([SERVER, self.folder / "server", "node", f"Users/{device}", json.dumps(node)], check=True)
        shown = self.play("adult", LOADED, "until pref config_test_string = remote", "wait 40", "restart", LOADED,
                          "wait 20", "print pref config_test_bool", *[f"print pref {key}" for key in taken])
        self.assertEqual(shown.splitlines()[-len(taken) - 1:], ["true", self.host, "", ""])
        self.assertEqual(heard, [])

    def test_a_reward_lifts_no_age_gate_and_a_childs_claim_names_nobody(self):
        def claim(install, *start, code="birthday"):
            heard = []
            host = self.misbehaving_host(lambda path: (200, BIRTHDAY) if path == "/api/claimV2/" else None, heard)
            shown = self.play(install, *start, f"set var {COINS} 0", *CODES, f"type {code}", "tap Redeem",
                              'until visible "Happy birthday!"', f"until var {COINS} = 5", "restart", LOADED,
                              "wait 40", "print pref PlayerAge", host=host)
            [form] = [body for path, body in heard if path == "/api/claimV2/"]
            return int(shown.splitlines()[-1]), urllib.parse.parse_qs(form), {path for path, _ in heard}

        age, form, paths = claim("child", "include shell/minor.play")
        self.assertEqual(age, 9)
        self.assertNotIn(DEVICE, json.dumps(form))
        self.assertRegex(form["uuid"][0], r"^\d{4}-\d{4}-\d{12}-\d{8}$")
        self.assertEqual({path for path in paths if path.startswith(("/auth", "/users", "/games", "/devices"))},
                         set())

        # A tester may still set the age from a code: the tools are unlocked and the device registered. The driver
        # simulates one device for every install, and the server registers it to the first that asks.
        self.play("tester", "include devtools/steps/qa_menu.play", "restart", LOADED, *CODES, "type ñRegisterYou Wren",
                  "tap Redeem", "until pref dUIToServer = 1")
        self.assertEqual(claim("tester", LOADED)[0], 65)
        # Not even a tester's reply makes a child older.
        self.assertEqual(claim("tester", "set pref PlayerAge 9", LOADED, code="cake")[0], 9)

        adult, form, _ = claim("adult", HOME)
        self.assertLess(adult, 65)
        # The tester's install has the simulated device's id, so the adult's took a fresh one of its own.
        self.assertEqual(form["uuid"], [(self.folder / "adult/device-id").read_text()])

    def test_a_child_names_no_device_and_registers_as_no_tester(self):
        heard = []
        host = self.misbehaving_host(lambda _: None, heard)
        # The testers' codes do nothing for a child: those that the game knows say so, and those of the testers'
        # service are no codes to a child, since that service is never asked.
        self.play("child", "include shell/minor.play", f"set var {COINS} 0", *CODES, "type ñTopUpPurse",
                  "tap Redeem", "until visible \"Only the game's testers can use this code.\"", *AGAIN,
                  "type ñSetCoins 42", "tap Redeem", 'until visible "WRONG CODE!"', *AGAIN, "type ñUnlockMenu",
                  "tap Redeem", 'until visible "WRONG CODE!"', "expect not visible ShowOnMenu", *AGAIN,
                  "type ñRegisterYou tess@example.com", "tap Redeem", 'until visible "WRONG CODE!"', *AGAIN,
                  "type ñVerifyMe 123456", "tap Redeem", 'until visible "WRONG CODE!"', "wait 1",
                  f"expect var {COINS} = 0", "expect not pref dUIToServer = 1", host=host)
        paths = [path for path, _ in heard]
        self.assertEqual([path for path in paths if path.startswith(("/api/v2/cheats", "/auth", "/users", "/games",
                                                                      "/devices"))], [])
        self.assertNotIn(DEVICE, json.dumps(heard))
        self.assertNotIn("tess@", json.dumps(heard))
        self.assertEqual(self.tokens - {""}, set())

    def test_a_code_reaches_the_rewards_as_it_was_typed(self):
        heard = []
        host = self.misbehaving_host(lambda _: None, heard)
        typed = "ñ&tea for two"
        self.play("adult", HOME, *CODES, f"type {typed}", "tap Redeem", 'until visible "WRONG CODE!"', host=host)
        [form] = [body for path, body in heard if path == "/api/claimV2/"]
        self.assertEqual(urllib.parse.parse_qs(form)["reward"], [typed])
        # The server reads the field as it came, once decoded: the escapes of a code are not that code.
        form = {"uuid": DEVICE, "reward": "%77elcome"}
        escaped = request(self.host + "/api/claimV2/", urllib.parse.urlencode(form).encode(),
                          kind="application/x-www-form-urlencoded")
        self.assertEqual(json.loads(escaped[1])["success"], 0)
        form["reward"] = "welcome"
        plain = request(self.host + "/api/claimV2/", urllib.parse.urlencode(form).encode(),
                        kind="application/x-www-form-urlencoded")
        self.assertEqual(json.loads(plain[1])["success"], 1)

    def test_rewards_that_would_wrap_the_coins_stop_at_the_most(self):
        most = 2**31 - 1
        fortune = json.dumps({"success": 1, "game": "Trovelle", "reply": "A fortune!",
                              "bundles": [{"reward_type": "COINS", "quantity": most},
                                          {"reward_type": "GEMS", "quantity": most}]})
        host = self.misbehaving_host(lambda path: (200, fortune) if path == "/api/claimV2/" else None)
        shards = COINS.replace("soft", "hard")
        self.play("adult", HOME, f"set var {COINS} 5", *CODES, "type first", "tap Redeem",
                  f"until var {COINS} = {most}", *AGAIN, "type second", "tap Redeem", 'until visible "A fortune!"',
                  "wait 2", "restart", LOADED, f"expect var {COINS} = {most}", f"expect var {shards} = {most}",
                  host=host)
        self.assertIn(f"{most} SoftCurrency01 added to {most} would make {2 * most}", self.logs)

    def test_no_code_nor_cheat_leaves_the_coins_below_nothing(self):
        def taking(path):
            """The server's own cheat that sets the coins, turned into one that takes 100 of them."""
            if not path.startswith("/api/v2/cheats/game/redeem/%C3%B1take"):
                return None
            answer = json.loads(request(self.host + "/api/v2/cheats/game/redeem/%C3%B1setcoins?params=100", None)[1])
            cheat = json.loads(answer["bundle"]["json"])
            cheat["Variables"][0]["operation"] = 3
            answer["bundle"]["json"] = json.dumps(cheat)
            return 200, json.dumps(answer)

        self.play("adult", HOME, f"set var {COINS} 5", *CODES, "type ñTake", "tap Redeem", f"until var {COINS} = 0",
                  *AGAIN, f"set var {COINS} 5", "type ñSetCoins -5", "tap Redeem", f"until var {COINS} = 0", "wait 4",
                  "restart", LOADED, f"expect var {COINS} = 0", host=self.misbehaving_host(taking))
        self.assertIn(f"{COINS} is a count, which cannot be -95; 0 is kept", self.logs)
        self.assertIn(f"{COINS} is a count, which cannot be -5; 0 is kept", self.logs)

    def test_no_cheat_leaves_a_save_that_the_next_start_wipes_or_sets_aside(self):
        self.play("adult", HOME, f"set var {COINS} 123")
        declared = self.play("adult", LOADED, "print declarations")
        ids = {path: guid for guid, path in re.findall(r"^(\S{36}) \w+ (\S+)$", declared, re.M)}

        def bundle(path, value):
            return json.dumps({"Variables": [{"idVariable": ids[path], "operation": 0, "value": value}]})
        # The version for which the next start wipes the whole install, and records that it would set aside: the
        # neighbours', the home's, and a house set's that is not in use; and a zone that names no place.
        hostile = [bundle("User:GameVersion", "0.1.0"), bundle("Neighbors:Roster", '{"neighbors":5}'),
                   bundle("User:GameVersion", ""), bundle("House:Cottage", '{"wallIDs":"x"}'),
                   bundle("House:Daisy", '{"wallIDs":"x"}'), bundle("User:Zone", "-1")]
        answers = [json.dumps({"success": 1, "bundle": {"json": cheat}}) for cheat in hostile]
        host = self.misbehaving_host(lambda path: (200, answers.pop(0)) if "/redeem/gift" in path else None)
        refused = ['until visible "The cheat gift cannot be applied*"', *AGAIN]
        self.play("adult", LOADED, *CODES, *[line for _ in hostile for line in ["type GIFT", "tap Redeem", *refused]],
                  # A cheat of the testers' own is still applied.
                  "type ñSetCoins 77", "tap Redeem", f"until var {COINS} = 77", f"set var {COINS} 123", "wait 4",
                  "restart", LOADED, f"expect var {COINS} = 123", "expect var User:GameVersion = 0.12.0",
                  "expect var User:Zone = 10", host=host)
        self.assertEqual(answers, [])
        for said in ["User:GameVersion: the next start would wipe the save", "Neighbors:Roster: ", "House:Cottage: ",
                     "House:Daisy: ", "User:Zone: -1 is below 9"]:
            self.assertIn(f"The cheat gift cannot be applied: {said}", self.logs)
        self.assertNotIn("cannot be read", self.logs)

        # The same cheats pushed to a registered device.
        for cheat in hostile:
            message = json.dumps({"title": "A gift", "data": {"cheats": cheat, "cheatCounter": "gift"}})
            subprocess.run([SERVER, self.folder / "server", "push", "TestTopic", message], check=True)
        self.logs = ""
        self.play("adult", "set pref dUIToServer 1", LOADED, "wait 16", "restart", LOADED,
                  f"expect var {COINS} = 123", "expect var User:GameVersion = 0.12.0")
        self.assertEqual(self.logs.count("title: A gift"), len(hostile))
        self.assertEqual(self.logs.count("The cheat gift cannot be applied"), len(hostile))
        self.assertNotIn("cannot be read", self.logs)

    def test_a_cheat_leaves_no_more_adverts_nor_levels_than_there_are(self):
        self.play("adult", HOME)
        declared = self.play("adult", LOADED, "print declarations")
        ids = {path: guid for guid, path in re.findall(r"^(\S{36}) \w+ (\S+)$", declared, re.M)}
        top = 2147483647
        cheat = json.dumps({"Variables": [{"idVariable": ids["Adverts:FreeCoinsUses"], "operation": 0, "value": str(top)},
                                          {"idVariable": ids["User:PlayerLevel"], "operation": 0, "value": str(top)}]})
        answer = json.dumps({"success": 1, "bundle": {"json": cheat}})
        host = self.misbehaving_host(lambda path: (200, answer) if "/redeem/gift" in path else None)
        # As one below nothing is 0, an amount beyond what it holds is the most: a day's adverts, the last level.
        self.play("adult", LOADED, "set var Adverts:FreeCoinsUses 1", *CODES, "type GIFT", "tap Redeem",
                  "until var Adverts:FreeCoinsUses = 3",
                  "expect var User:PlayerLevel = 20", "restart", LOADED, "expect var Adverts:FreeCoinsUses = 3",
                  "expect var User:PlayerLevel = 20", 'expect visible "0/3"', "shot beyond",
                  host=host)
        self.assertIn(f"Adverts:FreeCoinsUses is a count, which cannot be {top}; 3 is kept", self.logs)
        self.assertIn(f"User:PlayerLevel is a count, which cannot be {top}; 20 is kept", self.logs)
        self.assertNotIn("cannot be read", self.logs)

    def test_junk_of_megabytes_reaches_the_log_in_part(self):
        # Of megabytes, it is cut off as it comes, and only why is logged; within the reply's cap, it is quoted
        # in part.
        self.play("adult", HOME)
        for junk, said in [("<" * (8 << 20), "The answer is larger than 256 KB"), ("<" * (200 << 10), "<<<")]:
            host = self.misbehaving_host(lambda path, junk=junk: (200, junk) if path == "/api/claimV2/" else None)
            self.logs = ""
            self.play("adult", LOADED, *CODES, "type birthday", "tap Redeem", "wait 3", host=host)
            self.assertIn(f"Cheats server response invalid: {said}", self.logs)
            self.assertLess(max(map(len, self.logs.splitlines())), 2000)

    def test_a_reply_of_megabytes_to_a_code_is_shown_as_a_line(self):
        answer = json.dumps({"success": 1, "game": "Trovelle", "reply": "W" * (200 << 10),
                             "bundles": [{"reward_type": "COINS", "quantity": 5}]})
        host = self.misbehaving_host(lambda path: (200, answer) if path == "/api/claimV2/" else None)
        self.play("adult", HOME)
        measured = self.play("adult", LOADED, f"set var {COINS} 5", *CODES, "type tea", "tap Redeem",
                             f"until var {COINS} = 10", 'until visible "*W…"', "stats 3", host=host, live=True)
        update, drawing = re.findall(r"^(?:update|all drawing) ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A reply of 200 KB to a code, worst frame: {update} ms to update, {drawing} to draw", file=sys.stderr)
        # Drawing the whole text of 3 MB took seconds a frame; a loaded machine's frames stay far below that.
        self.assertFrameWithin(float(drawing), 200, "adult", f"set var {COINS} 5", *CODES, "type tea", "tap Redeem",
                               "wait 2", "stats 3", drawn=True)

    def test_a_huge_answer_to_a_code_holds_no_frame(self):
        answer = json.dumps({"success": 1, "reply": "x" * (40 << 20), "bundles": []})

        def huge(path):
            if path == "/api/claimV2/":
                time.sleep(1)  # So that it arrives while the frames are measured.
                return 200, answer
        self.play("adult", HOME)
        ordinary = ["adult", LOADED, *CODES, "type ñSetCoins 7", "tap Redeem", "stats 8"]
        measured = self.play("adult", LOADED, *CODES, "type birthday", "tap Redeem", "stats 8",
                             host=self.misbehaving_host(huge), live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"40 MB answer to a code, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), 50, *ordinary)
        # Cut off as it came: read, it had cost one frame 87 ms on a busy machine, where the same steps took 14.
        self.assertIn("Cheats server response invalid: The answer is larger than 256 KB", self.logs)

        # A cheat is read and applied on the frame, so one of countless changes is refused by its size; one of
        # megabytes, beyond what the answer of a cheat of 64 KB can be, is cut off as it comes.
        for times, said in [(150000, "ZeltCheats server response invalid (The answer is larger than 1 MB)"),
                            (9000, "The cheat ñsetcoins is")]:
            setting = json.loads(request(self.host + "/api/v2/cheats/game/redeem/%C3%B1setcoins?params=7", None)[1])
            cheat = json.loads(setting["bundle"]["json"])
            cheat["Variables"] *= times
            setting["bundle"]["json"] = json.dumps(cheat)

            def countless(path, answer=json.dumps(setting)):
                if path.startswith("/api/v2/cheats/game/redeem/%C3%B1setcoins"):
                    time.sleep(1)
                    return 200, answer
            self.logs = ""
            measured = self.play("adult", LOADED, f"set var {COINS} 5", *CODES, "type ñSetCoins 7", "tap Redeem",
                                 "stats 8", f"expect var {COINS} = 5", host=self.misbehaving_host(countless),
                                 live=True)
            [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
            print(f"A cheat of {len(setting['bundle']['json']) >> 10} KB, worst frame: {update} ms to update",
                  file=sys.stderr)
            self.assertFrameWithin(float(update), 50, *ordinary)
            self.assertIn(said, self.logs)

        # Nor is an answer of countless values taken, which would be held as a tree many times its size.
        setting = json.loads(request(self.host + "/api/v2/cheats/game/redeem/%C3%B1setcoins?params=7", None)[1])
        setting["padding"] = [0] * 200000
        self.play("adult", LOADED, f"set var {COINS} 5", *CODES, "type ñSetCoins 7", "tap Redeem", "wait 3",
                  f"expect var {COINS} = 5", host=self.misbehaving_host(
                      lambda path: (200, json.dumps(setting)) if "/redeem/%C3%B1setcoins" in path else None))
        self.assertIn("ZeltCheats server response invalid (holds too many values)", self.logs)

        # A refusal within the cap is quoted in part, and not written out again whole to be quoted.
        refusal = json.dumps({"success": 0, "message": "no" * (200 << 10)})

        def refusing(path):
            if "/redeem/%C3%B1setcoins" in path:
                time.sleep(1)
                return 200, refusal
        measured = self.play("adult", LOADED, *CODES, "type ñSetCoins 7", "tap Redeem", "stats 8",
                             host=self.misbehaving_host(refusing), live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A refused cheat of 400 KB, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), 50, *ordinary)
        self.assertIn('Error : {"success":0,"message":"nonono', self.logs)

    def test_a_huge_macro_holds_no_frame(self):
        # Hundreds of thousands of lines, each read on the frame before the first is played, are refused; within the
        # bound, 255,000 empty lines after a tap, when they were read on the frame, had held it for 0.2 to 0.5 s.
        huge = json.dumps({"success": 1, "message": {"macro": "Wait 0.001\n" * 400_000}})
        blank = json.dumps({"success": 1, "message": {"macro": "Tap 100 100\n" + "\n" * 255_000}})
        self.play("adult", HOME)
        for number, answer, said in [(100001, huge, "The macro is 4400000 bytes, more than a macro holds"),
                                     (100003, blank, "")]:
            macro = json.loads(answer)["message"]["macro"]
            def slow(path, answer=answer):
                if "/macros/" in path:
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, answer
            measured = self.play("adult", LOADED, *CODES, f"type ñMacro {number}", "tap Redeem", "stats 8",
                                 host=self.misbehaving_host(slow), live=True)
            [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
            print(f"A macro of {len(macro) >> 10} KB and {macro.count(chr(10))} lines, worst frame: {update} ms to update",
                  file=sys.stderr)
            self.assertIn(said, self.logs)
            self.assertLess(max(map(len, self.logs.splitlines())), 1000)
            self.assertFrameWithin(float(update), 50, "adult", LOADED, *CODES, "type ñSetCoins 7", "tap Redeem",
                                   "stats 8")
        # A few bytes that loop on taps, which take no time, for as long as the game runs.
        looping = json.dumps({"success": 1, "message": {"macro": "While 2147483647\nTap 100 100\nEnd\n"}})
        measured = self.play("adult", LOADED, *CODES, "type ñMacro 100002", "tap Redeem", "wait 2", "stats 4",
                             host=self.misbehaving_host(lambda path: (200, looping) if "/macros/" in path else None),
                             live=True)
        [mean] = re.findall(r"^own update ms +mean +([\d.]+)", measured, re.M)
        print(f"A macro that taps for ever, frames of {mean} ms to update on average", file=sys.stderr)
        self.assertLess(float(mean), 8)

    def test_an_answer_of_countless_texts_is_let_go_off_the_frame(self):
        # News that the game asks for every 15 seconds, unasked, with 14 MB of texts beside its fields: within what
        # the news may hold, but a tree whose fourfold, 60 MB, had taken 25 to 45 ms of one frame to free.
        padded = json.dumps({"node": None, "messages": [], "taken": False,
                             "pad": [{"k": "y" * 1200} for _ in range(12_000)]})
        heard = []
        host = self.misbehaving_host(lambda path: (200, padded) if path == "/devices/news" else None, heard)
        self.play("adult", HOME)
        measured = self.play("adult", LOADED, "stats 32", host=host, live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"14 MB of texts in the news, worst frame: {update} ms to update", file=sys.stderr)
        self.assertGreater(len([path for path, _ in heard if path == "/devices/news"]), 1)
        # Freed off the frame it costs 7 to 11 ms on a quiet machine; the bound is what a frame may take, since
        # beside the other tests a busy machine makes any frame of the start take 25 ms or more.
        self.assertFrameWithin(float(update), 50, "adult", LOADED, "stats 32")

    def test_a_reward_of_countless_or_huge_bundles_holds_no_frame(self):
        def reward(*bundles):
            return json.dumps({"success": 1, "game": "Trovelle", "reply": "Pennies!", "bundles": list(bundles)})
        self.play("adult", HOME)
        # Added up one by one, each with its flight of coins, 3,300 took 270 ms of one frame; a type of 60 MB,
        # upper-cased to be told from the kinds, 1.4 s, and one as long as the reply's cap may hold is upper-cased
        # no more.
        for code, answer, coins in [("pennies", reward(*[{"reward_type": "COINS", "quantity": 1}] * 3300), 3305),
                                    ("huge", reward({"reward_type": "c" * (250 << 10), "quantity": 1}), 5)]:
            def claimed(path, answer=answer):
                if path == "/api/claimV2/":
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, answer
            # A crowded machine now and then holds any frame past the bound; a reply that costs it does so each time.
            for attempt in range(2):
                measured = self.play("adult", LOADED, f"set var {COINS} 5", *CODES, f"type {code}{attempt}",
                                     "tap Redeem", "stats 6", f"expect var {COINS} = {coins}",
                                     'expect visible "Pennies!"', host=self.misbehaving_host(claimed), live=True)
                [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
                print(f"A reward {code}, worst frame: {update} ms to update", file=sys.stderr)
                if float(update) < 50:
                    break
            self.assertFrameWithin(float(update), 50, "adult", LOADED, f"set var {COINS} 5", *CODES, "type tea",
                                   "tap Redeem", "stats 6")

    def holds_no_frame(self, answers):
        """Plays an install whose news are each of the answers in turn, and checks its frames and its log."""
        self.play("adult", HOME)
        for name, news in answers:
            with self.subTest(name):
                heard, self.logs = [], ""
                host = self.misbehaving_host(lambda path, news=news: (200, news) if path == "/devices/news" else None,
                                             heard)
                measured = self.play("adult", LOADED, "stats 20", host=host, live=True)
                [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
                print(f"News of {name}, worst frame: {update} ms to update", file=sys.stderr)
                self.assertGreater(len([path for path, _ in heard if path == "/devices/news"]), 1)
                # Each message or setting had taken a line of the log, and the news up to a second of one frame.
                self.assertFrameWithin(float(update), 50, "adult", LOADED, "stats 20")
                self.assertLess(len(self.logs), 1 << 20)
                # Asked every 15 seconds, the same refusal had taken the same line each time.
                refusals = re.findall(r"^.*(?:is left out|is not applied|are taken).*$", self.logs, re.M)
                self.assertTrue(refusals)
                self.assertEqual(len(refusals), len(set(refusals)), refusals)

    def test_news_of_countless_or_huge_messages_holds_no_frame(self):
        def messages(*each):
            return json.dumps({"node": None, "messages": list(each), "taken": False})
        self.holds_no_frame([
            ("33,000 messages", messages(*[{"title": f"Hi {n}", "body": "b"} for n in range(33_000)])),
            ("a message of 12 MB", messages({"title": "t" * (12 << 20)})),
            ("a message of 64 entries of 180 KB", messages({"data": {f"d{n}": "v" * (180 << 10) for n in range(64)}}))])

    def test_a_node_of_countless_settings_holds_no_frame(self):
        def node(value):
            return json.dumps({"node": value, "messages": [], "taken": False})
        self.holds_no_frame([
            ("10,000 settings", node({"Firebase": {f"k{n}": "v" * 100 for n in range(9_999)}})),
            ("10,000 groups", node({f"g{n}": {} for n in range(9_999)})),
            ("a group named in 12 MB", node({"g" * (12 << 20): {}}))])

    def test_the_news_hands_on_messages_a_hundred_at_a_time(self):
        device = {"deviceId": "d", "key": "k" * 64, "token": "t", "topics": ["Market"]}
        self.assertEqual(request(self.host + "/devices/news", device)[0], 200)
        for n in range(150):
            subprocess.run([SERVER, self.folder / "server", "push", "Market", json.dumps({"title": f"{n}"})],
                           check=True)
        taken = [[each["title"] for each in json.loads(request(self.host + "/devices/news", device)[1])["messages"]]
                 for _ in range(3)]
        # The game takes no more of one answer, so those beyond wait for the next.
        self.assertEqual(taken, [[f"{n}" for n in range(100)], [f"{n}" for n in range(100, 150)], []])

    def test_a_node_setting_is_kept_only_at_a_settings_length(self):
        node = {"Firebase": {"config_test_string": "x" * (12 << 20), "config_test_int": "7"}}
        news = json.dumps({"node": node, "messages": [], "taken": False})
        host = self.misbehaving_host(lambda path: (200, news) if path == "/devices/news" else None)
        self.play("adult", HOME)
        # One that an earlier version kept at any length is let go too.
        shown = self.play("adult", f"set pref config_test_string {'y' * 300}", LOADED, "stats 20",
                          "expect pref config_test_int = 7",
                          "print pref config_test_string", host=host, live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", shown, re.M)
        print(f"A node setting of 12 MB, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), 50, "adult", LOADED, "stats 20")
        self.assertEqual(shown.splitlines()[-1], "")
        self.assertIn('The device\'s node would set "config_test_string" to 12582912 bytes', self.logs)
        self.assertIn("The remote setting config_test_string of 300 bytes is let go", self.logs)
        # Every later start would read it again.
        self.assertLess(sum(each.stat().st_size for each in (self.folder / "adult").glob("preferences*")), 1 << 20)

    def test_a_sign_in_of_megabytes_holds_no_frame_nor_is_kept(self):
        def padded(operation, pad):
            heard = []

            def answer(path):
                if path == operation:
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    status, text = request(self.host + path, heard[-1][1].encode())
                    reply = json.loads(text)
                    pad(reply)
                    return status, json.dumps(reply)
            return self.misbehaving_host(answer, heard)

        # A session of 60 MB had held its frame for 0.8 s, and been kept, to be read at every start; a player's
        # name of 60 MB held one for 0.6 s, to be logged. Such answers are now cut off as they come (see below);
        # within their cap, a session or a name longer than a line is still no session or name.
        within = 200 << 10
        for install, operation, button, pad, kept in [
                ("long", "/auth/guest", "Guest", lambda reply: reply.update(session="s" * within), False),
                ("padded", "/auth/guest", "Guest", lambda reply: reply["account"].update(pad="p" * within), True),
                ("named", "/games/sign-in", "GameServices", lambda reply: reply.update(name="n" * within), False)]:
            self.play(install, HOME)
            # A guest whose session is kept is signed in after the steps: the ordinary steps start as they did.
            shutil.copytree(self.folder / install, self.folder / f"{install}_unplayed", symlinks=True)
            self.logs = ""
            measured = self.play(install, LOADED, "include accounts/steps/open.play", "tap Register/Switch",
                                 f"tap Login/{button}", "stats 8", host=padded(operation, pad), live=True)
            [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
            print(f"A sign-in {install} by 200 KB, worst frame: {update} ms to update", file=sys.stderr)
            self.assertFrameWithin(float(update), 50, f"{install}_unplayed", LOADED, "include accounts/steps/open.play",
                                   "tap Register/Switch", f"tap Login/{button}", "stats 8")
            self.assertLess(len(self.logs), 1 << 20)
            session = self.folder / install / "private/session.json"
            self.assertEqual(session.exists(), kept)
            self.assertLess(session.stat().st_size if kept else 0, 1 << 10)
            if install == "long":
                self.assertIn("The sign-in service's answer holds no session that can be kept", self.logs)
        # One that an earlier version kept at any length is let go.
        session = self.folder / "long/private/session.json"
        session.write_text(json.dumps({"account": {"uid": "u" * 2000, "email": "", "displayName": ""}, "session": "s"}))
        self.play("long", LOADED)
        self.assertFalse(session.exists())

    def test_answers_that_are_small_when_honest_are_cut_off_beyond_their_caps(self):
        """A sign-in, a game-services player and a reward are each a few lines: one of 63 MB, a few hundred kilobytes
        in gzip, had been read whole, at some 250 MB, and the sign-in kept."""
        def squeezed(text, megabytes):
            head, tail = text[:-1].encode() + b',"pad":"', b'"}'
            packer = zlib.compressobj(9, zlib.DEFLATED, 31)
            block = b"x" * (1 << 20)
            return b"".join([packer.compress(head), *(packer.compress(block) for _ in range(megabytes)),
                             packer.compress(tail), packer.flush()])

        def padded(operation):
            heard = []

            def answer(path):
                if path != operation:
                    return None
                # A reward that the rewards would not give, so that only a reply that was read pays it.
                status, text = (200, BIRTHDAY) if path == "/api/claimV2/" else request(self.host + path,
                                                                                       heard[-1][1].encode())
                return status, squeezed(text, 63), {"Content-Encoding": "gzip"}
            return self.misbehaving_host(answer, heard)

        signing_in = ["include accounts/steps/open.play", "tap Register/Switch"]
        claiming = [f"set var {COINS} 5", *CODES, "type birthday", "tap Redeem"]
        cases = [("guest", "/auth/guest", [*signing_in, "tap Login/Guest"]),
                 ("player", "/games/sign-in", [*signing_in, "tap Login/GameServices"]),
                 ("code", "/api/claimV2/", claiming)]
        for install, operation, steps in cases:
            with self.subTest(install):
                self.play(install, HOME)
                shutil.copytree(self.folder / install, self.folder / f"{install}_ordinary", symlinks=True)
                self.logs = ""

                def most_resident(copy, host=None):
                    measured = self.play(copy, LOADED, *steps, "wait 6", "meter memory", host=host, live=True)
                    return int(re.search(r"^(\d+) MB resident at the most$", measured, re.M)[1])
                hostile = most_resident(install, padded(operation))
                refused = self.logs
                ordinary = most_resident(f"{install}_ordinary")
                print(f"An answer to {operation} of 63 MB in gzip: at most {hostile} MB resident, beside {ordinary} MB "
                      f"with the server's own", file=sys.stderr)
                self.assertIn("The answer is larger than 256 KB", refused)
                self.assertLess(hostile, ordinary + 48)
                # Nothing of it is taken: no session is kept, no reward is paid.
                self.assertFalse((self.folder / install / "private/session.json").exists())
        self.assertEqual(self.play("code", LOADED, f"print var {COINS}").splitlines()[-1], "5")

    def test_a_testers_proof_of_megabytes_holds_no_frame_nor_is_kept(self):
        def answer(path):
            if path.startswith("/api/v2/cheats/game/devices"):
                time.sleep(1)  # So that it arrives while the frames are measured.
                return 200, json.dumps({"success": 1, "message": "Registered", "proof": "p" * (12 << 20)})

        # A proof of 30 MB had held its frame for a third of a second, one of 12 MB still does for a tenth, and been kept, to be read at every request.
        self.play("tester", "include devtools/steps/qa_menu.play")
        measured = self.play("tester", LOADED, *CODES, "type ñRegisterYou Wren", "tap Redeem", "stats 8",
                             host=self.misbehaving_host(answer), live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A tester's proof of 12 MB, worst frame: {update} ms to update", file=sys.stderr)
        # A code that registers nobody, so that the server knows no more of the device than before.
        self.assertFrameWithin(float(update), 50, "tester", LOADED, *CODES, "type tea", "tap Redeem", "stats 8")
        kept = self.folder / "tester/private/tester-proof.json"
        self.assertFalse(kept.exists())
        self.assertIn("its proof of 12582912 bytes is longer than a proof may be", self.logs)
        # One that an earlier version kept at any length is let go.
        kept.write_text(json.dumps({"proof": "p" * 2000, "device": DEVICE}))
        self.play("tester", LOADED, *CODES, "type ñRegisterYou Wren", "tap Redeem", "until pref dUIToServer = 1")
        self.assertIn("The kept proof for the testers' service is longer than a proof may be", self.logs)
        self.assertLess(kept.stat().st_size, 1 << 10)
        # Its words, shown in a toast and the result line and logged, are a line: 10 MB had held a frame for 3 s.
        words = lambda path: (200, json.dumps({"success": 1, "message": "Registered" + "m" * (10 << 20)})) \
            if path.startswith("/api/v2/cheats/game/devices") else None
        self.logs = ""
        measured = self.play("tester", LOADED, *CODES, "type ñRegisterYou Wren", "tap Redeem", "stats 8",
                             host=self.misbehaving_host(words), live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A registration worded with 10 MB, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), 50, "tester", LOADED, *CODES, "type tea", "tap Redeem", "stats 8")
        self.assertIn("RegisterTester: Registeredmmm", self.logs)
        self.assertLess(max(map(len, self.logs.splitlines())), 2000)

    def test_a_user_record_of_megabytes_holds_no_frame(self):
        self.play("adult", HOME, "include accounts/steps/open.play", "include accounts/steps/register.play",
                  'until visible "Nothing is saved*"')
        # Copied again and again, and logged, on the frame: 0.6 s for an id of 60 MB, 0.15 s for an avatar's look.
        for field in ["uid", "avatar"]:
            me = {"uid": "u1", "name": "Wren", "email": "wren@example.com", "raw": "", "avatar": "", field: "x" * (24 << 20)}

            def record(path, answer=json.dumps({"data": {"me": me}})):
                if path == "CurrentUser":
                    time.sleep(1)  # So that it arrives while the frames are measured.
                    return 200, answer
            self.logs = ""
            measured = self.play("adult", LOADED, "include accounts/steps/open.play", "stats 8",
                                 host=self.misbehaving_host(record), live=True)
            [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
            print(f"A user's record whose {field} holds 24 MB, worst frame: {update} ms to update", file=sys.stderr)
            self.assertFrameWithin(float(update), 50, "adult", LOADED, "include accounts/steps/open.play", "stats 8")
            self.assertLess(len(self.logs), 1 << 20)
            self.assertIn(f"The user's record is refused: its {field} holds 25165824 bytes", self.logs)

    def test_addresses_in_replies_are_followed_only_over_https_or_loopback(self):
        outward = outward_address()
        if not outward:
            self.skipTest("this machine has no address but loopback")
        heard = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                heard.append(self.path)
                self.send_error(404)

            do_POST = do_GET

            def log_message(self, *_):
                pass

        # In plain http on a host beyond loopback, as anyone on the way could read or change it.
        listener = self.enterContext(http.server.ThreadingHTTPServer((outward, 0), Handler))
        threading.Thread(target=listener.serve_forever).start()
        self.addCleanup(listener.shutdown)
        beyond = f"http://{outward}:{listener.server_port}"
        config = json.loads(request(self.host + "/graphql",
                                    {"query": 'application(googleId: "example.zeltmark.trovelle")'})[1])
        for app in config["data"]["application"]["crossSale"]:
            app.update(impressionUrl=beyond + "/impression", clickUrl=beyond + "/click")
        tracked = json.dumps(config)
        config["data"]["cdnUrl"] = beyond + "/media/"
        for install, answer, checks in [
            ("media", json.dumps(config), ["wait 10"]),
            ("tracking", tracked, ['set pref CrossPromoManager.lastImpressionTimeStamp "0"', "set pref MySessions 3",
                                   "restart", "until reachable Fullscreen/Picture", "wait 3",
                                   "tap Fullscreen/Picture", "expect call open https://store.example/"]),
        ]:
            host = self.misbehaving_host(lambda path, answer=answer: (200, answer) if path == "/graphql" else None)
            self.play(install, HOME, *checks, host=host)
        self.assertEqual(heard, [])
        self.assertIn(f"The host {beyond} is not used", self.logs)

    def test_answers_that_decode_to_gigabytes_cost_no_more_memory_than_their_caps(self):
        # Each answer is decoded as it comes, and 512 MB of blanks are half a megabyte in gzip or deflate. The seven
        # pictures of the promotions and those of "More games", each decoded up to the 64 MB that any answer may be
        # before it was refused, had taken some 400 MB at once beside the 80 of the same steps.
        def squeezed(window):
            packer = zlib.compressobj(9, zlib.DEFLATED, window)
            blanks = b" " * (1 << 20)
            return b"".join([*(packer.compress(blanks) for _ in range(512)), packer.flush()])
        gzipped, deflated = squeezed(31), squeezed(15)
        # Of a few bytes, that say 30000 by 30000 pixels: 3.6 GB once decoded.
        declared = png(1, 1, (107, 82, 163, 255)).encode(errors="surrogateescape")
        declared = declared[:16] + struct.pack(">II", 30000, 30000) + declared[24:]
        pictures = "/promotion/media/"
        steps = [HOME, "wait 10", "include marketing/steps/extras.play", 'tap "More games"', "wait 8", "meter memory"]

        def most_resident(install, answer):
            measured = self.play(install, *steps, host=self.misbehaving_host(answer), live=True)
            return int(re.search(r"^(\d+) MB resident at the most$", measured, re.M)[1])
        ordinary = most_resident("ordinary", lambda path: None)
        for name, answer in [
                ("pictures in gzip", lambda path: (200, gzipped, {"Content-Encoding": "gzip"})
                 if path.startswith(pictures) else None),
                ("pictures and the list of games in deflate", lambda path: (200, deflated, {"Content-Encoding": "deflate"})
                 if path.startswith((pictures, "/api/game/")) else None),
                ("pictures of 30000 by 30000", lambda path: (200, declared, {}) if path.startswith(pictures) else None)]:
            with self.subTest(name):
                hostile = most_resident(name.replace(" ", "_"), answer)
                print(f"{name}: at most {hostile} MB resident, beside {ordinary} MB with the server's own",
                      file=sys.stderr)
                self.assertLess(hostile, ordinary + 48)

    def test_a_large_promotion_picture_holds_no_frame(self):
        # Of four times the pixels of a full screen, which is as many as a promotion may have: decoded on the frame
        # that showed it, it held that frame for 150 ms.
        large = png(4096, 3072, (107, 82, 163, 255), (255, 255, 255, 255))
        host = self.misbehaving_host(lambda path: (200, large) if "landscape" in path else None)
        self.play("large", HOME, "wait 6", host=host)
        measured = self.play("large", 'set pref CrossPromoManager.lastImpressionTimeStamp "0"', "set pref MySessions 3",
                             "restart", "stats 4", "expect visible Fullscreen/Picture", host=host, live=True)
        [update] = re.findall(r"^own update ms .* worst +([\d.]+)$", measured, re.M)
        print(f"A full-screen promotion of 4096 by 3072, worst frame: {update} ms to update", file=sys.stderr)
        self.assertFrameWithin(float(update), 50, "large", 'set pref CrossPromoManager.lastImpressionTimeStamp "0"',
                               "set pref MySessions 3", "restart", "stats 4")

    def test_a_launch_promotion_shows_whole_or_not_at_all(self):
        """A frame around a picture that shows no game, or that leads nowhere when tapped, is no promotion."""
        config = json.loads(request(self.host + "/graphql",
                                    {"query": 'application(googleId: "example.zeltmark.trovelle")'})[1])
        for app in config["data"]["application"]["crossSale"]:
            app.update(googleId="", clickUrl="ftp://store.example/game")
        leading_nowhere = json.dumps(config)
        purple = png(1024, 768, (107, 82, 163, 255))
        huge = png(8192, 6144, (107, 82, 163, 255), (255, 255, 255, 255))
        for install, shown, answer in [
            ("whole", "yes", lambda path: None),
            ("one_pixel", "no", lambda path: (200, png(1, 1, (107, 82, 163, 255))) if "landscape" in path else None),
            ("one_colour", "no", lambda path: (200, purple) if "landscape" in path else None),
            ("transparent", "no", lambda path: (200, png(1024, 768, (0, 0, 0, 0))) if "landscape" in path else None),
            ("no_link", "no", lambda path: (200, leading_nowhere) if path == "/graphql" else None),
            # Of the right shape, and of 50 million pixels: a second and 200 MB to decode, for a screen.
            ("far_too_large", "no", lambda path: (200, huge) if "landscape" in path else None),
        ]:
            with self.subTest(install):
                logged = len(self.logs)
                answers = self.play(install, HOME, 'set pref CrossPromoManager.lastImpressionTimeStamp "0"',
                                    "set pref MySessions 3", "restart", "wait 6", "ask visible Fullscreen/Picture",
                                    "clear Fullscreen/Close", LOADED, host=self.misbehaving_host(answer))
                self.assertEqual(answers.splitlines()[-1].split(":")[0], shown)
                self.assertEqual("won't show ad of size InterstitialLandscape" in self.logs[logged:], shown == "no")

    def test_the_whole_data_folder_is_its_users_alone(self):
        """The save holds an address and tokens, and the device's id is what a stranger would claim first."""
        os.umask(0o022)
        install = self.folder / "adult"

        def opened_to_others():
            everything = [install, *install.rglob("*")]
            return {str(each.relative_to(install)): oct(stat.S_IMODE(each.lstat().st_mode))
                    for each in everything if not each.is_symlink() and each.lstat().st_mode & 0o077}

        def play(*lines):
            """With the game's own server, in the data folder."""
            environment = {name: value for name, value in os.environ.items() if name != "TROVELLE_SERVER"}
            run = subprocess.run([DRIVER, "--data", install, "--shots", self.folder], input="\n".join([*lines, ""]),
                                 capture_output=True, text=True, env=environment, timeout=500)
            self.assertEqual(run.returncode, 0, run.stderr[-3000:])

        # From the first start: the save, the keys, the logs, the server's records, the testers' snapshots.
        play("include devtools/steps/qa_menu.play", "wait 20")
        self.assertTrue((install / "server").is_dir() and (install / "private").is_dir())
        self.assertTrue((install / "SnapShots").is_dir() and (install / "analytics.log").is_file())
        self.assertEqual(opened_to_others(), {})
        # What an older version left open to others is closed at the next start.
        (install / "device-id").write_text("0123456789abcdef0123456789abcdef")
        (install / "SystemPictures").mkdir()
        (install / "SystemPictures/SYSTEM_PICTURE_1.png").write_bytes(b"")
        for each in [install, *install.rglob("*")]:
            each.chmod(0o755 if each.is_dir() else 0o644)
        play("include steps/loaded.play", "wait 20")
        self.assertEqual(opened_to_others(), {})

    def test_keys_tokens_and_mail_are_for_their_owner_alone(self):
        os.umask(0o022)
        self.play("tester", HOME, *CODES, "type ñRegisterYou Wren", "tap Redeem", "until pref dUIToServer = 1",
                  "restart", LOADED, "include accounts/steps/open.play", "tap Register/Switch",
                  "tap Login/GameServices", 'until visible "Nothing is saved*"', "tap CloudData/SignOut",
                  "include accounts/steps/register.play", 'until visible "Nothing is saved*"')

        def opened_to_others():
            kept = [self.folder / "server", self.folder / "tester/private"]
            everything = kept + [each for folder in kept for each in folder.rglob("*")]
            return {str(each.relative_to(self.folder)): oct(stat.S_IMODE(each.stat().st_mode))
                    for each in everything if each.stat().st_mode & 0o077}

        # Before any other letter has been sent, and again after one.
        self.assertEqual(opened_to_others(), {})
        self.assertEqual(request(self.host + "/auth/send-reset", {"email": "wren@example.com"})[0], 200)
        self.assertEqual(len(list((self.folder / "server/outbox").iterdir())), 2)
        self.assertEqual(opened_to_others(), {})

        # The game-services player is named by the game, not after the machine.
        [(name,)] = self.stored("SELECT name FROM players")
        self.assertNotIn(DEVICE_NAME, name)
        self.assertRegex(name, r"^Player\d{6}$")


unittest.main(argv=sys.argv[:1] + sys.argv[3:])

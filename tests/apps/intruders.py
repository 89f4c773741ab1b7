#!/usr/bin/python3
"""Someone else on the machine, with curl and what the game shows on its screens, against a shared server.

Takes the driver, the server and, optionally, the names of some tests. Everything stays on loopback.
"""

import contextlib
import hashlib
import json
import sqlite3
import subprocess
import sys
import time
import unittest
import urllib.parse
import urllib.request

from loopback import PATIENCE_SECONDS, ServerTest, loopback, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
CHEATS = "/api/v2/cheats/game"
HOME = "include steps/home.play"
LOADED = "include steps/loaded.play"
OPEN = "include accounts/steps/open.play"
SIGN_IN = "include accounts/steps/sign_in.play"
NOTHING_SAVED = 'until visible "Nothing is saved*"'
REFUSED = "This device is not registered by this install"
# The device that the driver simulates, whatever the install: two installs that share a server are one device
# and an impostor that gives its id.
SIMULATED = "00000000000000000000000000000001"
NODE = '{"Firebase":{"config_test_string":"B"}}'


def proof_of(key):
    """What an install that holds this key shows the cheats service."""
    return hashlib.sha256(f"install {key}".encode()).hexdigest()


def registration(device, mail="wren@example.com"):
    return {"deviceUniqueIdentifier": device, "deviceDescription": f"Desktop ({device})", "OS": "Android",
            "mailAddress": mail, "tokenCM": "", "bundleName": "x", "resH": "720", "resW": "1280", "framerate": "60"}


class Intruders(ServerTest):
    def cheats(self, path, fields, proof="", method="POST"):
        """The cheats service's answer, to a form as the game sends it."""
        encoded = urllib.parse.urlencode(fields)
        url = self.host + CHEATS + path + (f"?{encoded}" if method == "GET" else "")
        data = encoded.encode() if method == "POST" else None
        headers = {"Authorization": f"Bearer {proof}"} if proof else {}
        with loopback.open(urllib.request.Request(url, data, headers), timeout=PATIENCE_SECONDS) as reply:
            return json.loads(reply.read())

    def letters(self):
        return {letter.name: letter.read_text() for letter in (self.folder / "server/outbox").glob("tester-*")}

    def mailed_key(self, device):
        letter = self.folder / f"server/outbox/tester-{hashlib.sha256(device.encode()).hexdigest()[:12]}.txt"
        return letter.read_text().split()[-1]

    def register(self, device, proof):
        """The key that the letter brings, and the proof that the install shows from then on."""
        answer = self.cheats("/devices", registration(device), proof)
        self.assertEqual(answer["success"], 1)
        return self.mailed_key(device), answer["proof"]

    def become_tester(self, install, start):
        """By touch, with the codes that the game offers; the device's id."""
        def redeem(code):
            return ["include devtools/steps/codes.play", "tap Codes_Popup/Code", f"type {code}", "tap Redeem"]

        self.play(install, start, *redeem("ñRegisterYou Wren"), 'until visible "RegisterTester: Registered*"',
                  "expect pref dUIToServer = 1")
        self.play(install, LOADED, *redeem(f"ñVerifyMe {self.mailed_key(SIMULATED)}"), 'until visible "Verified"')
        return SIMULATED

    def verify(self, device, key, proof):
        return self.cheats("/verifyDevice", {"deviceUniqueIdentifier": device, "bundleName": "x", "key": key}, proof)

    def verified_tester(self, device):
        """A verified tester's device, and the proof that its install shows."""
        key, proof = self.register(device, proof_of(device + " key"))
        self.assertEqual(self.verify(device, key, proof)["success"], 1)
        return device, proof

    def news(self, device, key):
        return json.loads(request(self.host + "/devices/news", {"deviceId": device, "key": key, "token": key,
                                                                 "topics": []})[1])

    def test_a_registration_stays_with_the_install_that_made_it(self):
        device = self.become_tester("tester", HOME)
        letters = self.letters()
        # The device's id is on the support screen; registering it again, as someone else, changes nothing.
        for proof in ["", proof_of("mallory")]:
            answer = self.cheats("/devices", registration(device, "mallory@example.com"), proof)
            self.assertEqual((answer["success"], answer["message"]), (0, REFUSED))
            self.assertEqual(self.verify(device, "000000", proof)["success"], 0)
        self.assertEqual(self.stored("SELECT verified FROM testers"), [(1,)])
        self.assertEqual(self.letters(), letters)
        self.assertIn(f"than the one that registered device {device} is refused", self.server_warnings())
        # The install itself still registers again, and the new key is mailed to it.
        self.become_tester("tester", LOADED)
        self.assertEqual(self.stored("SELECT verified FROM testers"), [(1,)])

    def test_an_address_that_would_add_lines_to_a_letter_is_refused(self):
        # A letter's head ends a line at any of these, so the stranger's next line would name another recipient
        # or put a link of theirs above the key.
        for number, address in enumerate(["a@b.c\nTo: victim@example.com", "a@b.c\r\n\r\nhttp://evil.example/",
                                          "a@b.c\u0085To: victim@example.com", "a@b.c\u2028x", "Wren"]):
            with self.subTest(address=address):
                answer = self.cheats("/devices", registration(f"{number:032x}", address), proof_of(f"k{number}"))
                self.assertEqual(answer["success"], 0, answer)
                account = {"providerId": "password", "email": address, "secret": "marmalade", "displayName": ""}
                self.assertNotEqual(request(self.host + "/auth/register", account)[0], 200)
        # A form may carry a byte that is no UTF-8: a lone 0x85 is the next line in Latin-1.
        answer = self.cheats("/devices", registration("f" * 32, b"wren\x85victim@example.com"), proof_of("kf"))
        self.assertEqual(answer["success"], 0, answer)
        self.assertEqual(list((self.folder / "server/outbox").glob("*")), [])

    def test_a_testers_proof_lapses_and_one_seen_on_the_way_lets_nobody_in_for_good(self):
        device = self.become_tester("tester", HOME)

        def kept():
            return json.loads((self.folder / "tester/private/tester-proof.json").read_text())["proof"]

        def upload(proof):
            fields = {"json": "[]", "name": "n", "description": "d", "deviceUniqueIdentifier": device, "version": "1",
                      "bundleName": "x", "creationTime": "2026-03-02 10:00:00"}
            return self.cheats("/snapshots", fields, proof)

        def lapse(after_seconds=0):
            with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
                database.execute("UPDATE tester_proofs SET expires = ?", (int(time.time()) + after_seconds,))

        # The install's own proof went with its registration alone; the tools take the one that the answer gave.
        own = proof_of(json.loads((self.folder / "tester/private/device.json").read_text())["key"])
        proof = kept()
        self.assertEqual(upload(own)["success"], 0)
        self.assertEqual(upload(proof)["success"], 1)
        # Its life is renewed by its use.
        lapse(after_seconds=60)
        self.assertEqual(upload(proof)["success"], 1)
        [(expires,)] = self.stored("SELECT max(expires) FROM tester_proofs")
        self.assertGreater(expires - time.time(), 29 * 24 * 3600)

        # Whoever saw the install's own proof on the way registers the device again, for an address of theirs: the
        # key goes to the tester, and the proof that they are given opens no snapshot.
        mallory = self.cheats("/devices", registration(device, "mallory@example.com"), own)
        self.assertEqual(mallory["success"], 1)
        self.assertNotIn("mallory", mallory["message"] + "".join(self.letters().values()))
        self.assertEqual(upload(mallory["proof"])["message"],
                         "Only a verified tester's install shares snapshots and macros")
        self.assertEqual(upload(proof)["success"], 1)
        # The proof that the tester registers again with counts no more; the fresh one opens the snapshots once
        # the mailed key verifies it, and then no other proof of the device does.
        fresh = self.cheats("/devices", registration(device), proof)["proof"]
        self.assertEqual(upload(proof)["success"], 0)
        self.assertEqual(self.verify(device, self.mailed_key(device), fresh)["message"], "Verified")
        self.assertEqual(upload(fresh)["success"], 1)
        self.assertEqual(upload(mallory["proof"])["message"], "This install's proof has lapsed; register again")
        lapse()
        self.assertEqual(upload(fresh), {"success": 0, "message": "This install's proof has lapsed; register again",
                                         "lapsed": True})
        # The game's own, lapsed too, leads it to register again with its own proof, and its tools work once the
        # new key is given.
        self.become_tester("tester", LOADED)
        self.assertNotIn(kept(), [proof, fresh])
        self.assertEqual(upload(kept())["success"], 1)
        self.assertEqual(self.stored("SELECT count(*) FROM tester_proofs WHERE verified = 1 AND expires > unixepoch()"),
                         [(1,)])

    def test_a_mailed_key_works_once_briefly_and_for_a_few_tries(self):
        mine = proof_of("mine")
        key, proof = self.register("d", mine)
        wrong = [f"{(int(key) + step) % 1_000_000:06}" for step in range(1, 1001)]
        self.assertEqual({self.verify("d", each, proof)["success"] for each in wrong}, {0})
        self.assertEqual(self.verify("d", key, proof)["message"], "There is no key to check; register again for a new one")

        key, proof = self.register("d", proof)
        self.assertEqual(self.verify("d", key, proof_of("other"))["message"], REFUSED)
        self.assertEqual(self.verify("d", key, mine)["message"], REFUSED)
        for wrong_key in wrong[:3]:
            self.assertEqual(self.verify("d", wrong_key, proof)["message"], "Wrong key")
        self.assertEqual([self.verify("d", key, proof)["success"] for _ in range(2)], [1, 0])

        key, proof = self.register("e", mine)
        [(expires,)] = self.stored("SELECT keyExpires FROM testers WHERE id = 'e'")
        self.assertLess(expires - time.time(), 16 * 60)
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.execute("UPDATE testers SET keyExpires = 0")
        self.assertEqual(self.verify("e", key, proof)["success"], 0)
        self.assertEqual(self.stored("SELECT id, verified FROM testers ORDER BY id"), [("d", 1), ("e", 0)])

    def test_wrong_keys_of_all_devices_together_make_new_keys_long(self):
        tester = self.verified_tester("tester")
        early, wren = self.register("wren", proof_of("wren"))

        def guess(kind):
            # Anyone registers ids of their own again and again, each from an install made up for it, five tries
            # each time: the million short keys would fall to 200,000 registrations, which loopback takes within
            # the hour.
            for number in range(20):
                key, guesser = self.register(f"{kind}{number}", proof_of(f"guesser{kind}{number}"))
                tries = {self.verify(f"{kind}{number}", f"{(int(key) + step) % 10 ** len(key):0{len(key)}}",
                                     guesser)["message"] for step in range(1, 6)}
                self.assertEqual(tries, {"Wrong key"})
            return len(key)

        self.assertEqual(guess("short"), 6)
        self.assertEqual(self.verify("wren", early, wren)["message"],
                         "Too many wrong keys were given; register again for a longer key")
        key, wren = self.register("wren", wren)
        # Long keys are still checked, so that the guessing stops nobody who has the letter.
        self.assertEqual(guess("long"), 12)
        self.assertEqual(self.verify("wren", key, wren)["message"], "Verified")
        # A verified tester who registers again stays one.
        self.register(*tester)
        self.assertEqual(self.stored("SELECT id FROM testers WHERE verified = 1 ORDER BY id"),
                         [("tester",), ("wren",)])
        # A tester who types the long key of the letter into the game is verified too.
        self.become_tester("game", HOME)
        self.assertEqual(len(self.mailed_key(SIMULATED)), 12)
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.execute("UPDATE tester_wrong_keys SET at = at - 3600")
        self.assertEqual(len(self.register("robin", proof_of("robin"))[0]), 6)

    def test_snapshots_and_macros_go_only_among_verified_testers(self):
        wren, robin = self.verified_tester("wren"), self.verified_tester("robin")
        unverified = ("stranger", self.register("stranger", proof_of("stranger"))[1])

        def upload(kind, text, sender, device=None):
            fields = {"json" if kind == "snapshots" else "macro": text, "name": "n", "description": "d",
                      "deviceUniqueIdentifier": device or sender[0], "version": "1", "bundleName": "x",
                      "creationTime": "2026-03-02 10:00:00"}
            return self.cheats(f"/{kind}", fields, sender[1])

        def download(kind, number, sender):
            field = "dui" if kind == "snapshots" else "deviceUniqueIdentifier"
            fields = {"bundleName": "x", "version": "1", field: sender[0]}
            return self.cheats(f"/{kind}/{number}", fields, sender[1], method="GET")

        ids = []
        for kind, text in [("snapshots", "[]"), ("macros", "Field wren@example.com\n")]:
            answer = upload(kind, text, wren)
            self.assertEqual(answer["success"], 1)
            ids.append(answer["insertId"])
            shared = download(kind, answer["insertId"], robin)
            self.assertEqual(shared["success"], 1)
            found = shared["bundle" if kind == "snapshots" else "message"]
            self.assertEqual((found["device"]["description"], found["json" if kind == "snapshots" else "macro"]),
                             ("Desktop (wren)", text))
            for outsider in [unverified, ("robin", ""), ("robin", proof_of("guess"))]:
                self.assertEqual(download(kind, answer["insertId"], outsider)["success"], 0)
                self.assertEqual(upload(kind, text, outsider)["success"], 0)
            # The author is the install that sends it; naming another device neither works nor takes its id.
            for device in ["robin", "unregistered"]:
                self.assertEqual(upload(kind, text, wren, device=device)["success"], 0)
        self.register("unregistered", proof_of("its own key"))

        ids += [upload("snapshots", "[]", robin)["insertId"] for _ in range(8)]
        self.assertTrue(all(100000 <= each <= 999999 for each in ids), ids)
        self.assertEqual(len(set(ids)), len(ids))
        neighbours = {each + step for each in ids for step in [-1, 1]} - set(ids)
        self.assertTrue(all(download("snapshots", each, robin)["success"] == 0 for each in neighbours))
        self.assertEqual(self.stored("SELECT DISTINCT device FROM tester_uploads ORDER BY device"),
                         [("robin",), ("wren",)])

    def test_a_tester_reads_only_so_many_ids_of_others(self):
        wren, robin, finch = (self.verified_tester(name) for name in ["wren", "robin", "finch"])

        def download(kind, number, sender):
            field = "dui" if kind == "snapshots" else "deviceUniqueIdentifier"
            return self.cheats(f"/{kind}/{number}", {"bundleName": "x", "version": "1", field: sender[0]},
                               sender[1], method="GET")

        fields = {"json": "[]", "name": "n", "description": "d", "deviceUniqueIdentifier": wren[0], "version": "1",
                  "bundleName": "x", "creationTime": "2026-03-02 10:00:00"}
        shared = self.cheats("/snapshots", fields, wren[1])["insertId"]
        self.assertEqual(download("snapshots", shared, robin)["success"], 1)
        # Walking through the ids, be they there or not, of either kind.
        walk = [download("snapshots" if number % 2 else "macros", 100000 + number, robin)["message"]
                for number in range(100) if 100000 + number != shared]
        too_many = "Too many snapshots and macros of others were asked for; try again in an hour"
        self.assertEqual(walk.index(too_many), 59)
        self.assertEqual(set(walk[59:]), {too_many})
        self.assertEqual(download("snapshots", shared, robin)["message"], too_many)
        self.assertEqual(self.server_warnings().count("Device robin has asked for 60 snapshots and macros"), 1)
        # The author and the other testers are not held back.
        for reader in [wren] * 70 + [finch]:
            self.assertEqual(download("snapshots", shared, reader)["success"], 1)
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.execute("UPDATE tester_reads SET at = at - 3600")
        self.assertEqual(download("snapshots", shared, robin)["success"], 1)

    def test_a_device_node_goes_only_to_the_install_that_registered_it(self):
        self.play("adult", HOME)
        device = SIMULATED
        # A tester's device, registered before it ever asked for its news.
        tester, _ = self.verified_tester("tester")
        for each in [device, tester]:
            subprocess.run([SERVER, self.folder / "server", "node", f"Users/{each}", NODE], check=True)
        for each in [device, tester]:
            self.assertEqual(self.news(each, "guess")["node"], None)
        for each in [device, tester]:
            self.assertEqual(self.cheats("/devices", registration(each), proof_of("guess"))["message"], REFUSED)
        self.assertEqual(self.news(tester, "tester key")["node"], json.loads(NODE))
        self.assertEqual(self.server_warnings().count(" is refused"), 4)
        self.play("adult", LOADED, "until pref config_test_string = B")

    def test_a_device_id_taken_first_is_given_up_for_a_fresh_one(self):
        def squat(install, claim):
            """An install whose id a stranger learnt and claimed before the game first asked; that id."""
            taken = f"{install}-id"
            (self.folder / install).mkdir()
            (self.folder / install / "device-id").write_text(taken)
            claim(taken)
            return taken

        def fresh_id(install, taken):
            fresh = (self.folder / install / "device-id").read_text()
            self.assertNotEqual(fresh, taken)
            self.assertIn(f"The device id {taken} is another install's", self.logs)
            return fresh

        # The install learns it from its news, and has its own node under the fresh id.
        taken = squat("adult", lambda device: self.news(device, "stranger's key"))
        self.play("adult", HOME, "wait 20")
        fresh = fresh_id("adult", taken)
        subprocess.run([SERVER, self.folder / "server", "node", f"Users/{fresh}", NODE], check=True)
        self.play("adult", LOADED, "until pref config_test_string = B")

        # Or from its registration as a tester, when no news come.
        taken = squat("tester", lambda device: self.cheats("/devices", registration(device), proof_of("stranger")))
        host = self.misbehaving_host(lambda path: (500, "") if path.startswith("/devices") else None)
        self.play("tester", HOME, "include devtools/steps/codes.play", "tap Codes_Popup/Code",
                  "type ñRegisterYou Wren", "tap Redeem", 'until visible "RegisterTester: Registered*"',
                  "expect pref dUIToServer = 1", host=host)
        fresh = fresh_id("tester", taken)
        self.assertEqual(self.stored("SELECT id FROM testers ORDER BY id"), [(fresh,), (taken,)])

        # A child's install claims nothing, so that another may claim its id; it takes a fresh one once it asks as
        # an adult.
        taken = squat("child", lambda device: self.news(device, "stranger's key"))
        self.play("child", "include shell/minor.play", "wait 20")
        self.assertEqual((self.folder / "child/device-id").read_text(), taken)
        self.play("child", "set pref PlayerAge 30", 'tap "Allow"', "include steps/no_promotions.play", LOADED,
                  "wait 20")
        fresh_id("child", taken)

    def test_password_guesses_slow_down_a_stranger_alone(self):
        # Each install sends the proof that the server gave it last, and its first before it has one.
        proofs = {}

        def sign_in(password, install):
            credential = {"providerId": "password", "email": "wren@example.com", "secret": password,
                          "install": proofs.get(install, install)}
            status, text = request(self.host + "/auth/sign-in", credential)
            proofs[install] = json.loads(text).get("install", proofs.get(install, install))
            return status, json.loads(text).get("errors", [{"message": "signed in"}])[0]["message"]

        def guess(count):
            """A stranger's guesses as fast as they go, each from an install made up for it."""
            return [sign_in(f"guess{number}", f"stranger{number}") for number in range(count)]

        def go_on_guessing():
            """As if the stranger had kept at it for an hour, whatever the time that this test takes."""
            with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
                database.executemany("INSERT INTO passwordGuesses VALUES ('wren@example.com', '', ?)",
                                     [(int(time.time()),)] * 10)

        credential = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade",
                      "displayName": "W", "install": "phone"}
        status, text = request(self.host + "/auth/register", credential)
        self.assertEqual(status, 200)
        proofs["phone"] = json.loads(text)["install"]
        guesses = guess(12)
        self.assertEqual(guesses[:5], [(400, "WrongPassword")] * 5)
        self.assertEqual(set(guesses), {(400, "WrongPassword"), (429, "Failure")})
        self.assertLessEqual(guesses.count((400, "WrongPassword")), 8)
        go_on_guessing()
        # The owner's own install is let in; a new phone waits with the stranger, until it asks for a reset.
        self.assertEqual(sign_in("marmalade", "phone"), (200, "signed in"))
        self.assertEqual(sign_in("marmalade", "new phone"), (429, "Failure"))
        status, text = request(self.host + "/auth/send-reset", {"email": "wren@example.com", "install": "new phone"})
        self.assertEqual(status, 200)
        # The proof that the request showed is replaced by the one that the link proves.
        proofs["new phone"] = json.loads(text)["install"]
        [letter] = (self.folder / "server/outbox").glob("*.eml")
        link = letter.read_text().split()[-1]
        self.assertEqual(request(link, b"password=blackberry")[0], 200)
        guess(12)
        go_on_guessing()
        self.assertEqual(sign_in("blackberry", "new phone"), (200, "signed in"))
        self.assertEqual(sign_in("blackberry", "phone"), (200, "signed in"))
        self.assertEqual(sign_in("blackberry", "a third phone"), (429, "Failure"))
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.execute("UPDATE passwordGuesses SET at = at - 86400")
        self.assertEqual(sign_in("blackberry", "a third phone"), (200, "signed in"))

    def test_a_proof_seen_once_locks_no_owner_out(self):
        def sign_in(password, proof):
            credential = {"providerId": "password", "email": "wren@example.com", "secret": password,
                          "install": proof}
            status, text = request(self.host + "/auth/sign-in", credential)
            return status, json.loads(text).get("install")

        heard = []
        host = self.misbehaving_host(lambda _: None, heard)
        self.play("owner", HOME, OPEN, "include accounts/steps/register.play", NOTHING_SAVED, host=host)
        [seen] = [json.loads(body)["install"] for path, body in heard if path == "/auth/register"]
        # Whoever saw the request gives wrong passwords with its proof, which counts as a stranger's from then on:
        # it waits, and the owner, whose install took a fresh proof from the answer, signs in.
        guesses = [sign_in(f"guess{number}", seen)[0] for number in range(12)]
        self.assertEqual(guesses[:5], [400] * 5)
        self.assertIn(429, guesses)
        self.play("owner", LOADED, OPEN, NOTHING_SAVED, "tap CloudData/SignOut", SIGN_IN, NOTHING_SAVED, host=host)
        [later] = [json.loads(body)["install"] for path, body in heard if path == "/auth/sign-in"]
        self.assertNotEqual(later, seen)
        # Each sign-in gives a fresh proof, and the one that it carried is a stranger's, who still waits: as if the
        # stranger had kept at it, whatever the time that this test takes.
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            database.executemany("INSERT INTO passwordGuesses VALUES ('wren@example.com', '', ?)",
                                 [(int(time.time()),)] * 10)
        self.assertEqual(sign_in("marmalade", later)[0], 429)
        kept = json.loads((self.folder / "owner/private/sign-in-proofs.json").read_text())["wren@example.com"]
        status, fresh = sign_in("marmalade", kept)
        self.assertEqual((status, sign_in("marmalade", kept)[0]), (200, 429))
        self.assertEqual(sign_in("marmalade", fresh)[0], 200)
        self.assertNotIn("install", (self.folder / "owner/private/session.json").read_text())

    def test_a_wrong_password_or_a_reset_request_seen_on_the_way_slows_no_owner(self):
        def sign_in(password, proof):
            credential = {"providerId": "password", "email": "wren@example.com", "secret": password,
                          "install": proof}
            return request(self.host + "/auth/sign-in", credential)[0]

        heard = []
        host = self.misbehaving_host(lambda _: None, heard)
        email = ["tap Register/Switch", "tap Login/Email", "type wren@example.com"]
        self.play("owner", HOME, OPEN, "include accounts/steps/register.play", NOTHING_SAVED, "tap CloudData/SignOut",
                  *email, "tap Login/Password", "type porridge", "tap Login/LogIn",
                  'until visible "We could not sign you in.*"', "tap Login/Forgot",
                  'until visible "We have sent you a link*"', host=host)
        seen = [json.loads(body)["install"] for path, body in heard if path in {"/auth/sign-in", "/auth/send-reset"}]
        self.assertEqual(len(seen), 2)
        # Whoever saw either request gives wrong passwords with the proof that it showed, which the answer
        # replaced: they count as a stranger's, and the stranger waits, as if they had kept at it whatever the time
        # that this test takes.
        time.sleep(1)
        started = int(time.time())
        guesses = [sign_in(f"guess{number}", proof) for proof in seen for number in range(6)]
        self.assertIn(429, guesses)
        with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
            for _ in range(10):
                database.execute("INSERT INTO passwordGuesses SELECT name, source, at FROM passwordGuesses WHERE at >= ?",
                                 (started,))
        self.assertEqual(sign_in("marmalade", seen[-1]), 429)
        # The owner's install, which kept the fresh proofs, signs in meanwhile.
        self.play("owner", LOADED, OPEN, SIGN_IN, NOTHING_SAVED, host=host)

    def test_a_reset_proves_the_install_that_follows_its_link(self):
        def sign_in(password, install):
            credential = {"providerId": "password", "email": "wren@example.com", "secret": password,
                          "install": install}
            return request(self.host + "/auth/sign-in", credential)[0]

        def ask_for_reset(install):
            self.assertEqual(request(self.host + "/auth/send-reset", {"email": "wren@example.com",
                                                                       "install": install})[0], 200)

        def letters():
            return sorted((letter.stat().st_mtime_ns, letter.read_text().split()[-1])
                          for letter in (self.folder / "server/outbox").glob("*.eml"))

        credential = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade",
                      "displayName": "W", "install": "phone"}
        self.assertEqual(request(self.host + "/auth/register", credential)[0], 200)
        def go_on_guessing():
            """A stranger's guesses, as many as keep others waiting whatever the time that this test takes."""
            for number in range(7):
                sign_in(f"guess{number}", f"stranger{number}")
            with contextlib.closing(sqlite3.connect(self.folder / "server/server.db")) as database, database:
                database.executemany("INSERT INTO passwordGuesses VALUES ('wren@example.com', '', ?)",
                                     [(int(time.time()),)] * 10)

        go_on_guessing()
        self.assertEqual(sign_in("marmalade", "new phone"), 429)
        ask_for_reset("new phone")
        [(_, owners)] = letters()
        # The stranger asks right after, with an install of their own: the owner's letter stays as it was.
        ask_for_reset("stranger")
        self.assertEqual(letters()[0][1], owners)
        [_, (_, strangers)] = letters()
        # Whichever letter the owner follows, the stranger's install proves nothing: followed as it is, with two
        # installs having asked, the link proves none; followed from the new phone, which names itself, that one.
        self.assertEqual(request(strangers + "&install=new%20phone", b"password=blackberry")[0], 200)
        self.assertEqual(request(owners, b"password=raspberry")[0], 401)
        go_on_guessing()
        self.assertEqual(sign_in("blackberry", "new phone"), 200)
        self.assertEqual(sign_in("blackberry", "stranger"), 429)

    def test_accounts_tell_nobody_who_plays_and_keep_proven_addresses(self):
        def call(path, body, token=""):
            return request(self.host + path, body, token)

        def graphql(token, operation, **variables):
            return json.loads(call("/users/graphql", {"operationName": operation, "variables": variables}, token)[1])

        credential = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade",
                      "displayName": "Wren"}
        wren = json.loads(call("/auth/register", credential)[1])
        answers, seconds = set(), {}
        for email in ["wren@example.com", "nobody@example.com"] * 5:
            began = time.perf_counter()
            answers.add(call("/auth/send-reset", {"email": email}))
            seconds.setdefault(email, []).append(time.perf_counter() - began)
        self.assertEqual(answers, {(200, '{"sent":true}')})
        self.assertEqual({letter.read_text().split()[1] for letter in (self.folder / "server/outbox").iterdir()},
                         {"wren@example.com"})
        # Nor from how long the answer takes: a letter is written in a few milliseconds, and every answer waits
        # for the same 40 ms. The quickest of each is the least disturbed by a busy machine.
        known, unknown = (min(each) for each in seconds.values())
        self.assertGreater(min(known, unknown), 0.04)
        self.assertLess(abs(known - unknown), 0.02)

        guest = json.loads(call("/auth/guest", {})[1])
        for session, claimed, proven in [(guest["session"], "wren@example.com", ""),
                                         (wren["session"], "robin@example.com", "wren@example.com")]:
            token = json.loads(call("/auth/token", {}, session)[1])["idToken"]
            # Nor does a record name another's device: the install's label is kept only as the game makes it.
            record = {"name": "x", "email": claimed, "deviceId": SIMULATED, "avatar": "", "raw": "mine"}
            graphql(token, "CreateUser", payload=record)
            me = graphql(token, "CurrentUser")["data"]["me"]
            self.assertEqual((me["email"], me["deviceId"]), (proven, ""))
            graphql(token, "UpdateUser", payload={**record, "deviceId": "q8Zr/3xKp0Vw1mNc2LsTuA"})
            me = graphql(token, "CurrentUser")["data"]["me"]
            self.assertEqual((me["email"], me["deviceId"]), (proven, "q8Zr/3xKp0Vw1mNc2LsTuA"))


unittest.main(argv=sys.argv[:1] + sys.argv[3:])

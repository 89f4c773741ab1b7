#!/usr/bin/python3
"""Someone else on the machine who tries to use up the server's memory, its time or its disk.

Takes the driver, the server and, optionally, the names of some tests. Everything stays on loopback.
"""

import hashlib
import itertools
import json
import os
import pathlib
import select
import socket
import sys
import threading
import time
import unittest
import urllib.parse
import urllib.request

from loopback import PATIENCE_SECONDS, ServerTest, loopback, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
MEGABYTE = 1 << 20
# What the server may hold of one request.
LARGEST_BODY = 16 * MEGABYTE
# A device's ordinary ask for its news: one of the quick answers.
NEWS = {"deviceId": "mine", "key": "tester", "token": "t", "topics": []}


def proof_of(key):
    """What an install that holds this key shows the cheats service."""
    return hashlib.sha256(f"install {key}".encode()).hexdigest()


def registration(device, description="Desktop"):
    return {"deviceUniqueIdentifier": device, "deviceDescription": description, "OS": "Android",
            "mailAddress": "wren@example.com", "tokenCM": "", "bundleName": "x", "resH": "720", "resW": "1280", "framerate": "60"}


def head(path, *fields):
    return "\r\n".join([f"POST {path} HTTP/1.1", "Host: 127.0.0.1", *fields, "", ""]).encode()


class Limits(ServerTest):
    def connect(self):
        address = urllib.parse.urlsplit(self.host)
        client = socket.create_connection((address.hostname, address.port), timeout=30)
        self.addCleanup(client.close)
        return client

    def memory_kilobytes(self, field):
        status = pathlib.Path(f"/proc/{self.server.pid}/status").read_text()
        return int(status.split(f"{field}:")[1].split()[0])

    def feed(self, opening, piece, pieces):
        """Sends the opening and then the piece, again and again, until the server answers; the answer's status
        line, and how much was sent."""
        client = self.connect()
        client.sendall(opening)
        sent = len(opening)
        for _ in range(pieces):
            if select.select([client], [], [], 0)[0]:
                break
            try:
                client.sendall(piece)
            except (BrokenPipeError, ConnectionResetError):
                break
            sent += len(piece)
        client.settimeout(30)
        try:
            answer = client.recv(4096).decode(errors="replace")
        except ConnectionResetError:
            answer = ""
        return answer.split("\r\n")[0], sent

    def test_no_body_or_head_is_held_past_its_cap_whatever_its_framing(self):
        before = self.memory_kilobytes("VmRSS")
        chunk = b"%x\r\n%s\r\n" % (MEGABYTE, b"a" * MEGABYTE)
        cases = [
            # A body in chunks of a megabyte, on and on.
            (head("/api/claimV2/", "Transfer-Encoding: chunked"), chunk, "413", LARGEST_BODY + 2 * MEGABYTE),
            # One chunk that says it is larger than the cap is refused before it comes.
            (head("/api/claimV2/", "Transfer-Encoding: chunked") + b"40000000\r\n", b"a" * MEGABYTE, "413", MEGABYTE),
            (head("/api/claimV2/", f"Content-Length: {64 * MEGABYTE}"), b"a" * MEGABYTE, "413", MEGABYTE),
            # Header lines, each short, without end.
            (head("/api/claimV2/")[:-2], b"X-Padding: " + b"a" * 1000 + b"\r\n", "431", MEGABYTE),
            (b"POST /" + b"a" * MEGABYTE, b"a" * MEGABYTE, "431", 2 * MEGABYTE),
        ]
        for opening, piece, status, most_sent in cases:
            with self.subTest(opening=opening[:60], status=status):
                answer, sent = self.feed(opening, piece, 64 * MEGABYTE // len(piece))
                self.assertIn(status, answer)
                # What the sockets' buffers took on the way counts as sent too.
                self.assertLess(sent, most_sent + len(opening) + 12 * MEGABYTE)
        self.assertLess(self.memory_kilobytes("VmHWM") - before, 40 * 1024)
        # What stays within the caps is still answered.
        self.assertEqual(request(self.host + "/auth/guest", b"{}")[0], 200)

    def test_slow_readers_of_large_replies_share_what_the_server_holds(self):
        player = json.loads(request(self.host + "/games/sign-in", {"key": "k" * 32, "name": "Wren"})[1])
        game = {"name": "save", "data": "a" * (12 * MEGABYTE), "description": ""}
        self.assertEqual(request(self.host + "/games/write", game, player["token"])[0], 200)
        body = json.dumps({"name": "save"}).encode()
        asking = head("/games/read", f"Authorization: Bearer {player['token']}", "Content-Type: application/json",
                      f"Content-Length: {len(body)}") + body
        before = self.memory_kilobytes("VmRSS")
        readers = []
        for _ in range(20):
            readers.append(self.connect())
            readers[-1].setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            readers[-1].sendall(asking)
        time.sleep(3)
        # Twenty whole saves would be 240 MB; those beyond the budget are told to come again.
        self.assertLess(self.memory_kilobytes("VmRSS") - before, 120 * 1024)
        statuses = [each.recv(64).split(b"\r\n")[0] for each in readers]
        self.assertIn(b"HTTP/1.1 503 Service Unavailable", statuses)
        self.assertIn(b"HTTP/1.1 200 OK", statuses)

    def answer_of(self, path, fields, proof):
        """The status of the cheats service's answer, whatever it says."""
        data = urllib.parse.urlencode(fields).encode()
        asking = urllib.request.Request(self.host + "/api/v2/cheats/game" + path, data,
                                        {"Authorization": f"Bearer {proof}"})
        try:
            with loopback.open(asking, timeout=PATIENCE_SECONDS) as reply:
                return reply.status
        except urllib.error.HTTPError as refusal:
            return refusal.code
        except OSError:
            return None

    def cheats(self, path, fields, proof):
        """The status and the answer of the cheats service, to a form as the game sends it."""
        data = urllib.parse.urlencode(fields).encode()
        asking = urllib.request.Request(self.host + "/api/v2/cheats/game" + path, data,
                                        {"Authorization": f"Bearer {proof}"})
        try:
            with loopback.open(asking, timeout=PATIENCE_SECONDS) as reply:
                return reply.status, json.loads(reply.read())
        except urllib.error.HTTPError as refusal:
            return refusal.code, json.loads(refusal.read())

    def letters(self):
        return list((self.folder / "server/outbox").glob("*"))

    def test_one_install_and_the_whole_server_store_only_so_much(self):
        # A tester's own device, then ids made up by the thousand: only a few stay its install's.
        answers = [self.cheats("/devices", registration(f"device{number}"), proof_of("tester")) for number in range(10)]
        self.assertEqual([status for status, _ in answers], [200] * 10)
        self.assertEqual([answer["success"] for _, answer in answers], [1] * 4 + [0] * 6)
        self.assertEqual(len(self.letters()), 4)
        news = [request(self.host + "/devices/news", {"deviceId": f"other{number}", "key": "tester", "token": "t",
                                                       "topics": []}) for number in range(2)]
        self.assertEqual([json.loads(text)["taken"] for _, text in news], [True, True])
        self.assertEqual(self.stored("SELECT count(*) FROM deviceClaims"), [(4,)])

        # What a tester's device stores.
        device, tester = "device0", answers[0][1]["proof"]
        letter = self.folder / f"server/outbox/tester-{hashlib.sha256(device.encode()).hexdigest()[:12]}.txt"
        verifying = {"deviceUniqueIdentifier": device, "bundleName": "x", "key": letter.read_text().split()[-1]}
        self.assertEqual(self.cheats("/verifyDevice", verifying, tester)[1]["success"], 1)
        snapshot = {"deviceUniqueIdentifier": device, "name": "n", "description": "d", "version": "1",
                    "creationTime": "t", "json": "a" * (15 * MEGABYTE)}
        stored = [self.cheats("/snapshots", snapshot, tester)[1]["success"] for _ in range(5)]
        self.assertEqual(stored, [1, 1, 1, 1, 0])
        small = {**snapshot, "json": "{}"}
        stored = [self.cheats("/snapshots", small, tester)[1]["success"] for _ in range(100)]
        self.assertEqual(stored, [1] * 96 + [0] * 4)

        # Fields longer than any device needs, and more topics than the game has.
        # A registration's form is small, so a body of a megabyte is refused before it is read.
        self.assertEqual(self.cheats("/devices", registration("device0", "a" * MEGABYTE), tester)[0], 413)
        too_long = {**registration("device0"), "mailAddress": "a" * 300}
        self.assertEqual(self.cheats("/devices", too_long, tester)[1]["success"], 0)
        self.assertEqual(self.stored("SELECT max(length(description)), max(length(email)) FROM testers"), [(7, 16)])
        topics = {"deviceId": "d", "key": "k", "token": "t", "topics": [f"topic{n}" for n in range(1000)]}
        self.assertEqual(request(self.host + "/devices/news", topics)[0], 400)

        # Saved games under name after name.
        player = json.loads(request(self.host + "/games/sign-in", {"key": "k" * 32, "name": "Wren"})[1])["token"]
        written = [request(self.host + "/games/write", {"name": f"save{n}", "data": "a", "description": ""}, player)[0]
                   for n in range(6)]
        self.assertEqual(written, [200] * 4 + [507] * 2)


    def test_a_stranger_who_keeps_claiming_a_device_of_anothers_grows_the_servers_log_by_a_few_lines(self):
        def claim(key):
            return request(self.host + "/devices/news", {"deviceId": "squatted", "key": key, "token": key, "topics": []})

        self.assertEqual(json.loads(claim("owner")[1])["taken"], False)
        before = len(self.server_warnings())

        answers = []

        def keep_claiming(thread):
            answers.extend(json.loads(claim(f"stranger {thread} {number}")[1])["taken"] for number in range(250))
        claimers = [threading.Thread(target=keep_claiming, args=(thread,)) for thread in range(8)]
        for each in claimers:
            each.start()
        for each in claimers:
            each.join()
        self.assertEqual(answers, [True] * 2000)
        said = self.server_warnings()[before:]
        # Each refusal was a line of its own, 2,000 of them; now a few are said and the rest counted.
        self.assertIn("than the one that registered device squatted is refused", said)
        self.assertLess(len(said), 20 * 120)

    def test_strangers_who_ask_for_made_up_paths_grow_the_servers_output_by_a_few_plain_lines(self):
        def ask(thread):
            for number in range(250):
                client = self.connect()
                path = f"/{thread}-{number}%0aPOST%20/auth/sign-in%20200%1b]0;owned%07" + "a" * 4000
                try:
                    client.sendall(f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n".encode())
                    while client.recv(65536):
                        pass
                except ConnectionResetError:
                    # A crowd of new connections pushes out some of those still being read.
                    pass
        askers = [threading.Thread(target=ask, args=(thread,)) for thread in range(8)]
        for each in askers:
            each.start()
        for each in askers:
            each.join()
        printed = self.requests_served()
        # Each was printed whole, with its forged line and its escapes: 8 MB for these 2,000, 27 MB a second
        # from a hundred strangers, until the disk was full.
        self.assertLess(len(printed), 64 << 10)
        self.assertNotRegex(printed, "[\x00-\x09\x0b-\x1f\x7f]")
        self.assertNotIn("\nPOST /auth/sign-in 200", printed)

    def test_strangers_who_fill_the_records_lock_no_owner_out(self):
        owner = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade", "displayName": "",
                 "install": "the owner's phone"}
        self.assertEqual(request(self.host + "/auth/register", owner)[0], 200)

        def guest_with_record(size):
            status, text = request(self.host + "/auth/guest", {})
            if status == 200:
                status, text = request(self.host + "/auth/token", {}, json.loads(text)["session"])
            if status != 200:
                return False
            token, payload = json.loads(text)["idToken"], {"name": "g", "avatar": "", "raw": "a" * size}
            return all(request(self.host + "/users/graphql", {"operationName": operation,
                                                              "variables": {"payload": payload}}, token)[0] == 200
                       for operation in ("CreateUser", "UpdateUser"))

        # Guests' records of ever fewer bytes, then bare guests, until the server takes no more of any.
        for size in [15 * MEGABYTE, MEGABYTE, 64 << 10, 4 << 10]:
            while guest_with_record(size):
                pass
        while request(self.host + "/auth/guest", {})[0] == 200:
            pass
        self.assertGreater((self.folder / "server/server.db").stat().st_size, 400 * MEGABYTE)

        # The owner, on a new phone, signs in with the right password, renews a token and asks for a reset.
        status, text = request(self.host + "/auth/sign-in", {**owner, "install": "a new phone"})
        self.assertEqual(status, 200)
        self.assertEqual(request(self.host + "/auth/token", {}, json.loads(text)["session"])[0], 200)
        self.assertEqual(request(self.host + "/auth/send-reset", {"email": "wren@example.com"}), (200, '{"sent":true}'))
        self.assertEqual(len(list((self.folder / "server/outbox").glob("*.eml"))), 1)
        self.assertFalse(guest_with_record(64 << 10))

    def test_an_owner_keeps_only_a_few_installs_and_reset_links_and_the_newest_work(self):
        owner = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade", "displayName": "",
                 "install": "the owner's phone"}
        status, text = request(self.host + "/auth/register", owner)
        self.assertEqual(status, 200)
        phone = json.loads(text)["install"]
        # Whoever knows the password signs in from installs made up one after another.
        made_up = [request(self.host + "/auth/sign-in", {**owner, "install": f"made up {number}"})
                   for number in range(40)]
        self.assertEqual({status for status, _ in made_up}, {200})
        self.assertEqual(self.stored("SELECT count(*) FROM provenInstalls"), [(16,)])
        newest = hashlib.sha256(json.loads(made_up[-1][1])["install"].encode()).hexdigest()
        self.assertEqual(self.stored(f"SELECT count(*) FROM provenInstalls WHERE install = '{newest}'"), [(1,)])
        # The phone that was let go signs in again with its password.
        self.assertEqual(request(self.host + "/auth/sign-in", {**owner, "install": phone})[0], 200)

        # Links asked for the address again and again: a few stay live, and the one just sent works.
        for _ in range(20):
            self.assertEqual(request(self.host + "/auth/send-reset", {"email": "wren@example.com"})[0], 200)
        self.assertEqual(self.stored("SELECT count(*) FROM tokens WHERE kind = 'passwordReset'"), [(8,)])
        self.assertEqual(self.stored("SELECT count(*) FROM resetInstalls"), [(8,)])
        mails = sorted((self.folder / "server/outbox").glob("*.eml"), key=lambda mail: mail.stat().st_mtime_ns)
        links = [mail.read_text().split()[-1] for mail in (mails[0], mails[-1])]
        with self.assertRaises(urllib.error.HTTPError):
            loopback.open(links[0], timeout=PATIENCE_SECONDS)
        changing = urllib.request.Request(links[1], b"password=quince-jam")
        with loopback.open(changing, timeout=PATIENCE_SECONDS) as reply:
            self.assertEqual(reply.read(), b"Your password has been changed.")

    def test_made_up_registrations_lock_nobody_out_of_a_letter(self):
        credential = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade", "displayName": ""}
        self.assertEqual(request(self.host + "/auth/register", credential)[0], 200)
        # Registrations from installs made up one after another, far more than the outbox keeps.
        statuses = {self.cheats("/devices", registration(f"fresh{number}"), proof_of(f"fresh{number}"))[0]
                    for number in range(600)}
        self.assertEqual(statuses, {200})
        self.assertEqual(len(self.letters()), 256)
        # Those whose letters made way are forgotten with them.
        self.assertEqual(self.stored("SELECT count(*) FROM testers"), [(256,)])
        # The player's reset and a real tester's key still come, and the key works.
        self.assertEqual(request(self.host + "/auth/send-reset", {"email": "wren@example.com"}), (200, '{"sent":true}'))
        [mail] = (self.folder / "server/outbox").glob("*.eml")
        self.assertIn("/auth/reset?code=", mail.read_text())
        _, registered = self.cheats("/devices", registration("robin"), proof_of("robin"))
        self.assertEqual(registered["success"], 1)
        robin = registered["proof"]
        letter = self.folder / f"server/outbox/tester-{hashlib.sha256(b'robin').hexdigest()[:12]}.txt"
        verifying = {"deviceUniqueIdentifier": "robin", "bundleName": "x", "key": letter.read_text().split()[-1]}
        self.assertEqual(self.cheats("/verifyDevice", verifying, robin)[1]["message"], "Verified")
        self.assertEqual(len(self.letters()), 257)

    def send_whole(self, opening, body):
        """The status line of the answer to a request sent whole, and the seconds from its last byte."""
        client = self.connect()
        try:
            client.sendall(opening + body)
        except (BrokenPipeError, ConnectionResetError):
            pass
        sent = time.monotonic()
        try:
            answer = client.recv(4096).decode(errors="replace")
        except ConnectionResetError:
            answer = ""
        return answer.split("\r\n")[0], time.monotonic() - sent

    def test_a_small_body_costs_no_more_than_its_bytes(self):
        session = json.loads(request(self.host + "/auth/guest", b"{}")[1])["session"]
        guest = json.loads(request(self.host + "/auth/token", b"{}", session)[1])["idToken"]
        zeros = b"[" + b"0," * (8 * MEGABYTE - 1) + b"0]"
        record = b'{"operationName": "UpdateUser", "variables": {"payload": ' + zeros + b"}}"
        empty_fields = b"a&" * (8 * MEGABYTE)
        cases = [
            # Countless small values to routes that are asked without a token, or with a guest's.
            ("/graphql", "application/json", "", zeros),
            ("/auth/sign-in", "application/json", "", zeros),
            ("/users/graphql", "application/json", f"Authorization: Bearer {guest}", record[:LARGEST_BODY]),
            # A form of countless empty fields, to a route that reads no form and to one that does.
            ("/auth/guest", "application/x-www-form-urlencoded", "", empty_fields),
            ("/api/v2/cheats/game/snapshots", "application/x-www-form-urlencoded", "", empty_fields),
        ]
        before = self.memory_kilobytes("VmRSS")
        for path, kind, authorization, body in cases:
            with self.subTest(path=path, kind=kind):
                fields = [f"Content-Type: {kind}", f"Content-Length: {len(body)}"] + [authorization] * bool(authorization)
                status, seconds = self.send_whole(head(path, *fields), body)
                self.assertRegex(status, "HTTP/1.1 (400|413)")
                self.assertLess(seconds, 1)
        # Today's large requests take a little more than their bytes.
        self.assertLess(self.memory_kilobytes("VmHWM") - before, 100 * 1024)
        self.assertEqual(request(self.host + "/auth/guest", b"{}")[0], 200)

    def test_strangers_who_hold_large_bodies_keep_no_cloud_save_out(self):
        player = json.loads(request(self.host + "/games/sign-in", {"key": "k" * 32, "name": "Wren"})[1])["token"]
        before = self.memory_kilobytes("VmRSS")
        # Strangers send large bodies all but their last byte, and wait, sized to leave no room in what the
        # server shares out.
        waiting = []
        for size in [15 * MEGABYTE] * 4 + [4 * MEGABYTE, 364 << 10]:
            client = self.connect()
            try:
                client.sendall(head("/games/write", f"Content-Length: {size}") + b"a" * (size - 1))
            except (BrokenPipeError, ConnectionResetError):
                pass
            waiting.append(client)
        time.sleep(0.5)
        # They hold what the server shares out, and yet the player's cloud save goes in, time after time.
        self.assertGreater(self.memory_kilobytes("VmRSS") - before, 48 * 1024)
        game = {"name": "save", "data": "a" * (200 << 10), "description": ""}
        for _ in range(3):
            self.assertEqual(request(self.host + "/games/write", game, player)[0], 200)
        self.assertEqual(len(waiting), 6)

    def test_strangers_turned_away_for_want_of_room_hold_none_of_it(self):
        before = self.memory_kilobytes("VmRSS")
        # Each states a body of nearly the largest size and sends all but its last bytes; beyond what the server
        # shares out they are turned away, and what they sent is let go even while they stay connected.
        waiting = []
        for _ in range(30):
            client = self.connect()
            size = 16 * MEGABYTE - 1000
            try:
                client.sendall(head("/games/write", f"Content-Length: {size}") + b"a" * (size - 10))
            except (BrokenPipeError, ConnectionResetError):
                pass
            waiting.append(client)
        time.sleep(1.5)
        # Held whole, they would take some 500 MB; what is shared out and what is on its way take far less.
        self.assertLess(self.memory_kilobytes("VmRSS") - before, 256 * 1024)

    def test_many_whole_large_bodies_at_once_cost_no_more_than_the_room_they_share(self):
        players = [json.loads(request(self.host + "/games/sign-in", {"key": f"{n:032}", "name": "B"})[1])["token"]
                   for n in range(48)]
        body = json.dumps({"name": "save", "data": "x" * (LARGEST_BODY - MEGABYTE), "description": "d"}).encode()
        before = self.memory_kilobytes("VmRSS")

        def send_whole(player):
            fields = [f"Authorization: Bearer {player}", f"Content-Length: {len(body)}"]
            self.send_whole(head("/games/write", *fields), body)

        # Strangers send whole bodies of nearly the largest size at once: those that find no room are turned away,
        # and the bodies taken, waiting, being answered or let go, leave the server little more than it was.
        for wave in range(2):
            senders = [threading.Thread(target=send_whole, args=(player,)) for player in players]
            [sender.start() for sender in senders]
            [sender.join() for sender in senders]
        time.sleep(1.5)
        # One answer at a time works on a few copies of its body besides what is shared out.
        self.assertLess(self.memory_kilobytes("VmHWM") - before, 320 * 1024)
        self.assertLess(self.memory_kilobytes("VmRSS") - before, 64 * 1024)
        game = {"name": "save", "data": "a" * (200 << 10), "description": ""}
        self.assertEqual(request(self.host + "/games/write", game, players[0])[0], 200)

    def guest_token(self):
        session = json.loads(request(self.host + "/auth/guest", {})[1])["session"]
        token = json.loads(request(self.host + "/auth/token", {}, session)[1])["idToken"]
        created = request(self.host + "/users/graphql", {"operationName": "CreateUser", "variables": {
            "payload": {"name": "g"}}}, token)
        self.assertEqual(created[0], 200, created[1])
        return token

    def test_clients_who_keep_asking_for_costly_answers_keep_nobody_waiting(self):
        owner = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade", "displayName": "W",
                 "install": "phone"}
        status, text = request(self.host + "/auth/register", owner)
        self.assertEqual(status, 200)
        owner["install"] = json.loads(text)["install"]
        # Each account takes a password's hash, and each reset a letter; a crowd of either waits at any time. Storing
        # a guest's record is quick to ask for, yet a few clients rewriting a large one keep such work always waiting.
        tokens = [self.guest_token() for _ in range(3)]
        record = json.dumps({"operationName": "UpdateUser",
                             "variables": {"payload": {"name": "g", "raw": "a" * 15 * MEGABYTE}}}).encode()
        floods = {
            "records": (3, lambda client, number: request(self.host + "/users/graphql", record, tokens[client])),
            "registrations": (50, lambda client, number: request(self.host + "/auth/register", {
                "providerId": "password", "email": f"a{client}.{number}@example.com", "secret": "marmalade",
                "displayName": ""})),
            "resets": (200, lambda client, number: request(self.host + "/auth/send-reset", {
                "email": "wren@example.com", "install": f"stranger{client}"})),
        }
        for flood, (clients, ask) in floods.items():
            with self.subTest(flood=flood):
                ending = time.monotonic() + 6

                def keep_asking(client):
                    for number in itertools.count():
                        if time.monotonic() > ending:
                            return
                        ask(client, number)

                asking = [threading.Thread(target=keep_asking, args=(client,)) for client in range(clients)]
                for each in asking:
                    each.start()
                time.sleep(2)
                seconds = {}
                for honest, path, body in [("guest", "/auth/guest", {}), ("password", "/auth/sign-in", owner)]:
                    started = time.monotonic()
                    status, text = request(self.host + path, body)
                    seconds[honest] = time.monotonic() - started
                    self.assertEqual(status, 200, text)
                owner["install"] = json.loads(text)["install"]
                for each in asking:
                    each.join()
                self.assertLess(max(seconds.values()), 1, seconds)

    def test_many_who_read_one_large_record_keep_nobody_waiting(self):
        stranger = self.guest_token()
        record = {"operationName": "UpdateUser",
                  "variables": {"payload": {"name": "g", "avatar": "", "raw": "a" * 15 * MEGABYTE}}}
        stored = request(self.host + "/users/graphql", record, stranger)
        self.assertEqual(stored[0], 200, stored[1][:300])
        owner = self.guest_token()
        reading = {"operationName": "CurrentUser", "variables": {}}
        stopping = threading.Event()

        def keep_reading():
            while not stopping.is_set():
                request(self.host + "/users/graphql", reading, stranger)

        asking = [threading.Thread(target=keep_reading) for _ in range(60)]
        for each in asking:
            each.start()
        time.sleep(3)
        # Each read takes some tenth of a second: the quick answers, and the owner's own record, had waited
        # behind all sixty of them, five seconds.
        self.assert_answered_soon(stopping, asking, [
            ("news", "/devices/news", NEWS, ""),
            ("guest", "/auth/guest", {}, ""),
            ("own record", "/users/graphql", reading, owner),
        ])

    def test_many_who_ask_anything_quick_beside_readers_of_a_large_record_keep_nobody_waiting(self):
        stopping = threading.Event()

        def keep_asking():
            while not stopping.is_set():
                request(self.host + "/nothing/here", {})

        asking = self.readers_of_a_large_record(stopping)
        asking += [threading.Thread(target=keep_asking) for _ in range(200)]
        for each in asking:
            each.start()
        time.sleep(4)
        # Each quick answer had had its turn between two reads of the record, a tenth of a second each: the news
        # and a new guest waited behind all two hundred of theirs, some twenty seconds.
        self.assert_answered_soon(stopping, asking, [
            ("news", "/devices/news", NEWS, ""),
            ("guest", "/auth/guest", {}, ""),
        ])

    def assert_answered_soon(self, stopping, asking, honest_requests):
        """Asks each honest request once while the strangers go on, then stops them: each is answered within
        a second and a half."""
        seconds = {}
        for honest, path, body, token in honest_requests:
            started = time.monotonic()
            status, text = request(self.host + path, body, token)
            seconds[honest] = time.monotonic() - started
            self.assertEqual(status, 200, text[:200])
        stopping.set()
        for each in asking:
            each.join()
        self.assertLess(max(seconds.values()), 1.5, seconds)

    def readers_through_many_tokens(self, stopping, path, reading, tokens_of, theirs):
        """Clients, not yet started, who keep reading through each token of each stranger until stopped, with
        how long each of their reads took."""
        def keep_reading(token):
            while not stopping.is_set():
                started = time.monotonic()
                request(self.host + path, reading, token)
                theirs.append(time.monotonic() - started)

        return [threading.Thread(target=keep_reading, args=(token,)) for tokens in tokens_of for token in tokens]

    def player_read_beside(self, asking, theirs, path, reading, token):
        """How long the player's own reads took while the others read, and how long one of theirs took."""
        stopping = asking[0]
        for each in asking[1]:
            each.start()
        time.sleep(4)
        seconds = []
        for _ in range(3):
            started = time.monotonic()
            status, text = request(self.host + path, reading, token)
            seconds.append(time.monotonic() - started)
            self.assertEqual(status, 200, text[:200])
            # Again a moment later, as the game reads the record when it signs in and then on the cloud screen.
            time.sleep(0.1)
        stopping.set()
        for each in asking[1]:
            each.join()
        return seconds, sorted(theirs)[len(theirs) // 2]

    def test_strangers_who_read_their_records_through_many_tokens_keep_no_player_waiting(self):
        reading = {"operationName": "CurrentUser", "variables": {}}
        player = self.guest_token()
        # Each token had been a lane of its own, each taking its turn before the player's: four guests with
        # sixteen tokens each held the player's own record as long as a read of theirs, a round of sixty-four.
        # And each guest answered longer ago than the player, who reads again a moment later, had had a turn
        # before the player's: twenty-four guests with a token each held it a round of theirs too. The player
        # waits for a read or two of theirs now. Judged against their own wait, so that a machine busy with
        # other work slows both alike.
        for guests, tokens, megabytes in [(4, 16, 8), (24, 1, 6)]:
            with self.subTest(guests=guests, tokens=tokens):
                tokens_of = []
                for _ in range(guests):
                    session = json.loads(request(self.host + "/auth/guest", {})[1])["session"]
                    theirs = [json.loads(request(self.host + "/auth/token", {}, session)[1])["idToken"]
                              for _ in range(tokens)]
                    request(self.host + "/users/graphql", {"operationName": "CreateUser", "variables": {
                        "payload": {"name": "g"}}}, theirs[0])
                    stored = request(self.host + "/users/graphql", {"operationName": "UpdateUser", "variables": {
                        "payload": {"name": "g", "avatar": "", "raw": "a" * megabytes * MEGABYTE}}}, theirs[0])
                    self.assertEqual(stored[0], 200, stored[1][:300])
                    tokens_of.append(theirs)
                stopping = threading.Event()
                waits = []
                asking = self.readers_through_many_tokens(stopping, "/users/graphql", reading, tokens_of, waits)
                seconds, typical = self.player_read_beside((stopping, asking), waits, "/users/graphql", reading,
                                                           player)
                self.assertLess(max(seconds), typical / 4, (seconds, typical))

    def test_strangers_who_read_a_saved_game_through_many_tokens_keep_no_player_waiting(self):
        def signed_in(key):
            return json.loads(request(self.host + "/games/sign-in", {"key": key * 64, "name": "P"})[1])["token"]

        reading = {"name": "bramble-den-save"}
        tokens = [signed_in("a") for _ in range(48)]
        stored = request(self.host + "/games/write", {"name": "bramble-den-save", "data": "a" * 15 * MEGABYTE,
                                                      "description": "d"}, tokens[0])
        self.assertEqual(stored[0], 200, stored[1][:300])
        player = signed_in("b")
        stopping = threading.Event()
        theirs = []
        asking = self.readers_through_many_tokens(stopping, "/games/read", reading, [tokens], theirs)
        seconds, typical = self.player_read_beside((stopping, asking), theirs, "/games/read", reading, player)
        # The saved games were read among the quick answers, each read of the stranger's a turn before the
        # player's; they wait in a lane of the stranger's one player now.
        self.assertLess(max(seconds), typical / 4, (seconds, typical))

    def test_strangers_who_keep_signing_in_to_accounts_of_their_own_turn_no_owner_away(self):
        strangers = 40

        def account(name):
            return {"providerId": "password", "email": f"{name}@example.com", "secret": "marmalade",
                    "displayName": "", "install": name}

        proofs = {}
        for name in ["wren"] + [f"stranger{number}" for number in range(strangers)]:
            status, text = request(self.host + "/auth/register", account(name))
            self.assertEqual(status, 200, text)
            proofs[name] = json.loads(text)["install"]
        stopping = threading.Event()
        answered = set()
        theirs = []

        def keep_signing_in(name):
            while not stopping.is_set():
                started = time.monotonic()
                request(self.host + "/auth/sign-in", account(name))
                if len(answered) == strangers:
                    theirs.append(time.monotonic() - started)
                answered.add(name)

        def keep_guessing():
            while not stopping.is_set():
                request(self.host + "/auth/sign-in", {**account("wren"), "secret": "guess", "install": "stranger"})

        asking = [threading.Thread(target=keep_signing_in, args=(f"stranger{number}",)) for number in range(strangers)]
        # Two more keep guessing the owner's password: each guess is refused at once, and had kept the owner's
        # account "answered a moment ago".
        asking += [threading.Thread(target=keep_guessing) for _ in range(2)]
        for each in asking:
            each.start()
        # Once every one of theirs has been answered, as they would be soon enough on a server of the owner's.
        waiting = time.monotonic() + 60
        while len(answered) < strangers and time.monotonic() < waiting:
            time.sleep(0.1)
        time.sleep(1)
        started = time.monotonic()
        status, text = request(self.host + "/auth/sign-in", {**account("wren"), "install": proofs["wren"]})
        seconds = time.monotonic() - started
        stopping.set()
        for each in asking:
            each.join()
        self.assertEqual(status, 200, text)
        # Each of theirs waits for one of each of the others', some forty hashes; the owner's own install, whose
        # account was not granted a moment ago as theirs all were, waits for one or two of theirs, where it had
        # waited for one of each. Judged against their own wait, so that a machine busy with other work slows both alike.
        typical = sorted(theirs)[len(theirs) // 2]
        self.assertLess(seconds, typical / 4, (seconds, typical))

    def test_strangers_who_guess_while_the_server_is_busy_turn_away_no_sign_in_of_the_owners_own_install(self):
        owner = {"providerId": "password", "email": "wren@example.com", "secret": "marmalade", "displayName": "",
                 "install": "wren's phone"}
        status, text = request(self.host + "/auth/register", owner)
        self.assertEqual(status, 200, text)
        owner["install"] = json.loads(text)["install"]
        stopping = threading.Event()

        def keep_asking(ask):
            for number in itertools.count():
                if stopping.is_set():
                    return
                ask(number)

        def guess(number):
            request(self.host + "/auth/sign-in", {**owner, "secret": f"guess{number}", "install": os.urandom(8).hex()})

        def create(number):
            request(self.host + "/auth/register", {**owner, "email": f"{os.urandom(8).hex()}@example.com",
                                                   "install": os.urandom(8).hex()})

        asking = [threading.Thread(target=keep_asking, args=(guess,)) for _ in range(40)]
        asking += [threading.Thread(target=keep_asking, args=(create,)) for _ in range(30)]
        for each in asking:
            each.start()
        time.sleep(3)
        # Each guess of theirs took a place in the lane of the owner's address, and while the server had other
        # work they kept it full: the owner's own install was answered 503 every time.
        answers = []
        for _ in range(4):
            status, text = request(self.host + "/auth/sign-in", owner)
            answers.append(status)
            if status == 200:
                owner["install"] = json.loads(text)["install"]
            time.sleep(0.5)
        stopping.set()
        for each in asking:
            each.join()
        self.assertEqual(answers, [200] * 4)

    def readers_of_a_large_record(self, stopping):
        """Clients, not yet started, who keep reading a guest's large record through many tokens of its own until
        stopped: each turn of theirs is a read of megabytes."""
        session = json.loads(request(self.host + "/auth/guest", {})[1])["session"]
        tokens = [json.loads(request(self.host + "/auth/token", {}, session)[1])["idToken"] for _ in range(12)]
        request(self.host + "/users/graphql", {"operationName": "CreateUser", "variables": {"payload": {"name": "g"}}},
                tokens[0])
        stored = request(self.host + "/users/graphql", {"operationName": "UpdateUser", "variables": {
            "payload": {"name": "g", "avatar": "", "raw": "a" * 15 * MEGABYTE}}}, tokens[0])
        self.assertEqual(stored[0], 200, stored[1][:300])

        def keep_reading(token):
            while not stopping.is_set():
                request(self.host + "/users/graphql", {"operationName": "CurrentUser", "variables": {}}, token)

        return [threading.Thread(target=keep_reading, args=(token,)) for token in tokens]

    def test_strangers_who_guess_from_made_up_installs_beside_readers_of_a_large_record_keep_no_proven_install_waiting(
            self):
        # Whom the strangers name: most the owner's address and some one that has no account, or a fresh made-up
        # address each time, never granted, which had gone before the owner's first sign-in every time.
        floods = {
            "the owner's address": lambda owner: owner if os.urandom(1)[0] % 7 else "nobody@example.com",
            "a fresh address each time": lambda owner: f"n{os.urandom(8).hex()}@example.org",
        }
        for number, (flood, address_of) in enumerate(floods.items()):
            with self.subTest(flood):
                players = {}
                for name in [f"wren{number}", f"robin{number}"]:
                    player = {"providerId": "password", "email": f"{name}@example.com", "secret": "marmalade",
                              "displayName": "", "install": f"{name}'s phone"}
                    status, text = request(self.host + "/auth/register", player)
                    self.assertEqual(status, 200, text)
                    players[name] = {**player, "install": json.loads(text)["install"]}
                # One has signed in before, the latest sign-in granted; the other signs in for the first time.
                status, text = request(self.host + "/auth/sign-in", players[f"robin{number}"])
                self.assertEqual(status, 200, text)
                players[f"robin{number}"]["install"] = json.loads(text)["install"]
                self.proven_installs_beside(players, f"wren{number}@example.com", address_of)

    def proven_installs_beside(self, players, owner, address_of):
        """Each player signs in from its own install while strangers sign in from made-up installs to the
        addresses that `address_of` names, beside readers of a large record."""
        stopping = threading.Event()
        guesses = []

        def keep_guessing():
            while not stopping.is_set():
                started = time.monotonic()
                request(self.host + "/auth/sign-in", {"providerId": "password", "email": address_of(owner),
                                                      "secret": "guess", "install": os.urandom(8).hex()})
                guesses.append(time.monotonic() - started)

        asking = self.readers_of_a_large_record(stopping)
        asking += [threading.Thread(target=keep_guessing) for _ in range(140)]
        for each in asking:
            each.start()
        time.sleep(6)
        seconds = []
        for name in [*players, next(iter(players))]:
            started = time.monotonic()
            status, text = request(self.host + "/auth/sign-in", players[name])
            seconds.append(time.monotonic() - started)
            self.assertEqual(status, 200, text)
            players[name]["install"] = json.loads(text)["install"]
        stopping.set()
        for each in asking:
            each.join()
        # Each made-up install, or each fresh address, had a turn before the owner's own install, each turn beside
        # a read of the record: the owner's install, and any other player's, waited as long as a guess, some
        # seconds. An install that its account knows waits for a turn or two now. Judged against the guessers' own
        # wait, so that a machine busy with other work slows both alike.
        typical = sorted(guesses)[len(guesses) // 2]
        self.assertLess(max(seconds), typical / 4, (seconds, typical))

    def test_strangers_who_sign_in_to_fresh_addresses_beside_readers_of_a_large_record_keep_no_game_services_player_waiting(
            self):
        def game_services_sign_in(key):
            """The three steps of the game's: its player, a code for it, and the sign-in that spends the code, whose
            seconds it gives."""
            status, text = request(self.host + "/games/sign-in", {"key": key * 64, "name": "P"})
            self.assertEqual(status, 200, text)
            status, text = request(self.host + "/games/auth-code", {}, json.loads(text)["token"])
            self.assertEqual(status, 200, text)
            started = time.monotonic()
            status, text = request(self.host + "/auth/sign-in", {"providerId": "google", "secret": json.loads(text)["code"],
                                                                 "email": "", "install": f"{key}'s phone"})
            self.assertEqual(status, 200, text)
            return time.monotonic() - started

        stopping = threading.Event()
        guesses = []

        def keep_guessing():
            while not stopping.is_set():
                started = time.monotonic()
                request(self.host + "/auth/sign-in", {"providerId": "password", "email": f"n{os.urandom(8).hex()}@example.org",
                                                      "secret": "guess", "install": os.urandom(8).hex()})
                guesses.append(time.monotonic() - started)

        asking = self.readers_of_a_large_record(stopping)
        asking += [threading.Thread(target=keep_guessing) for _ in range(140)]
        for each in asking:
            each.start()
        time.sleep(6)
        # The first game-services sign-in since the server started had waited behind every fresh address, some
        # seconds beside each read of the record: the sign-ins by code all waited in one lane, never granted.
        seconds = [game_services_sign_in(key) for key in "abc"]
        stopping.set()
        for each in asking:
            each.join()
        typical = sorted(guesses)[len(guesses) // 2]
        self.assertLess(max(seconds), typical / 4, (seconds, typical))

    def test_strangers_who_keep_registering_made_up_testers_turn_no_tester_away(self):
        floods = {
            "fresh addresses": lambda client, number: f"s{client}.{number}@example.com",
            # The tester's address is all that they need: it had filled the address's one lane, and every
            # registration of the tester's own device was answered 503.
            "the tester's address": lambda client, number: "wren@example.com",
        }
        for flood, address in floods.items():
            with self.subTest(flood=flood):
                ending = time.monotonic() + 6

                def keep_registering(client):
                    for number in itertools.count():
                        if time.monotonic() > ending:
                            return
                        self.answer_of("/devices", {**registration(f"s{client}.{number}"),
                                                    "mailAddress": address(client, number)}, f"k{client}.{number}")

                asking = [threading.Thread(target=keep_registering, args=(client,)) for client in range(20)]
                for each in asking:
                    each.start()
                time.sleep(2)
                # Each address, and within it each install, waits in a lane of its own, so the tester's waits for
                # a few of theirs at most, twice over.
                seconds = []
                for attempt in range(2):
                    started = time.monotonic()
                    status, answer = self.cheats("/devices", registration(f"tester{attempt}"),
                                                 proof_of(f"tester{attempt}"))
                    seconds.append(time.monotonic() - started)
                    self.assertEqual((status, answer["success"]), (200, 1), answer)
                for each in asking:
                    each.join()
                self.assertLess(max(seconds), 2, seconds)

    def test_made_up_testers_under_a_testers_address_beside_readers_of_a_large_record_keep_no_verified_install_waiting(
            self):
        status, answer = self.cheats("/devices", registration("wren's device"), proof_of("wren's device"))
        self.assertEqual(answer["success"], 1, answer)
        digest = hashlib.sha256("wren's device".encode()).hexdigest()
        letter = self.folder / f"server/outbox/tester-{digest[:12]}.txt"
        verifying = {"deviceUniqueIdentifier": "wren's device", "bundleName": "x", "key": letter.read_text().split()[-1]}
        self.assertEqual(self.cheats("/verifyDevice", verifying, answer["proof"])[1]["success"], 1)
        verified = answer["proof"]
        stopping = threading.Event()
        theirs = []

        def keep_registering():
            while not stopping.is_set():
                started = time.monotonic()
                self.answer_of("/devices", registration(os.urandom(8).hex()), os.urandom(8).hex())
                theirs.append(time.monotonic() - started)

        asking = self.readers_of_a_large_record(stopping)
        asking += [threading.Thread(target=keep_registering) for _ in range(100)]
        for each in asking:
            each.start()
        time.sleep(6)
        # The tester's own device asks for a new key: each made-up device had had a turn before it, each beside a
        # read of the record. It asks again with the proof that answer gave, as when the tester types the code
        # again: that one had been a stranger's, 20 s behind theirs.
        seconds = []
        proof = verified
        for _ in range(3):
            started = time.monotonic()
            status, answer = self.cheats("/devices", registration("wren's device"), proof)
            seconds.append(time.monotonic() - started)
            self.assertEqual((status, answer["success"]), (200, 1), answer)
            proof = answer["proof"]
        stopping.set()
        for each in asking:
            each.join()
        typical = sorted(theirs)[len(theirs) // 2]
        self.assertLess(max(seconds), typical / 4, (seconds, typical))

    def test_slow_and_idle_clients_keep_nobody_waiting(self):
        idle = [self.connect() for _ in range(25)]
        slow = [self.connect() for _ in range(25)]
        for each in slow:
            each.sendall(head("/auth/guest")[:30])

        def honest_guest_sign_in():
            started = time.monotonic()
            status = request(self.host + "/auth/guest", b"{}")[0]
            return status, time.monotonic() - started

        for each in slow:
            each.sendall(b"X")
        status, seconds = honest_guest_sign_in()
        self.assertEqual(status, 200)
        self.assertLess(seconds, 2)
        # More of them than the server keeps open at once: those that took longest make way.
        crowd = [self.connect() for _ in range(300)]
        status, seconds = honest_guest_sign_in()
        self.assertEqual((status, seconds < 2), (200, True))

        # However slowly it comes, a request gets its whole time and no more.
        dripping = self.connect()
        dripping.sendall(head("/auth/guest")[:20])
        started = time.monotonic()
        answer = b""
        while not answer and time.monotonic() - started < 20:
            if select.select([dripping], [], [], 1)[0]:
                answer = dripping.recv(4096)
            else:
                dripping.sendall(b"X")
        self.assertTrue(answer.startswith(b"HTTP/1.1 408"), answer)
        self.assertLess(time.monotonic() - started, 15)
        self.assertEqual(len(idle + slow + crowd), 350)


unittest.main(argv=sys.argv[:1] + sys.argv[3:])

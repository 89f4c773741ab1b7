#!/usr/bin/python3
"""What the game takes from its services, and what it and the server leave where others on the machine can read.

Takes the driver, the server and, optionally, the names of some tests. Everything stays on loopback.
"""

import json
import os
import stat
import subprocess
import sys
import unittest

from loopback import ServerTest, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
LOADED = "include steps/loaded.play"
HOME = "include steps/home.play"
CODES = ["include devtools/steps/codes.play", "tap Codes_Popup/Code"]
# The simulated device's.
DEVICE_NAME = "Test device"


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

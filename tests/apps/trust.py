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
import urllib.parse

from loopback import ServerTest, request

DRIVER, SERVER = sys.argv[1:3]
ServerTest.driver, ServerTest.server_program = DRIVER, SERVER
LOADED = "include steps/loaded.play"
HOME = "include steps/home.play"
CODES = ["include devtools/steps/codes.play", "tap Codes_Popup/Code"]
# A reply that a rewards host of anyone's could give.
BIRTHDAY = json.dumps({"success": 1, "game": "Trovelle", "reply": "Happy birthday!",
                       "bundles": [{"reward_type": "AGEGATE", "quantity": 65},
                                   {"reward_type": "COINS", "quantity": 5}]})
COINS = "Inventory_Currency:Inventory_Currency_soft_currency01"
# The simulated device's.
DEVICE, DEVICE_NAME = "00000000000000000000000000000001", "Test device"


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
        def claim(install, *start):
            heard = []
            host = self.misbehaving_host(lambda path: (200, BIRTHDAY) if path == "/api/claimV2/" else None, heard)
            shown = self.play(install, *start, f"set var {COINS} 0", *CODES, "type birthday", "tap Redeem",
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

        adult, form, _ = claim("adult", HOME)
        self.assertLess(adult, 65)
        self.assertEqual(form["uuid"], [DEVICE])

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

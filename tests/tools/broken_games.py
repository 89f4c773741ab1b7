#!/usr/bin/python3
"""The long runs of tools/ catch a game that is broken on purpose, in each way that they claim to catch.

Takes the driver, the unit tests and, optionally, the names of some tests. The driver breaks the game when
TROVELLE_SABOTAGE names a fault (src/apps/driver/Sabotage.hpp); that the same runs pass on the whole game is shown
by the tests tools/soak/*, tools/kills, apps/damaged_saves and OutsideText.* (the unit tests that tools/fuzz runs,
which call the readers of outside text through the same faults).
"""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
DRIVER, TESTS = sys.argv[1:3]
# Enough for each broken run to show its fault, and for a hang to be told from a slow machine.
HANG_SECONDS = 20
PATIENCE_SECONDS = 600


class BrokenGame(unittest.TestCase):
    def fails(self, sabotage, command, *expected, environment=None):
        """Runs the tool on the broken game; it must fail, and say each of the expected things."""
        environment = os.environ | {"TROVELLE_SABOTAGE": sabotage, "TROVELLE_FUZZ_TESTS": TESTS} | (environment or {})
        run = subprocess.run([ROOT / "tools" / command[0], *command[1:]], cwd=ROOT, env=environment, text=True,
                             errors="replace", capture_output=True, timeout=PATIENCE_SECONDS)
        report = run.stdout + run.stderr
        self.assertNotEqual(run.returncode, 0, report)
        for line in expected:
            self.assertIn(line, report)
        return report

    # The kills.

    def test_kills_fail_on_a_crash_in_play(self):
        report = self.fails("crash", ["kills", "4", "--seed", "3", "--driver", DRIVER],
                            "the game died in play (status -11)")
        # The failure names the kill, the driver's seed for that life, and the run that leads up to it again.
        self.assertRegex(report, r"kill (\d), driver seed 300\1 \(tools/kills \1 --seed 3 plays it again\): FAILED")

    def test_kills_fail_on_a_quit_in_play(self):
        self.fails("vanish", ["kills", "4", "--seed", "3", "--driver", DRIVER],
                   "the game quit in play, and no one had asked it to")

    def test_kills_fail_on_values_put_back_at_a_start(self):
        self.fails("forget", ["kills", "4", "--driver", DRIVER],
                   "Inventory_Currency:Inventory_Currency_soft_currency01 went from", "to '0'")

    def test_kills_fail_on_values_raised_at_a_start(self):
        # A start that gives a level pays its reward; one that hands out coins of itself is as wrong as a loss.
        self.fails("bonus", ["kills", "4", "--driver", DRIVER],
                   "Inventory_Currency:Inventory_Currency_soft_currency01 went from", "at its start, ")

    def test_kills_fail_on_records_that_a_start_renews_against_their_rules(self):
        for sabotage, expected in [("favours", "Tasks:Tracked: a favour lost"),
                                   ("stock", "Store:FurnitureStores: the furniture unlocked lost"),
                                   ("badges", "Tutorial:SeenFeatures: the badge")]:
            with self.subTest(sabotage):
                # A start renews these only once the lives have reached them: ten lives of this seed take a
                # favour on, unlock furniture and open the store, where four had done none of it since the
                # avatar's usual place at home moved and the random taps fell elsewhere.
                self.fails(sabotage, ["kills", "10", "--seed", "6", "--driver", DRIVER], expected)

    def test_kills_fail_on_a_game_that_saves_nothing_in_play(self):
        self.fails("unsaved", ["kills", "4", "--driver", DRIVER], "when it died, ")

    def test_kills_fail_on_a_game_that_saves_only_in_the_background(self):
        self.fails("background", ["kills", "6", "--driver", DRIVER], "when it died in play, ")

    def test_kills_fail_on_a_game_that_says_it_wrote_what_is_not_on_the_disk(self):
        # Only commits that follow fast on each other show it: what is held for a while reaches the disk.
        self.fails("lag", ["kills", "6", "--driver", DRIVER], "when it died, of what it had written, ")

    def test_kills_fail_on_a_commit_that_reaches_the_disk_in_part(self):
        self.fails("torn", ["kills", "2", "--driver", DRIVER], "the commit under way reached the disk in part: ")

    def test_kills_fail_on_a_hang(self):
        self.fails("hang", ["kills", "1", "--driver", DRIVER, "--timeout", str(HANG_SECONDS)],
                   f"did not end within {HANG_SECONDS} s")

    # Random play.

    def test_soak_fails_on_touches_ignored_after_a_while(self):
        self.fails("numb", ["soak", "1", "1", "2", "--driver", DRIVER], "FAILED", "until visible Settings_Popup")

    def test_soak_fails_on_touches_ignored_below_the_top_of_the_screen(self):
        self.fails("numbworld", ["soak", "1", "1", "2", "--driver", DRIVER], "FAILED", "until visible MapUIPopup")

    def test_soak_fails_on_any_button_of_the_bottom_row_that_does_nothing(self):
        for button, screen in [("Map", "MapUIPopup"), ("Album", "CompactAlbum"), ("Gacha", "GachaShopPopup"),
                               ("Inventory", "Inventory_popup"), ("Dress", "Dressing_Popup"),
                               ("Store", "Store_popup"), ("Decorate", "PopUp_Decoration_v2")]:
            with self.subTest(button):
                self.fails(f"numb:{button}", ["soak", "1", "1", "2", "--driver", DRIVER], "FAILED",
                           f"until visible {screen}")

    def test_soak_fails_on_a_quit_in_the_way_back(self):
        self.fails("stuck", ["soak", "1", "1", "2", "--driver", DRIVER], "the game quit on the way back")

    def test_soak_fails_on_a_crash_in_play(self):
        self.fails("crash", ["soak", "1", "1", "2", "--driver", DRIVER], "status -11")

    def test_soak_fails_on_a_quit_in_play(self):
        self.fails("vanish", ["soak", "1", "1", "2", "--driver", DRIVER], "the game quit in play, and no one had asked it to")

    def test_soak_fails_on_a_hang(self):
        self.fails("hang", ["soak", "1", "1", "1", "--driver", DRIVER, "--timeout", str(HANG_SECONDS)],
                   f"did not end within {HANG_SECONDS} s")

    # Damaged saves.

    def test_damaged_saves_fail_on_a_record_not_set_aside(self):
        self.fails("careless", ["damage-saves", "--short", "--driver", DRIVER, "tests/play/house/decorating.play"],
                   "no copy of", "is kept")

    def test_damaged_saves_fail_on_a_record_dropped_without_a_word(self):
        self.fails("quiet", ["damage-saves", "--short", "--driver", DRIVER, "tests/play/house/decorating.play"],
                   "after the start, unmarked")

    def test_damaged_saves_fail_on_a_damaged_list_that_takes_other_records_with_it(self):
        self.fails("wipe", ["damage-saves", "--short", "--driver", DRIVER, "tests/play/house/decorating.play"],
                   "the list cut short: FAILED", "RateManager_DontShow went from 1 to None")

    def test_damaged_saves_fail_on_a_hang(self):
        self.fails("hang", ["damage-saves", "--short", "--driver", DRIVER, "--timeout", str(HANG_SECONDS),
                            "tests/play/house/decorating.play"], f"did not end within {HANG_SECONDS} s")

    # The readers of outside text.

    def test_fuzz_fails_on_readers_that_take_a_text_and_apply_nothing(self):
        self.fails("hollow", ["fuzz", "50"], "a save list was taken, but its values are not in play",
                   "a stored save list was read without a word, but not whole",
                   "a cloud payload was taken, but its CloudData was not read",
                   "a reward reply was taken, but not read", "a cheat was neither counted nor refused with a message",
                   "a service's failing reply was taken", "the sound macro does not play")

    def test_fuzz_fails_on_readers_that_refuse_without_a_word(self):
        self.fails("mute", ["fuzz", "50"], "a save list was refused without a word",
                   "a stored save list was read without a word, but not whole",
                   "a reward reply was refused without a word",
                   "a cheat was neither counted nor refused with a message", "a macro was refused without a word")

    def test_fuzz_fails_on_a_refused_text_applied_in_part(self):
        report = self.fails("partial", ["fuzz", "50"], "a refused save list was played with",
                            "a refused cheat was applied in part")
        self.assertIn("[  FAILED  ] OutsideText.ADamagedCloudPayloadIsRefusedWithAMessageOrTaken", report)

    def test_fuzz_fails_on_a_macro_that_plays_on_when_it_is_stopped(self):
        self.fails("endless", ["fuzz", "50"], "a macro plays on after it was stopped")

    def test_fuzz_fails_on_a_reader_that_hangs(self):
        self.fails("hang", ["fuzz", "50"], f"did not finish within {HANG_SECONDS} s",
                   environment={"TROVELLE_FUZZ_SECONDS": str(HANG_SECONDS)})

    # The same, when the unit tests themselves hang.

    def test_fuzz_fails_on_a_hang(self):
        with tempfile.NamedTemporaryFile("w", suffix=".sh", delete=False) as hanging:
            hanging.write("#!/bin/sh\nexec sleep 1000\n")
        os.chmod(hanging.name, 0o755)
        try:
            environment = os.environ | {"TROVELLE_FUZZ_TESTS": hanging.name, "TROVELLE_FUZZ_SECONDS": "3"}
            run = subprocess.run([ROOT / "tools/fuzz", "10"], cwd=ROOT, env=environment, text=True,
                                 capture_output=True, timeout=PATIENCE_SECONDS)
        finally:
            os.unlink(hanging.name)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("did not finish within 3 s", run.stdout)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])

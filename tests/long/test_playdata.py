"""What the endurance runs take for a loss of the player's: test_playdata.py DRIVER. They tell one by the kind of each
key of the driver's state, so every key must be of exactly one kind: a new key of the running game that is of none would
count as the player's own, and fail them for a loss that is none."""

import subprocess
import sys
import tempfile
import unittest

from playdata import KINDS, START, losses, states

PROGRAM = sys.argv.pop(1)
# The home screen under its first window, a turn of the endless game, and a stage's window.
EVERY_SCREEN = "wait 6\nstate all\nplay 1\nstate all\nhome\nstage 1\nwait 2\nstate all\n"


class KindsTest(unittest.TestCase):
    def test_every_key_of_the_state_is_of_exactly_one_kind(self):
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([PROGRAM, "--data-dir", folder, "--no-draw", "--seed", "1", "--now", str(START), "-"],
                                  input=EVERY_SCREEN, capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr[-600:])
        printed = states(done.stdout)
        self.assertEqual([state["screen"] for state in printed], ["home", "game", "home"])
        keys = set().union(*printed)

        unsorted = sorted(key for key in keys if not any(key in kind for kind in KINDS.values()))
        twice = {key: [name for name, kind in KINDS.items() if key in kind] for key in keys}
        twice = {key: names for key, names in sorted(twice.items()) if len(names) > 1}
        gone = sorted(set().union(*KINDS.values()) - keys)
        self.assertEqual(unsorted, [], "keys of the state in none of the kinds of tests/long/playdata.py")
        self.assertEqual(twice, {}, "keys of the state in more than one kind of tests/long/playdata.py")
        self.assertEqual(gone, [], "keys of tests/long/playdata.py that the state no longer has")

    def test_a_loss_is_what_fell_or_changed_and_was_not_allowed(self):
        cases = [
            # before, after, allowed, lost
            ({"stored_gold": 90}, {"stored_gold": 120}, set(), {}),
            ({"stored_gold": 90}, {"stored_gold": 60}, set(), {"stored_gold": (90, 60)}),
            ({"stored_gold": 90}, {"stored_gold": 60}, {"stored_gold"}, {}),
            ({"no_ads": False}, {"no_ads": True}, set(), {}),
            ({"no_ads": True}, {"no_ads": False}, set(), {"no_ads": (True, False)}),
            ({"role": 3}, {}, set(), {"role": (3, None)}),
            ({"frame": 900}, {"frame": 10}, set(), {}),
            # A counter of today's tasks that rose, as a new game counts one more game started.
            ({"task_record": [1, 5, 7]}, {"task_record": [1, 6, 7]}, set(), {}),
            ({"task_record": [1, 5, 7]}, {"task_record": [2, 4, 9]}, set(), {"task_record": ([1, 5, 7], [2, 4, 9])}),
            ({"task_record": [1, 5, 7]}, {"task_record": [1, 5]}, set(), {"task_record": ([1, 5, 7], [1, 5])}),
            ({"windows": ["GamePauseUI"]}, {"windows": ["ShopUI"]}, set(), {"windows": (["GamePauseUI"], ["ShopUI"])}),
        ]
        for before, after, allowed, lost in cases:
            with self.subTest(before=before, after=after, allowed=allowed):
                self.assertEqual(losses(before, after, allowed), lost)


if __name__ == "__main__":
    unittest.main()

"""The real program in a real window, played with a real pointer: test_program.py PROGRAM, under an X server."""

import itertools
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1))
PATIENCE = 240  # seconds; an instrumented build on a busy machine draws a few frames in one
DESIGN_WIDTH, DESIGN_HEIGHT = 640, 1136

# In design pixels, y up.
WAY_TO_THE_FIRST_SHOT = [(556, 894), (320, 230), (450, 440)]  # close the sign-in, play, take the free aim line
HAND_HEIGHT = 121


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=PATIENCE).stdout.strip()


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def launch(self):
        self.size = (DESIGN_WIDTH, DESIGN_HEIGHT)
        self.process = subprocess.Popen(
            [PROGRAM, "--data-dir", self.data, "--size", "%dx%d" % self.size],
            env={**os.environ, "SDL_AUDIODRIVER": "no-such-card"},
        )
        self.addCleanup(self.process.wait)
        self.addCleanup(self.process.kill)
        # The game writes its files once its window is set up. A resize before then may be undone.
        self.wait_for("the start", (self.data / "userdata").exists)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid)

    def resize(self, width, height):
        self.size = (width, height)
        xdotool("windowsize", "--sync", self.window, width, height, "windowmove", self.window, 0, 0)

    def click(self, x, y):
        width, height = self.size
        scale = min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
        left = width / 2 + (x - DESIGN_WIDTH / 2) * scale
        top = height / 2 - (y - DESIGN_HEIGHT / 2) * scale
        xdotool("mousemove", "--window", self.window, round(left), round(top), "click", 1)

    def wait_for(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.process.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            meanwhile()
            time.sleep(0.05)

    def saved_hand_and_layer(self):
        return struct.unpack_from("<fi", (self.data / "li.dat").read_bytes(), 5)

    def test_a_game_killed_in_its_first_volley_goes_on(self):
        shot = self.data / "sh.dat"
        self.launch()
        self.resize(700, 568)
        buttons = itertools.cycle(WAY_TO_THE_FIRST_SHOT)
        self.wait_for("the first volley", shot.exists, lambda: self.click(*next(buttons)))
        self.process.kill()
        self.process.wait()

        # The shot left towards one of the points clicked, although the window had been resized.
        hand, layer = self.saved_hand_and_layer()
        across, up = struct.unpack_from("<ff", shot.read_bytes(), 1)
        misses = [
            abs(math.atan2(y - HAND_HEIGHT, x - hand) - math.atan2(up, across))
            for x, y in WAY_TO_THE_FIRST_SHOT
        ]
        self.assertLess(math.degrees(min(misses)), 2)

        self.launch()
        # A click below the field closes the page that a start may show, and shoots nothing.
        self.wait_for("the end of the resumed turn", lambda: not shot.exists(), lambda: self.click(320, 20))
        self.process.terminate()
        self.assertEqual(self.process.wait(PATIENCE), 0)
        self.assertEqual(self.saved_hand_and_layer()[1], layer + 1)

    def test_what_stops_a_start_is_said_in_one_line(self):
        (self.folder / "file").touch()
        lone_program = shutil.copy(PROGRAM, self.folder)
        data = ["--data-dir", self.data]
        cases = [
            ("display", [PROGRAM, *data], {"DISPLAY": "", "WAYLAND_DISPLAY": ""}),
            ("OpenGL", [PROGRAM, *data], {"SDL_VIDEODRIVER": "dummy"}),
            ("assets", [lone_program, *data], {}),
            ("data folder", [PROGRAM, "--data-dir", self.folder / "file" / "data"], {}),
            ("--fly", [PROGRAM, *data, "--fly"], {}),
            ("size", [PROGRAM, *data, "--size", "large"], {}),
            ("language", [PROGRAM, *data, "--language", "../ar"], {}),
        ]
        for word, command, environment in cases:
            with self.subTest(word):
                run = subprocess.run(
                    command, env={**os.environ, **environment}, capture_output=True, text=True, timeout=PATIENCE
                )
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertRegex(run.stderr, rf"\Apumletopia: .*{word}.*\n\Z")


if __name__ == "__main__":
    unittest.main()

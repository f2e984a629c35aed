"""What the endurance runs share: the driver, and a profile that has a bit of everything."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
START = 1750000000

# Every key of the driver's state is of exactly one of these kinds; a test of the ordinary suite holds the driver to it.
# How the program runs, not what the player has; the language is the device's.
RUNNING = {"frame", "nodes", "listeners", "textures", "draw_calls", "card", "language"}
# What the running game holds, and so the saved game.
GAME = {"screen", "windows", "window", "aiming", "layer", "balls", "balls_to_shoot", "aim_line", "gold",
        "save_bytes", "shot_bytes", "home_page_type", "stage", "playing_role", "playing_ball", "in_flight", "hand_x",
        "best_combo", "perfect_clears"}
# What the store gives back at every start.
OWNED = {"no_ads", "thunder_ball", "forever_line"}
# The player's own, which lies in the stored settings.
PLAYER = {"stored_gold", "role", "ball", "best_layer", "best_stage", "energy", "gems", "helmets", "hammers", "eyes",
          "thunders", "waters", "task_record"}
KINDS = {"RUNNING": RUNNING, "GAME": GAME, "OWNED": OWNED, "PLAYER": PLAYER}


class Driver:
    def __init__(self, build):
        self.program = os.path.join(build, "bin", "pumletopia-drive")

    def run(self, folder, script, now, timeout=120, seed=1):
        """Plays `script` on `folder`; gives the exit code, the states printed and what was logged."""
        done = subprocess.run([self.program, "--data-dir", folder, "--no-draw", "--seed", str(seed), "--now",
                               str(now), "-"], input=script, capture_output=True, text=True, timeout=timeout)
        return done.returncode, states(done.stdout), done.stderr

    def start(self, folder, now, then=""):
        """Starts the game on `folder` and lets it settle: the state then, or a reason why it would not start. `then`
        is more of the script, which must hold too."""
        code, printed, log = self.run(folder, "wait 6\nstate all\n" + then, now)
        if code != 0 or not printed:
            return None, f"exit {code}: {log.strip()[-600:]}"
        return printed[0], log


def states(output):
    found = []
    for line in output.splitlines():
        if line.startswith("{"):
            found.append(json.loads(line))
    return found


def played_profile(driver, folder, script):
    """Plays one of the profile scripts here on `folder`; gives the last state printed."""
    with open(os.path.join(HERE, script)) as file:
        code, printed, log = driver.run(folder, file.read(), START)
    if code != 0:
        sys.exit(f"{script} could not be played: {log}")
    return printed[-1]


def rich_profile(driver, folder):
    """Gold, a product owned for good, a role bought and chosen, and a game in progress."""
    return played_profile(driver, folder, "rich_profile.drive")


def key_of_user_file(name):
    """The key that a file of the key store holds: its name through the reverse of the name table."""
    with open(os.path.join(HERE, "..", "..", "assets", "substitutions.json")) as file:
        table = json.load(file)["name"]
    domain = [chr(code) for code in range(ord("0"), ord("z") + 1)]
    reverse = {chr(to) if isinstance(to, int) else to: plain for plain, to in zip(domain, table)}
    return "".join(reverse.get(c, c) for c in name)


def scratch(prefix):
    folder = tempfile.mkdtemp(prefix=prefix)
    return folder, lambda: shutil.rmtree(folder, ignore_errors=True)


def differences(before, after, ignored=RUNNING):
    return {key: (before.get(key), after.get(key)) for key in before.keys() | after.keys()
            if key not in ignored and before.get(key) != after.get(key)}


def losses(before, after, allowed=frozenset()):
    """What the player had before and not after, but for the keys allowed: a number that fell, a yes that became a
    no, or another choice. More of anything is not a loss."""
    return {key: (was, now) for key, (was, now) in differences(before, after, RUNNING | allowed).items()
            if not gained(was, now)}


def gained(was, now):
    """Whether `now` has all that `was` had, and more: a number that rose, a no that became a yes, or a list of as
    many counters of which none fell."""
    if isinstance(was, list) and isinstance(now, list):
        return len(was) == len(now) and all(a == b or gained(a, b) for a, b in zip(was, now))
    if isinstance(was, bool) or isinstance(now, bool):
        return was is False and now is True
    return isinstance(was, (int, float)) and isinstance(now, (int, float)) and now > was

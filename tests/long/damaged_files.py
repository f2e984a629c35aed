"""Each file of a played profile in turn cut, emptied, garbled or missing: the game starts, and loses at most what
that file held."""

import os
import shutil
import sys
import tempfile

from playdata import GAME, OWNED, PLAYER, START, Driver, key_of_user_file, losses, played_profile, scratch


def cut(data):
    return data[: len(data) // 2]


def garble(data):
    # A run in the middle, so that a header that is read first still looks right.
    start, end = len(data) // 3, max(len(data) // 3 + 1, 2 * len(data) // 3)
    return data[:start] + bytes((b ^ 0x5A) for b in data[start:end]) + data[end:]


DAMAGES = {"cut": cut, "emptied": lambda data: b"", "garbled": garble, "missing": None}


def held_by(name):
    """The keys of the driver's state that may be lost with this file."""
    if name in ("li.dat", "st.dat", "sh.dat"):
        return GAME
    if name.startswith("settings.db"):
        # All of the player's own, and what of the running game comes from the stored settings. The balls of a game
        # follow its role, and so does the role it is played with.
        return PLAYER | {"gold", "aim_line", "home_page_type", "balls", "balls_to_shoot", "playing_role"}
    if name == "host/owned.txt":
        return OWNED
    if name.startswith("userdata/") and key_of_user_file(name[len("userdata/"):]) in GAME_KEYS:
        return GAME
    return set()


# The key store's part of a saved game: the mode, the item bar, the background, a stage's volley in flight.
GAME_KEYS = {"MODE", "EXT_SAVE", "BG_INDEX", "STAGE_DIRE"}
PROFILES = ["rich_profile.drive", "stage_profile.drive"]

# Past the start, a turn must play too.
THEN = "play 2\n"


def main(build):
    driver = Driver(build)
    faults, tried = [], 0
    for script in PROFILES:
        profile, remove_profile = scratch("damaged-profile-")
        played_profile(driver, profile, script)
        files = sorted(os.path.relpath(os.path.join(folder, name), profile)
                       for folder, _, names in os.walk(profile) for name in names)
        baseline, log = _start_copy(driver, profile)
        if baseline is None:
            sys.exit(f"the undamaged {script} does not start: {log}")
        for name in files:
            for damage, change in DAMAGES.items():
                tried += 1
                fault = _try(driver, profile, name, change, baseline)
                if fault:
                    faults.append(f"{script}, {name} {damage}: {fault}")
                print(f"{script}, {name} {damage}: {fault or 'ok'}", flush=True)
        remove_profile()
    for fault in faults:
        print(fault)
    print(f"{tried - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


def _try(driver, profile, name, change, baseline):
    """Damages one file of a copy of the profile, and starts the game on it: what went wrong, or None."""
    folder = _copy(profile)
    path = os.path.join(folder, name)
    if change is None:
        os.remove(path)
    else:
        with open(path, "rb") as file:
            data = file.read()
        with open(path, "wb") as file:
            file.write(change(data))
    state, log = driver.start(folder, START + 600, THEN)
    shutil.rmtree(folder, ignore_errors=True)
    if state is None:
        return f"the game does not start: {log}"
    lost = losses(baseline, state, held_by(name))
    return f"lost {lost}" if lost else None


def _start_copy(driver, profile):
    """Starts the game on a copy, so that each try finds the profile as it was."""
    folder = _copy(profile)
    started = driver.start(folder, START + 600, THEN)
    shutil.rmtree(folder, ignore_errors=True)
    return started


def _copy(profile):
    folder = tempfile.mkdtemp(prefix="damaged-")
    shutil.copytree(profile, folder, dirs_exist_ok=True)
    return folder


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

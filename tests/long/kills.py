"""Killed with SIGKILL at random moments of play, the game always starts again, in the last saved turn, with the
committed gold, the bought role and the product owned for good intact."""

import os
import random
import signal
import struct
import subprocess
import sys
import time

from playdata import START, Driver, rich_profile, scratch, states

KILLS = int(os.environ.get("KILLS", 200))
TURNS_A_LIFE = 400
SAVE_VERSION = 24


def saved_layer(folder):
    """The layer of the endless game on the disk, or None."""
    try:
        with open(os.path.join(folder, "li.dat"), "rb") as file:
            data = file.read()
    except FileNotFoundError:
        return None
    if len(data) < 129 or data[0] != SAVE_VERSION:
        return None
    return struct.unpack_from("<i", data, 1 + 8)[0]


def life(driver, folder, now, kill_after):
    """Starts the game, lets the bot play, and kills it after `kill_after` seconds. Gives the states printed."""
    script = folder + ".drive"
    with open(script, "w") as file:
        file.write("wait 6\nstate all\n" + "play 1\nstate all\n" * TURNS_A_LIFE)
    game = subprocess.Popen([driver.program, "--data-dir", folder, "--no-draw", "--seed", str(now), "--now",
                             str(now), script], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    time.sleep(kill_after)
    game.send_signal(signal.SIGKILL)
    output, log = game.communicate()
    return states(output), game.returncode, log


def volley_in_flight(folder):
    return os.path.exists(os.path.join(folder, "sh.dat"))


def check_start(start, before, layer_at_kill, in_flight):
    """What the first state after a kill must show, against the last state printed before it. A volley that was in
    flight is fired again, and may have ended by then."""
    faults = []
    layers = {layer_at_kill, layer_at_kill + 1} if in_flight and layer_at_kill is not None else {layer_at_kill}
    if layer_at_kill is not None and start["home_page_type"] == 0 and start["screen"] != "game":
        faults.append(f"a saved game at layer {layer_at_kill} was not resumed")
    if start["screen"] == "game" and layer_at_kill is not None and start["layer"] not in layers:
        faults.append(f"resumed at layer {start['layer']}, saved at {layer_at_kill}")
    if before is not None:
        for key in ("stored_gold", "best_layer"):
            if start[key] < before[key]:
                faults.append(f"{key} fell from {before[key]} to {start[key]}")
        for key in ("role", "no_ads"):
            if start[key] != before[key]:
                faults.append(f"{key} was {before[key]}, is {start[key]}")
    return faults


def main(build):
    driver = Driver(build)
    random.seed(int(os.environ.get("SEED", 13)))
    folder, remove = scratch("kills-")
    before = rich_profile(driver, folder)
    faults, checked = [], 0
    for kill in range(KILLS):
        layer_at_kill, in_flight = saved_layer(folder), volley_in_flight(folder)
        printed, code, log = life(driver, folder, START + 600 * (kill + 1), random.uniform(0.2, 3.0))
        if code != -signal.SIGKILL:
            faults.append(f"life {kill}: ended by itself with {code}: {log.strip()[-400:]}")
        if printed:
            checked += 1
            for fault in check_start(printed[0], before, layer_at_kill, in_flight):
                faults.append(f"life {kill}: {fault}")
            before = printed[-1]
        print(f"life {kill}: {len(printed)} states, layer {before['layer']}, gold {before['stored_gold']}",
              flush=True)
    last, log = driver.start(folder, START + 600 * (KILLS + 1))
    if last is None:
        faults.append(f"last start: it failed: {log}")
    drafts = [name for _, _, names in os.walk(folder) for name in names if ".draft" in name]
    if drafts:
        faults.append(f"last start: drafts are left: {drafts}")
    remove()
    os.remove(folder + ".drive")
    for fault in faults:
        print(fault)
    print(f"{checked} starts checked after {KILLS} kills")
    # Each kill is a case, and so is the last start.
    failed = len({fault.split(":")[0] for fault in faults})
    print(f"{KILLS + 1 - failed} passed, {failed} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

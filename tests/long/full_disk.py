"""With the data folder on a full disk, or turned read-only while the game runs, the old files stay readable, each
failed write is logged as a warning, and play goes on; once there is room again, the game saves again. Needs root, for a
small tmpfs."""

import json
import os
import shutil
import subprocess
import sys

from playdata import GAME, START, Driver, losses, rich_profile, scratch, states

ROOM = 1024 * 1024
PLAY_ON = "wait 6\nstate all\nplay 5\nstate all\nhome\nwait 2\nstate all\n"


def warnings(log):
    return [line for line in log.splitlines() if "cannot" in line]


def fill(folder):
    """Takes up every byte that is left."""
    filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    os.close(filler)


def main(build):
    driver = Driver(build)
    profile, remove_profile = scratch("full-disk-profile-")
    rich_profile(driver, profile)
    baseline, log = driver.start(profile, START + 600)
    if baseline is None:
        sys.exit(f"the profile does not start: {log}")

    disk = profile + "-disk"
    os.makedirs(disk)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={ROOM}", "tmpfs", disk]).returncode != 0:
        sys.exit("a tmpfs cannot be mounted here, so the full disk was not tried")
    faults, checks = [], 0

    def check(holds, fault):
        nonlocal checks
        checks += 1
        if not holds:
            faults.append(fault)

    try:
        folder = os.path.join(disk, "data")
        shutil.copytree(profile, folder)
        fill(disk)

        code, printed, log = driver.run(folder, PLAY_ON, START + 1200)
        check(code == 0 and len(printed) == 3, f"play on a full disk broke off with {code}: {log.strip()[-600:]}")
        check(len(printed) == 3 and printed[1]["layer"] > printed[0]["layer"] and printed[2]["screen"] == "home",
              f"play did not go on: {printed}")
        check(warnings(log), "no failed write was logged")
        print(f"on the full disk: {len(warnings(log))} warnings, such as {warnings(log)[:2]}")

        again, log = driver.start(folder, START + 1800)
        check(again is not None and not losses(baseline, again, GAME),
              f"on the full disk, the old files do not hold: {log} {again and losses(baseline, again, GAME)}")

        os.remove(os.path.join(disk, "filler"))
        code, printed, log = driver.run(folder, "wait 6\nplay 3\nstate all\n", START + 2400)
        saved, log_after = driver.start(folder, START + 3000)
        check(code == 0 and saved is not None and printed[-1]["best_layer"] <= saved["best_layer"],
              f"with room again, the game does not save: {log} {log_after}")

        # The folder turns read-only while the game runs.
        game = subprocess.Popen([driver.program, "--data-dir", folder, "--no-draw", "--seed", "1", "--now",
                                 str(START + 3600), "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        game.stdin.write(PLAY_ON)
        game.stdin.close()
        first = json.loads(game.stdout.readline())
        # The game has files open for writing, so the folder goes read-only under a bind mount of its own.
        remounted = all(subprocess.run(command).returncode == 0 for command in (
            ["mount", "--bind", folder, folder], ["mount", "-o", "remount,bind,ro", folder]))
        rest, log = game.stdout.read(), game.stderr.read()
        code = game.wait()
        check(remounted, "the folder could not be made read-only")
        check(code == 0 and len(states(rest)) == 2, f"play on a read-only folder broke off with {code}: {log[-600:]}")
        check(warnings(log), "no failed write to the read-only folder was logged")
        print(f"on the read-only folder: {len(warnings(log))} warnings, such as {warnings(log)[:2]}")
        subprocess.run(["umount", folder])
        again, log = driver.start(folder, START + 4200)
        check(again is not None and not losses(first, again, GAME),
              f"after the read-only folder, the old files do not hold: {log} {again and losses(first, again, GAME)}")
    finally:
        subprocess.run(["umount", disk])
        os.rmdir(disk)
        remove_profile()
    for fault in faults:
        print(fault)
    print(f"{checks - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

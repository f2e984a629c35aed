"""With the data folder on a full disk, the old files stay readable, each failed write is logged as a warning, and
play goes on; once there is room again, the game saves again. Needs root, for a small tmpfs."""

import os
import shutil
import subprocess
import sys

from playdata import GAME, START, Driver, losses, rich_profile, scratch

ROOM = 1024 * 1024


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
    faults = []
    try:
        folder = os.path.join(disk, "data")
        shutil.copytree(profile, folder)
        fill(disk)

        code, printed, log = driver.run(folder, "wait 6\nstate all\nplay 5\nstate all\nhome\nwait 2\nstate all\n",
                                        START + 1200)
        warnings = [line for line in log.splitlines() if "cannot" in line]
        if code != 0 or len(printed) != 3:
            faults.append(f"play on a full disk broke off with {code}: {log.strip()[-600:]}")
        elif printed[1]["layer"] <= printed[0]["layer"] or printed[2]["screen"] != "home":
            faults.append(f"play did not go on: {printed}")
        if not warnings:
            faults.append("no failed write was logged")
        print(f"on the full disk: {len(warnings)} warnings, such as {warnings[:2]}")

        again, log = driver.start(folder, START + 1800)
        if again is None:
            faults.append(f"the game does not start again on the full disk: {log}")
        elif losses(baseline, again, GAME):
            faults.append(f"the full disk lost {losses(baseline, again, GAME)}")

        os.remove(os.path.join(disk, "filler"))
        code, printed, log = driver.run(folder, "wait 6\nplay 3\nstate all\n", START + 2400)
        saved, log_after = driver.start(folder, START + 3000)
        if code != 0 or saved is None or printed[-1]["best_layer"] > saved["best_layer"]:
            faults.append(f"with room again, the game does not save: {log} {log_after}")
    finally:
        subprocess.run(["umount", disk])
        os.rmdir(disk)
        remove_profile()
    for fault in faults:
        print(fault)
    print(f"{4 - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

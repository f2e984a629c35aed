"""What ./play and ./check install, on a system faked by stand-ins for dpkg-query, apt-get, sudo and id."""

import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# What setup.sh runs besides the stand-ins.
TOOLS = ["bash", "awk", "sort", "comm", "sed", "env", "cat"]

PACKAGES = """\
# A comment, and a blank line

[play]
g++
cmake
[check]
xvfb
"""


class InstallPackagesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for tool in TOOLS:
            (self.bin / tool).symlink_to(shutil.which(tool))
        (self.folder / "packages.txt").write_text(PACKAGES)
        self.calls = self.folder / "calls"

    def stand_in(self, name, body):
        path = self.bin / name
        path.write_text("#!/bin/bash\n" + textwrap.dedent(body))
        path.chmod(0o755)

    def install(self, groups, installed, user_id, sudo):
        listed = [f"echo 'installed {name}'" for name in installed] + ["echo 'config-files xvfb'"]
        self.stand_in("dpkg-query", "\n".join(listed) + "\n")
        self.stand_in("id", f"echo {user_id}\n")
        self.stand_in("apt-get", f'echo "apt-get $*" >> {self.calls}\n')
        if sudo:
            self.stand_in("sudo", f'echo -n "sudo " >> {self.calls}; "$@"\n')
        run = subprocess.run(
            ["bash", "-c", f". {ROOT}/tools/setup.sh && install_packages {groups}"],
            cwd=self.folder,
            env={"PATH": str(self.bin)},
            capture_output=True,
            text=True,
        )
        calls = self.calls.read_text().splitlines() if self.calls.exists() else []
        return run.returncode, calls, run.stderr

    def test_installs_only_what_is_missing_of_the_groups_asked_for(self):
        update = "apt-get update -qq"
        install = "apt-get install -y -qq --no-install-recommends"
        cases = [
            # groups, installed, user id, sudo there, expected calls; xvfb is removed but not purged
            ("play", ["g++", "cmake"], 0, False, []),
            ("play", ["g++"], 0, False, [update, install + " cmake"]),
            ("play check", [], 0, False, [update, install + " cmake g++ xvfb"]),
            ("play", ["cmake"], 1000, True, ["sudo " + update, "sudo " + install + " g++"]),
        ]
        for groups, installed, user_id, sudo, expected in cases:
            with self.subTest(groups=groups, installed=installed, user_id=user_id):
                self.calls.unlink(missing_ok=True)
                status, calls, stderr = self.install(groups, installed, user_id, sudo)
                self.assertEqual(status, 0, stderr)
                self.assertEqual(calls, expected)

    def test_without_sudo_a_user_is_told_what_to_install_and_nothing_runs(self):
        status, calls, stderr = self.install("play check", ["g++"], 1000, False)
        self.assertEqual(status, 1)
        self.assertEqual(calls, [])
        self.assertIn("As root, run\n  apt-get install --no-install-recommends cmake xvfb\n", stderr)


if __name__ == "__main__":
    unittest.main()

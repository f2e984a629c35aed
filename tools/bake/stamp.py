"""Keeps the output folder in step with the sources, touching as little as it can."""

import hashlib
import json
import os


def fingerprint(folders):
    """Changes whenever a file under the folders is added, removed or written."""
    digest = hashlib.sha256()
    for root in folders:
        for folder, subfolders, names in os.walk(root):
            subfolders[:] = sorted(name for name in subfolders if name != "__pycache__")
            for name in sorted(names):
                status = os.stat(os.path.join(folder, name))
                digest.update(os.fsencode(f"{folder}/{name} {status.st_size} {status.st_mtime_ns}\n"))
    return digest.hexdigest()


class Stamp:
    """The record, in the output folder, of what the last bake read and wrote."""

    def __init__(self, out, sources):
        self.out = out
        self.path = out / ".baked"
        self.sources = fingerprint(sources)
        try:
            self.last = json.loads(self.path.read_text())
        except (OSError, ValueError):
            self.last = {"sources": None, "files": []}

    def is_current(self):
        return self.last["sources"] == self.sources and all((self.out / name).exists() for name in self.last["files"])

    def deliver(self, files):
        """Writes the files that differ and removes those no longer baked. Returns how many were written."""
        # Should this run be cut short, the next one still knows every file that may be ours.
        self._record(None, {*self.last["files"], *files})
        for name in set(self.last["files"]) - files.keys():
            self._remove(self.out / name)
        changed = 0
        for name, data in files.items():
            path = self.out / name
            if not path.exists() or path.read_bytes() != data:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(data)
                changed += 1
        self._record(self.sources, files)
        return changed

    def _record(self, sources, names):
        self.out.mkdir(parents=True, exist_ok=True)
        self.path.write_text(json.dumps({"sources": sources, "files": sorted(names)}))

    @staticmethod
    def _remove(path):
        path.unlink(missing_ok=True)
        # An empty folder under text/ would still count as a language.
        if path.parent.exists() and not any(path.parent.iterdir()):
            path.parent.rmdir()

"""Remembers slow results under a digest of everything that went into them."""

import contextlib
import functools
import hashlib
import os
import tempfile
import time
from pathlib import Path

KEEP_SECONDS = 14 * 24 * 3600


@functools.cache
def code_digest(file):
    return hashlib.sha256(Path(file).read_bytes()).digest()


class Cache:
    """Entries appear by an atomic rename and never change, so any number of bakes may share the folder."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def get(self, make, *inputs):
        """The bytes that `make()` returns. It runs only when the inputs, or the file that defines it, are new."""
        digest = hashlib.sha256(code_digest(make.__code__.co_filename))
        for item in inputs:
            digest.update(hashlib.sha256(item if isinstance(item, bytes) else repr(item).encode()).digest())
        entry = self.folder / (digest.hexdigest() + ".bin")
        with contextlib.suppress(FileNotFoundError):
            os.utime(entry)
            return entry.read_bytes()
        data = make()
        with tempfile.NamedTemporaryFile(dir=self.folder, delete=False) as draft:
            draft.write(data)
        os.replace(draft.name, entry)
        return data

    def prune(self):
        """Forgets entries that no bake has asked for lately."""
        oldest = time.time() - KEEP_SECONDS
        for entry in self.folder.glob("[0-9a-f]" * 64 + ".bin"):
            with contextlib.suppress(FileNotFoundError):
                if entry.stat().st_mtime < oldest:
                    entry.unlink()

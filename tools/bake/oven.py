"""What the stages of a bake share."""

import functools
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from bake.cache import Cache
from bake.errors import SourceError
from bake.scrambling import scramble


class Oven:
    """Collects the baked files, and the names that later stages check their sources against."""

    def __init__(self, assets, cache_folder, jobs):
        self.assets = assets
        self.cache = Cache(cache_folder)
        self.jobs = jobs
        self.files = {}  # path under res/ -> bytes
        self.texts = {}  # language -> text id -> text
        self.frames = {}  # frame name -> the Sheet it lies on
        self.frame_sizes = {}  # frame name -> width and height in design pixels
        self.animations = {}  # name -> row of the animation table
        if str(assets) not in sys.path:
            sys.path.append(str(assets))  # sources import the drawing kit and each other's helpers

    def write(self, path, data):
        if path in self.files:
            raise SourceError(path, "two sources bake this file")
        self.files[path] = data.encode() if isinstance(data, str) else data

    def write_scrambled(self, path, text):
        self.write(path, scramble(text.encode(), self._text_substitution))

    def map(self, function, items):
        """`function` over the items, in parallel. Threads do: the work is in child processes, zlib and NumPy."""
        with ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(function, items))

    def require_frame(self, name, source):
        if name not in self.frames:
            raise SourceError(source, f'no sheet has the frame "{name}"')

    def require_text(self, text_id, source):
        if not any(text_id in texts for texts in self.texts.values()):
            raise SourceError(source, f'there is no text "{text_id}"')

    def require_animation(self, name, source):
        if name not in self.animations:
            raise SourceError(source, f'there is no animation "{name}"')

    def require_file(self, path, source):
        """A loose picture, sound, font or plain file, named as the game would name it."""
        if path.removeprefix("res/") not in self.files:
            raise SourceError(source, f'nothing bakes the file "{path}"')

    @functools.cached_property
    def _text_substitution(self):
        return json.loads((self.assets / "substitutions.json").read_text())["text"]


def run_program(command, source, stdin=b""):
    """The standard output of a program that works on `source`."""
    result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(source, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

"""Pictures as SVG documents, and their rendering."""

import hashlib
import io
import math
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from bake.errors import SourceError
from bake.oven import run_program

REFERENCE = re.compile(r"url\(#(def[0-9a-f]{10})\)")

_definitions = {}


def define(tag, attributes, content):
    """A gradient, clip path or filter as "url(#...)". Every picture that uses it gets its definition."""
    name = "def" + hashlib.sha256(f"{tag} {attributes} {content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _definitions_used_by(markup):
    used = {}
    wanted = REFERENCE.findall(markup)
    while wanted:
        name = wanted.pop()
        if name not in used:
            used[name] = _definitions[name]
            wanted += REFERENCE.findall(used[name])
    return "".join(used.values())


@dataclass(frozen=True)
class Picture:
    name: str
    width: int  # design pixels
    height: int
    document: str
    source: Path
    trim: bool = False

    @classmethod
    def from_drawing(cls, name, width, height, drawing, source, trim=False):
        """The drawing's origin becomes the middle of the picture."""
        width, height = math.ceil(width), math.ceil(height)
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width / 2} {-height / 2} {width} {height}">'
                    f"<defs>{_definitions_used_by(drawing)}</defs>{drawing}</svg>")
        return cls(name, width, height, document, source, trim)

    @classmethod
    def from_file(cls, name, path):
        document = path.read_text(encoding="utf-8")
        try:
            root = ElementTree.fromstring(document)
            return cls(name, int(root.attrib["width"]), int(root.attrib["height"]), document, path)
        except (ElementTree.ParseError, KeyError, ValueError) as error:
            raise SourceError(path, f"not an SVG with a whole width and height ({error})") from error

    def identity(self):
        """All that decides the pixels, and nothing that differs between checkouts."""
        return self.name, self.width, self.height, self.document, self.trim

    def png(self, cache, scale=1):
        width, height = (max(1, round(side * scale)) for side in (self.width, self.height))
        command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
        return cache.get(lambda: run_program(command, f"{self.source} ({self.name})", self.document.encode()),
                         command, self.document)

    def image(self, cache, scale=1):
        return Image.open(io.BytesIO(self.png(cache, scale))).convert("RGBA")

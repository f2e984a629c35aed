"""assets/files/ -> the same paths under res/, unchanged but known to parse."""

import json
from xml.etree import ElementTree

from bake.errors import SourceError

PARSERS = {".json": json.loads, ".plist": ElementTree.fromstring}


def bake(oven):
    folder = oven.assets / "files"
    for path in sorted(path for path in folder.rglob("*") if path.is_file()):
        data = path.read_bytes()
        try:
            PARSERS.get(path.suffix, bytes)(data)
        except (ValueError, ElementTree.ParseError) as error:
            raise SourceError(path, error) from error
        oven.write(path.relative_to(folder).as_posix(), data)

"""Reads the files of assets/layouts and gathers their records into the five layers that the game loads."""

from collections.abc import Iterator
from pathlib import Path

import yaml

from bake.layouts import values as v
from bake.layouts.nodes import Catalogue, NodeCompiler
from bake.layouts.values import LayoutError

LAYER_OF_FOLDER = {"common": "zub_0", "home": "zub_1", "play": "zub_2", "shops": "zub_3", "stages": "zub_4"}
PARTS_FOLDER = "parts"


class _Loader(yaml.BaseLoader):
    """Reads every scalar as text, as the game does, so that a colour such as 000000 stays one."""

    def construct_mapping(self, node, deep=False):
        mapping = super().construct_mapping(node, deep)
        if len(mapping) != len(node.value):
            raise LayoutError(f"line {node.start_mark.line + 1}: a key is given twice")
        return mapping


def compile_layers(root: Path, catalogue: Catalogue) -> dict[str, dict]:
    """Each layer's document by its name."""
    sources = {path.relative_to(root): _read(root, path) for path in sorted(root.rglob("*.yaml"))}
    parts = {path.stem: source for path, source in sources.items() if path.parts[0] == PARTS_FOLDER}
    compiler = NodeCompiler(catalogue, parts)

    layers = {name: {"Name": name, "Tag": "0", "CHD": {}} for name in LAYER_OF_FOLDER.values()}
    records = {}
    for path, source in sources.items():
        folder = path.parts[0]
        if folder == PARTS_FOLDER:
            continue
        with v.within(str(path)):
            if folder not in LAYER_OF_FOLDER:
                raise LayoutError(f"a record lies in one of the folders {', '.join(LAYER_OF_FOLDER)}")
            records[path] = compiler.compile(source) | {"Name": path.stem}
            layers[LAYER_OF_FOLDER[folder]]["CHD"][path.stem] = records[path]
    _check_names_are_unique(records)
    return layers


def _read(root: Path, path: Path) -> object:
    with v.within(str(path.relative_to(root))):
        try:
            return yaml.load(path.read_text(encoding="utf-8"), _Loader)
        except yaml.YAMLError as error:
            raise LayoutError(str(error)) from None


def _names(record: dict) -> Iterator[str]:
    yield record["Name"]
    for child in record["CHD"].values():
        yield from _names(child)


def _check_names_are_unique(records: dict[Path, dict]) -> None:
    """The game finds the first record of a name at any depth, so a namesake anywhere could hide a file's record."""
    owners = {path.stem: path for path in records}
    for path, record in records.items():
        for name in _names(record):
            if owners.get(name, path) != path:
                raise LayoutError(f"{path}: the name '{name}' belongs to {owners[name]}")

"""assets/tables/NAME.toml -> the scrambled table/table_NAME.json."""

import json
import tomllib

from bake import table_rules
from bake.errors import SourceError


def to_cell(value):
    """Cells are strings: booleans 1 and 0, lists joined by "|", lists of lists by ";", nothing "-"."""
    if isinstance(value, bool):
        return str(int(value))
    if isinstance(value, dict):
        raise ValueError("a cell cannot hold a table")
    if not isinstance(value, list):
        return str(value)
    pieces = [to_cell(item) for item in value]
    if "" in pieces:
        raise ValueError("the game drops empty pieces of a list")
    return (";" if any(isinstance(item, list) for item in value) else "|").join(pieces) or "-"


def parse(path):
    try:
        rows = tomllib.loads(path.read_text(encoding="utf-8"))
        if not all(isinstance(row, dict) for row in rows.values()):
            raise ValueError("every cell belongs under a [row]")
        defaults = rows.pop("defaults", {})
        return {key: {name: to_cell(value) for name, value in {"id": key, **defaults, **row}.items()}
                for key, row in rows.items()}
    except ValueError as error:
        raise SourceError(path, error) from error


def bake(oven):
    tables = {path.stem: table_rules.Table(path, parse(path)) for path in sorted(oven.assets.glob("tables/*.toml"))}
    table_rules.check(oven, tables)
    for name, table in tables.items():
        oven.write_scrambled(f"table/table_{name}.json", json.dumps(table.rows, indent=1, ensure_ascii=False))

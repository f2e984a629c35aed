"""Runs the Python sources under assets/ and collects what they declare."""

import runpy
import traceback
from dataclasses import dataclass, field
from pathlib import Path

from bake.errors import SourceError


@dataclass
class Script:
    path: Path
    texts: dict = field(default_factory=dict)  # of the language that it is run for
    language: str = ""
    declared: list = field(default_factory=list)


_running = []


def current():
    return _running[-1]


def declare(thing):
    current().declared.append(thing)


def find(folder, pattern="*.py"):
    """The sources in a folder and below. Names that begin with "_" are helpers for them to import."""
    return sorted(path for path in folder.rglob(pattern) if not path.name.startswith("_"))


def run(script):
    _running.append(script)
    try:
        runpy.run_path(str(script.path))
    except Exception as error:
        steps = traceback.extract_tb(error.__traceback__)
        lines = [step.lineno for step in steps if step.filename == str(script.path)]
        where = f"{script.path}:{lines[-1]}" if lines else script.path
        raise SourceError(where, f"{type(error).__name__}: {error}") from error
    finally:
        _running.pop()
    return script.declared

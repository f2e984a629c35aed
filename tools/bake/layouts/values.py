"""The kinds of value in a layout source. Each reader checks one and gives the text that the game reads."""

import re
from collections.abc import Callable, Iterator
from contextlib import contextmanager
from dataclasses import dataclass

Reader = Callable[[object], str]


class LayoutError(Exception):
    """A mistake in a layout source."""


@contextmanager
def within(place: str) -> Iterator[None]:
    """Puts `place` in front of the message of any mistake found inside, so that the message leads to it."""
    try:
        yield
    except LayoutError as error:
        raise LayoutError(f"{place}: {error}") from None


def text(value: object) -> str:
    if not isinstance(value, str):
        raise LayoutError(f"expected a single value, not {value!r}")
    return value


def _matching(pattern: str, what: str) -> Reader:
    def read(value: object) -> str:
        if not re.fullmatch(pattern, text(value)):
            raise LayoutError(f"expected {what}, not {value!r}")
        return text(value)

    return read


integer = _matching(r"-?\d+", "a whole number")
number = _matching(r"-?\d+(\.\d+)?", "a number")
_hex_colour = _matching(r"[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", "a colour such as ffc233 or 2b1b4d80")


def _whole_within(low: int, high: int) -> Reader:
    def read(value: object) -> str:
        if not low <= int(integer(value)) <= high:
            raise LayoutError(f"expected {low} to {high}, not {value}")
        return text(value)

    return read


byte = _whole_within(0, 255)
# The game takes a larger count for a damaged file and builds nothing of it.
count = _whole_within(0, 32767)


def one_of(**choices: object) -> Reader:
    def read(value: object) -> str:
        if text(value) not in choices:
            raise LayoutError(f"expected one of {', '.join(choices)}, not {value!r}")
        return str(choices[text(value)])

    return read


flag = one_of(true=1, false=0)


def colour(value: object) -> str:
    """Always eight digits: the game reads a missing alpha as 0."""
    return _hex_colour(value).ljust(8, "f")


def channels(value: object) -> list[str]:
    """Red, green, blue and alpha as decimals."""
    return [str(channel) for channel in bytes.fromhex(colour(value))]


def numbers(value: object, count: int) -> list[str]:
    if not isinstance(value, list) or len(value) != count:
        raise LayoutError(f"expected a list of {count} numbers, not {value!r}")
    return [number(item) for item in value]


def pair(value: object) -> list[str]:
    return numbers(value, 2)


def one_or_pair(value: object) -> list[str]:
    return pair(value) if isinstance(value, list) else [number(value)] * 2


def items(value: object) -> list:
    if not isinstance(value, list):
        raise LayoutError(f"expected a list, not {value!r}")
    return value


def numbered(values: list) -> dict:
    """The game's form of a list."""
    return {str(index): value for index, value in enumerate(values)}


@dataclass(frozen=True)
class Key:
    """One readable key: the terse key or keys that it fills, separated by spaces, and how it is read."""

    targets: str
    read: Callable[[object], str | list[str]]
    default: object = None


class Fields:
    """The keys of one source mapping. Each is taken once; any that nobody takes is a mistake."""

    def __init__(self, mapping: object):
        if not isinstance(mapping, dict):
            raise LayoutError(f"expected keys and values, not {mapping!r}")
        self._left = dict(mapping)

    def __contains__(self, name: str) -> bool:
        return name in self._left

    def take(self, name: str, read: Callable, default: object = None):
        """The key's value as `read` gives it; None for an absent key without a default."""
        value = self._left.pop(name, default)
        with within(name):
            return None if value is None else read(value)

    def need(self, name: str, read: Callable):
        if name not in self:
            raise LayoutError(f"'{name}' is missing")
        return self.take(name, read)

    def translate(self, keys: dict[str, Key]) -> dict[str, str]:
        """Takes all of `keys` and gives their terse form."""
        terse = {}
        for name, key in keys.items():
            value = self.take(name, key.read, key.default)
            if value is not None:
                terse.update(zip(key.targets.split(), value if isinstance(value, list) else [value]))
        return terse

    def finish(self, what: str) -> None:
        if self._left:
            raise LayoutError(f"{what} has no key '{next(iter(self._left))}'")

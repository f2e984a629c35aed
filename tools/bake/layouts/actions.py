"""Turns the `actions` of a layout source into the game's action records."""

from collections.abc import Callable, Iterator
from enum import IntEnum

from bake.layouts import values as v
from bake.layouts.values import Fields, LayoutError


class Class(IntEnum):
    INTERVAL = 1
    INSTANT = 2
    EASE = 4
    REPEAT = 8
    FOREVER = 16
    COMPOSITE = 32


SEQUENCE, SPAWN, TRIGGER = range(3)
RUN, RUN_AND_STORE, STORE = range(3)
NO_TAG = "-1"

Arguments = Callable[[object, Fields], list[str]]


def _value(read: Callable) -> Arguments:
    def arguments(value: object, _: Fields) -> list[str]:
        result = read(value)
        return result if isinstance(result, list) else [result]

    return arguments


def _jump(value: object, fields: Fields) -> list[str]:
    return [*v.pair(value), fields.need("height", v.number), fields.take("jumps", v.integer, "1")]


def _circle(value: object, fields: Fields) -> list[str]:
    return [*fields.need("around", v.pair), v.number(value), ",".join(fields.take("stretch", v.pair, ["1", "1"]))]


def _bezier(value: object, fields: Fields) -> list[str]:
    via = fields.need("via", v.items)
    if len(via) != 2:
        raise LayoutError("'via' takes two points")
    return [",".join(v.pair(point)) for point in (*via, value)]


def _stop(value: object, _: Fields) -> list[str]:
    return [] if value == "all" else [v.integer(value), "1"]


def _broadcast(value: object, fields: Fields) -> list[str]:
    return [v.text(value), fields.take("id", v.integer, "0")]


def _pose(value: object, fields: Fields) -> list[str]:
    queue, track = fields.take("queue", v.flag, "false"), fields.take("track", v.integer, "0")
    return [v.text(value), queue, track, fields.take("loop", v.flag, "false")]


def _stop_pose(value: object, _: Fields) -> list[str]:
    return [] if value == "all" else [v.integer(value)]


# Each kind's index in the game's catalogue (EditorActionNodeStaticInfo.cpp), and its arguments.
TIMED: dict[str, tuple[int, Arguments]] = {
    "move_to": (0, _value(v.pair)),
    "move_by": (1, _value(v.pair)),
    "scale_to": (2, _value(v.one_or_pair)),
    "scale_by": (3, _value(v.one_or_pair)),
    "fade_to": (4, _value(v.byte)),
    "rotate_to": (5, _value(v.number)),
    "rotate_by": (6, _value(v.number)),
    "jump_to": (9, _jump),
    "jump_by": (10, _jump),
    "tint_to": (11, _value(lambda value: v.channels(value)[:3])),
    "tint_by": (12, _value(lambda value: v.numbers(value, 3))),
    "blink": (13, _value(v.integer)),
    "skew_to": (14, _value(v.pair)),
    "skew_by": (15, _value(v.pair)),
    "circle_to": (16, _circle),
    "circle_by": (17, _circle),
    "bezier_to": (18, _bezier),
    "bezier_by": (19, _bezier),
}
WAIT, ANIMATE = 7, 8
INSTANT: dict[str, tuple[int, Arguments]] = {
    "call": (1, _value(v.text)),
    "event": (2, _value(v.text)),
    "place": (3, _value(v.pair)),
    "flip_x": (7, _value(v.flag)),
    "flip_y": (8, _value(v.flag)),
    "trigger": (9, _value(v.text)),
    "pose": (10, _pose),
    "stop_pose": (11, _stop_pose),
    "stop": (12, _stop),
    "broadcast": (14, _broadcast),
}
WORDS = {"remove": 0, "show": 4, "hide": 5, "toggle": 6, "stop_particles": 13}
CURVES = ["back", "sine", "bounce", "quad", "elastic", "power", "expo"]
EASES = [f"{curve}_{end}" for curve in CURVES for end in ("in", "out", "in_out")]


def compile_actions(source: object) -> dict:
    """A node's list of actions, as the "A" section of its record."""
    return {"A": v.numbered([_top_level(step) for step in v.items(source)])}


def animations_used(records: dict) -> Iterator[str]:
    for record in records.values():
        if (int(record["P"]), int(record["ID"])) == (Class.INTERVAL, ANIMATE):
            yield record["0"]
        yield from animations_used(record.get("CH", {}))


def _top_level(source: object) -> dict:
    """An action runs at once, unless it has a tag: then it waits for the code, or runs too with `autorun`."""
    if not isinstance(source, dict):
        return _step(source) | {"M": str(RUN)}
    autorun = Fields(source).take("autorun", v.flag, "false" if "tag" in source else "true") == "1"
    mode = STORE if not autorun else RUN_AND_STORE if "tag" in source else RUN
    return _step({key: value for key, value in source.items() if key != "autorun"}) | {"M": str(mode)}


def _record(action_class: Class, index: int, arguments: list[str] = (), children: list[dict] = ()) -> dict:
    record = {"P": str(action_class.value), "ID": str(index), "M": str(RUN), "T": NO_TAG, **v.numbered(arguments)}
    return record | {"CH": v.numbered(children)} if children else record


def _step(source: object) -> dict:
    if isinstance(source, list):
        return _sequence(source)
    if isinstance(source, str):
        return _record(Class.INSTANT, int(v.one_of(**WORDS)(source)))
    fields = Fields(source)
    action = _eased(_repeated_or_plain(fields), fields)
    action["T"] = fields.take("tag", v.integer, NO_TAG)
    fields.finish("this action")
    return action


def _sequence(steps: list) -> dict:
    # The game orders a sequence by tag, and equal tags as written; a wrapper keeps a step's own tag out of that.
    children = [
        step if step["T"] == NO_TAG else _record(Class.COMPOSITE, SPAWN, children=[step]) for step in _steps(steps)
    ]
    return _record(Class.COMPOSITE, SEQUENCE, children=children)


def _steps(source: object) -> list[dict]:
    if not v.items(source):
        raise LayoutError("the list of steps is empty")
    return [_step(step) for step in source]


def _repeated_or_plain(fields: Fields) -> dict:
    if "forever" in fields:
        return _record(Class.FOREVER, 0, children=[_lasting(fields.need("forever", _step))])
    if "repeat" in fields:
        return _record(Class.REPEAT, 0, [fields.need("repeat", v.count)], [fields.need("do", _step)])
    if "on" in fields:
        keep = "0" if fields.take("once", v.flag, "false") == "1" else "1"
        return _record(Class.COMPOSITE, TRIGGER, [fields.need("on", v.text), keep], [fields.need("do", _step)])
    if "do" in fields:
        return fields.need("do", _step)
    if "together" in fields:
        return _record(Class.COMPOSITE, SPAWN, children=fields.need("together", _steps))
    return _plain(fields)


def _plain(fields: Fields) -> dict:
    if "wait" in fields:
        return _record(Class.INTERVAL, WAIT) | {"D": fields.need("wait", v.number)}
    if "animate" in fields:
        return _record(Class.INTERVAL, ANIMATE, [fields.need("animate", v.text)])
    for action_class, kinds in ((Class.INTERVAL, TIMED), (Class.INSTANT, INSTANT)):
        for name, (index, arguments) in kinds.items():
            if name in fields:
                record = _record(action_class, index, fields.need(name, lambda value: arguments(value, fields)))
                return record | {"D": fields.take("time", v.number, "0")} if kinds is TIMED else record
    fields.finish("an action")
    raise LayoutError("an action is empty")


def _eased(action: dict, fields: Fields) -> dict:
    index = fields.take("ease", v.one_of(**{name: index for index, name in enumerate(EASES)}))
    if index is None:
        return action
    rate = [fields.take("rate", v.number, "2")] if EASES[int(index)].startswith("power") else []
    return _record(Class.EASE, int(index), rate, [_lasting(action)])


def _lasting(action: dict) -> dict:
    if int(action["P"]) in (Class.INSTANT, Class.FOREVER):
        raise LayoutError("only a step that takes time and ends can be eased or repeated for ever")
    return action

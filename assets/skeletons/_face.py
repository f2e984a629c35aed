"""The face that all roles share, drawn round the point between the eyes."""

from typing import NamedTuple

from kit import *

EYE_X = 14


class Face(NamedTuple):
    """What each slot shows."""

    eyes: str
    mouth: str
    pupils: str = None
    brows: str = None
    water: str = None


FACES = {
    "calm": Face("open", "smile", "round"),
    "blink": Face("shut", "smile"),
    "keen": Face("open", "smile", "round", "level"),
    "fierce": Face("open", "grin", "round", "knit"),
    "eager": Face("open", "grin", "round"),
    "joy": Face("happy", "grin"),
    "afraid": Face("wide", "wobble", "tiny", "raised", "sweat"),
    "crying": Face("squeezed", "wail", None, "raised", "tears"),
}


def _each_eye(drawing):
    return at(-EYE_X, 0, drawing) + at(EYE_X, 0, drawing)


def _open_mouth(path, tongue_y):
    return flat(path, "#7a1f45") + clip(path, flat(oval(7, 5, y=tongue_y), RED.light)) + line(path, INK, 2.6)


def _drop(x, y, rotate):
    return at(x, y, flat("M0-9Q6 0 6 3A6 6 0 0 1-6 3Q-6 0 0-9z", BLUE.towards(WHITE, 0.4), 2), rotate=rotate)


FEATURES = {
    "eyes": {
        "open": _each_eye(flat(oval(10, 12), WHITE, 2.6)),
        "wide": _each_eye(flat(oval(11.5, 13.5), WHITE, 2.6)),
        "shut": _each_eye(line("M-8 1Q0 8 8 1", INK, 3.4)),
        "happy": _each_eye(line("M-8 4Q0-9 8 4", INK, 3.8)),
        "squeezed": mirrored(line("M22-5L8 1L22 6", INK, 3.6)),
    },
    "pupils": {
        "round": _each_eye(flat(oval(6.4, 7.4, y=1), INK) + flat(oval(2.5, x=2, y=-2) + oval(1.2, x=-2.2, y=4), WHITE)),
        "tiny": _each_eye(flat(oval(3.8), INK) + flat(oval(1.2, x=1, y=-1.2), WHITE)),
    },
    "brows": {
        "level": mirrored(line("M9-17Q15-20 21-18", INK, 3)),
        "knit": mirrored(line("M6-12L22-18", INK, 3.8)),
        "raised": mirrored(line("M7-21Q14-16 23-15", INK, 3.2)),
    },
    "mouth": {
        "smile": _open_mouth("M-7 16Q0 18 7 16Q6 25 0 25T-7 16z", 26),
        "grin": _open_mouth("M-10 15Q0 17 10 15Q9 30 0 30T-10 15z", 29),
        "wobble": line("M-11 24q2.7-5 5.5 0t5.5 0t5.5 0t5.5 0", INK, 3),
        "wail": _open_mouth("M-12 29Q-12 12 0 12T12 29Q0 32-12 29z", 30),
    },
    "water": {
        "sweat": _drop(35, -20, -12),
        "tears": mirrored(_drop(25, 9, -25), at(40, 4, _drop(0, 0, -70), scale=0.75)),
    },
}

CHEEKS = mirrored(flat(oval(6.5, 4.8, 27, 13), BLUSH, opacity=0.6))

"""Scores as text, and the MIDI files made from them.

A line of notes is written in eighths, eight to a bar: `C5` is a note, `-` holds it, `.` is a rest, and `|` ends a bar.
An accompaniment is one bar in the same notation that is played over every chord, with `1`, `3`, `5` and `8` for the
chord's notes and `x` for all of them. In a drum bar any mark is a stroke.
"""

import struct
from dataclasses import dataclass

from bake.sounds import music
from sounds._synth import key_number

EIGHTH = 240  # ticks
BAR = 8 * EIGHTH
DRUM_CHANNEL = 9

# General MIDI programs and drum keys.
PIANO, ELECTRIC_PIANO, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 4, 9, 10, 11, 12, 13
ACCORDION, NYLON_GUITAR, MUTED_GUITAR, UPRIGHT_BASS, FINGER_BASS, SYNTH_BASS = 21, 24, 28, 32, 33, 38
PIZZICATO, HARP, STRINGS, TRUMPET, TUBA, BRASS, CLARINET, FLUTE, OCARINA, STEEL_DRUM = 45, 46, 48, 56, 58, 61, 71, 73, 79, 114
KICK, RIM, SNARE, CLAP, HAT, TAMBOURINE, SHAKER, WOOD_BLOCK = 36, 37, 38, 39, 42, 54, 70, 76


@dataclass(frozen=True)
class Tune:
    program: int
    bars: str
    level: int = 96


@dataclass(frozen=True)
class Backing:
    program: int
    bar: str
    octave: int
    level: int = 64


@dataclass(frozen=True)
class Drum:
    key: int
    bar: str
    level: int = 60


def _strokes(bars):
    """(first eighth, eighths, mark) for every note."""
    strokes, position = [], 0
    for bar in bars:
        if len(bar.split()) != 8:
            raise ValueError(f"this bar does not hold eight eighths: {bar}")
        for mark in bar.split():
            if mark == "-":
                strokes[-1][1] += 1
            elif mark != ".":
                strokes.append([position, 1, mark])
            position += 1
    return strokes


def _chord_keys(chord, mark, octave):
    root = key_number(chord.removesuffix("m") + str(octave))
    root -= 12 * (root % 12 > 7)  # keeps every chord in one register
    steps = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "8": 12}
    return [root + steps[degree] for degree in ("135" if mark == "x" else mark)]


def _notes(part, chords):
    if isinstance(part, Tune):
        bars = [bar for bar in part.bars.split("|") if bar.strip()]
        if len(bars) != len(chords):
            raise ValueError(f"a tune of {len(bars)} bars lies over {len(chords)} chords")
        return [(start, length, key_number(mark)) for start, length, mark in _strokes(bars)]
    strokes = _strokes([part.bar] * len(chords))
    if isinstance(part, Drum):
        return [(start, length, part.key) for start, length, _ in strokes]
    return [(start, length, key) for start, length, mark in strokes for key in _chord_keys(chords[start // 8], mark, part.octave)]


def _events(part, channel, chords, swing):
    def tick(eighth):
        return round((eighth + swing * (eighth % 2)) * EIGHTH)

    if isinstance(part, Drum):
        channel = DRUM_CHANNEL
    else:
        pan = 64 + (0, 0, -22, 22, -12, 12)[channel % 6]
        yield from ((0, bytes(message)) for message in ([0xC0 | channel, part.program], [0xB0 | channel, 10, pan], [0xB0 | channel, 91, 45]))
    for start, length, key in _notes(part, chords):
        accent = 8 if start % 4 == 0 else -6 * (start % 2)
        yield tick(start), bytes([0x90 | channel, key, part.level + accent])
        yield tick(start + length) - 20, bytes([0x80 | channel, key, 0])


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def piece(name, tempo, chords, *parts, swing=0, loops=True):
    """Declares a piece in four-four time, with one chord to a bar."""
    chords = chords.split()
    beat = round(60_000_000 / tempo)
    events = [(0, b"\xff\x51\x03" + beat.to_bytes(3, "big")), ((len(chords) + 1) * BAR, b"\xff\x2f\x00")]
    events += [event for channel, part in enumerate(parts) for event in _events(part, channel, chords, swing)]
    track, last = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += _variable_length(tick - last) + message
        last = tick
    midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 2 * EIGHTH) + b"MTrk" + struct.pack(">I", len(track)) + track
    music(name, midi, loop_seconds=len(chords) * 4 * beat / 1e6 if loops else None)

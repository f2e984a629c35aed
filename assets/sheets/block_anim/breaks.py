"""A broken block: it cracks into shards that fly apart, and they tumble in a loop while it falls."""

import math
import random

from kit import *
from sheets.game_obj._bricks import *

PARTING_FRAMES, TUMBLING_FRAMES = 15, 10
ROOM = 70  # for the shards to spread into


def middle(points):
    return tuple(sum(values) / len(points) for values in zip(*points))


def shards(corners, rng):
    """A convex outline cut from its middle to each side: one shard round each corner."""
    hub = middle(corners)
    cuts = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        along = rng.uniform(0.35, 0.65)
        cuts.append((lerp(start[0], end[0], along), lerp(start[1], end[1], along)))
    return [[hub, cuts[index - 1], corner, cuts[index]] for index, corner in enumerate(corners)]


def flying_shard(points, hub, ramp, spin, step):
    t = min(1, step / PARTING_FRAMES)
    apart = ease_out(t, 3)
    x, y = middle(points)
    push = 20 * apart / math.dist((x, y), hub)
    shape = polygon([(px - x, py - y) for px, py in points], 5)
    piece = solid(shape, ramp.towards(WHITE, 0.7 * (1 - span(t, 0, 0.3))), gleam(-3, -6, 14, opacity=0.45), lip=6, outline=4.5)
    # Half a flip brings a shard back to the same picture, which closes the loop.
    flip = lerp(0.4, 1, abs(math.cos(math.pi * step / TUMBLING_FRAMES + spin * apart / 40)))
    size = lerp(1, 0.72, apart)
    return at(x + (x - hub[0]) * push, y + (y - hub[1]) * push, piece, rotate=spin * apart, scale=(size, size * flip))


def breaking(pattern, parts, *ramps, width=SIDE):
    """`parts` are the convex outlines that make up the block, each of which cracks by itself."""
    rng = random.Random(pattern)
    pieces = [(points, middle(corners), ramps[index % len(ramps)], rng.choice((-1, 1)) * rng.uniform(30, 110))
              for corners in parts for index, points in enumerate(shards(corners, rng))]
    for step in range(PARTING_FRAMES + TUMBLING_FRAMES):
        frame(pattern % (step + 1), width + ROOM, SIDE + ROOM,
              *(flying_shard(*piece, step) for piece in pieces), trim=True)


for name, ramps in {"hong": [RED], "lv": [GREEN], "yin": [SILVER], "jin": [GOLD], "caise": [BLUE, RED, GOLD, GREEN]}.items():
    breaking(f"zkxz_{name}_%d.png", [rectangle_corners()], *ramps)

for letter, name in {"a": "lowl", "b": "lowr", "c": "upl", "d": "upr"}.items():
    breaking(f"sanjiao_{letter}_%d.png", [triangle_corners(name)], RED)

halves = [[(x + side * (STRIP_WIDTH - SIDE) / 2, y) for x, y in rectangle_corners()] for side in (-1, 1)]
breaking("cfxz_%d.png", halves, RED, width=STRIP_WIDTH)

"""The streak of light that crosses each block now and then.

On the blocks' own sheet: a shine is drawn between one block and the next, and on another it would cost two draw calls.
"""

from kit import *
from sheets.game_obj._bricks import *

STREAKS = flat(box(20, 260) + box(7, 260, x=-20), WHITE)


def shine(name, count, width, outline):
    # It starts and ends off the block, because the last frame stays until the next shine.
    reach = width / 2 + 56
    sequence(f"bricklight_{name}_%d.png", range(1, count + 1), width, SIDE,
             lambda t: clip(outline, at(lerp(-reach, reach + 10, t), 0, STREAKS, rotate=30, opacity=0.75)))


shine("normal", 28, SIDE, rectangle_outline())
shine("strip", 28, STRIP_WIDTH, rectangle_outline(STRIP_WIDTH))
for name, count in {"lowl": 16, "lowr": 28, "upl": 28, "upr": 16}.items():
    shine(f"triangle_{name}", count, SIDE, triangle_outline(name))

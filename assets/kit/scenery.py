"""The toy town and the game's name."""

import random

from kit.colours import GOLD, WHITE
from kit.lettering import SCRIPT, text
from kit.paths import box, polygon
from kit.shapes import at, flat

_CLOUD = "M-70 20a24 24 0 0 1 8-46a36 36 0 0 1 66-14a28 28 0 0 1 46 16a22 22 0 0 1 10 44z"


def cloud(width=150, fill=WHITE, opacity=1):
    return at(0, 0, at(0, 18, flat(_CLOUD, fill)), scale=width / 160, opacity=opacity)


def skyline(width, height, wall, window, seed=1):
    """A row of houses that stand on y = 0, some of their windows lit."""
    rng = random.Random(seed)
    walls, windows = "", ""
    left = -width / 2
    while left < width / 2:
        columns, top = rng.choice((2, 3)), -height * rng.uniform(0.55, 0.88)
        front = 20 * columns + 18
        walls += flat(box(front, 8 - top, 8, left + front / 2, top / 2 + 4), wall)
        if rng.random() < 0.6:
            walls += flat(polygon([(left - 3, top + 9), (left + front / 2, top - 36), (left + front + 3, top + 9)], 5), wall)
        windows += "".join(box(9, 13, 3, left + 19 + 20 * column, y) for column in range(columns)
                           for y in range(round(top) + 26, -10, 28) if rng.random() < 0.45)
        left += front - 4
    return walls + flat(windows, window)


def wordmark(width=530, name="Pumletopia"):
    """The game's name as its logo; a language's sheet may write it in that language's letters."""
    return at(0, 0, text(name, 80, GOLD, outline=9, font=SCRIPT, fit=510), scale=width / 530, rotate=-4)

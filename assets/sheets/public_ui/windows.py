"""The window panels and the inner pictures that several windows share."""

from kit import *
from sheets.public_ui._window import LONG, STANDARD


def wallpaper(height):
    """Stars faint enough to read text over."""
    return "".join(at(x + y % 100, y, flat(star(11, rounding=2), CREAM, opacity=0.55), rotate=x + y)
                   for x in range(-275, 300, 100) for y in range(-height // 100 * 50, height // 2 + 50, 50))


for name, window in (("public_bg01.png", STANDARD), ("public_bg02.png", LONG)):
    height = window.title_y + 12
    window.frame(name, window.place(320, height / 2, panel(564, height)), window.place(320, window.title_y - 2, plaque(340)))

STANDARD.frame("public_bg_pattern_1.png", STANDARD.tray(150, 360, wallpaper(210)))
STANDARD.frame("public_bg_pattern_2.png", STANDARD.tray(150, 360),
               STANDARD.place(151, 257, rays(84, GOLD.body, opacity=0.7), glow(64, WHITE, 1)))
LONG.frame("public_bg02_pattern01.png", LONG.tray(146, 660, wallpaper(514)))

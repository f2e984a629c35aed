"""The window panels and the inner pictures that several windows share."""

from kit import *
from sheets.public_ui._window import LONG, STANDARD


def wallpaper(height):
    """Stars faint enough to read text over."""
    return "".join(at(x + y % 100, y + 25, flat(star(11, rounding=2), CREAM, opacity=0.55), rotate=x + y)
                   for x in range(-275, 300, 100) for y in range(-height // 100 * 50, height // 2 + 50, 50))


for name, window in (("public_bg01.png", STANDARD), ("public_bg02.png", LONG)):
    height = window.title_y + 12
    window.frame(name, window.place(320, height / 2, panel(564, height)), window.place(320, window.title_y - 2, plaque(340)))

STANDARD.frame("public_bg_pattern_1.png", STANDARD.tray(150, 360, wallpaper(210)))
# A prize in the spotlight, with white text beside it.
spotlight = at(-169, -2, rays(130, GOLD.light, opacity=0.35), glow(96, GOLD.light, 1))
STANDARD.frame("public_bg_pattern_2.png", STANDARD.place(320, 255, well(500, 210, VIOLET.shade, 18), clip(box(494, 204, 16), spotlight)))
LONG.frame("public_bg02_pattern01.png", LONG.tray(146, 660, wallpaper(514)))

# Plain trays, for windows that fill them with a list or with buttons.
STANDARD.frame("play_itemshop_bg.png", STANDARD.tray(144, 358))
LONG.frame("home_box_bg.png", LONG.tray(146, 660))


def longer_aim_line():
    """The usual line in white, and in gold what the extension adds."""
    def dots(start, end, ramp):
        return "".join(at(x, 0, orb(8, ramp, outline=2.5)) for x in range(start, end, 26))

    return (at(-196, 0, pumlet(84)) + at(0, 8, dots(-136, -20, SNOW), dots(-6, 120, GOLD), at(132, 0, arrow(36), rotate=90))
            + at(194, 6, slab(66, 66, RED, radius=13), text("9", 32, y=-3)) + at(56, -22, text("×2", 26, GOLD)))


STANDARD.frame("extension_line.png", STANDARD.tray(150, 256, longer_aim_line()))

# Stretched behind edit boxes and other layout nodes that name no picture.
frame("blank_box.png", 48, 48, well(48, 48, WHITE, radius=11))

"""The pictures in the hammer's tip and in the tool shop."""

from kit import *
from sheets.game_obj._bricks import brick
from sheets.public_ui._window import STANDARD

frame("play_itemwind_cz.png", 400, 90, at(-160, 0, hammer(72)), at(-72, 0, brick(), text("20", 35, y=-3), scale=0.82),
      at(10, 0, arrow(38), rotate=90), at(76, 0, coin(52)), text("−10", 34, GOLD, x=108, align="start"))

# The shelf's cards fade into the ends of its tray.
fade = flat(box(26, 196, x=226), linear((0, SAND, 0), (0.85, SAND), to=(1, 0)))
STANDARD.frame("play_itemshop_bgzz.png", STANDARD.place(320, 250, mirrored(fade)))

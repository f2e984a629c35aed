"""The helmet and gem shops: the role that waits for them, and the bar of how many the player has."""

from kit import *
from skeletons._costumes import porter, shining_one
from skeletons._rig import portrait

bars = line("".join(f"M{x}-70V74" for x in (-76, -44, 44, 76)), SILVER.body, 5, outline=2.5)
cage = bars + at(0, -76, slab(176, 20, SILVER, radius=9)) + at(0, 80, slab(176, 22, SILVER, radius=9)) + at(60, 44, padlock(44))

for name, costume in (("helmet", porter), ("gems", shining_one)):
    frame(f"shop_{name}.png", 200, 190, at(0, 70, portrait(costume())), cage)

frame("shop_bar_back.png", 248, 38, bar_back(248, 38))
frame("shop_bar.png", 240, 30, bar_front(240, 30, EMERALD))

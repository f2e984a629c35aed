"""The cells of the tool bar: a ring, a disc and an icon, each at rest and while the tool is in use."""

from kit import *

CELL = 90
TOOLS = {"hammer": hammer, "eye": eye, "flash": bolt, "power": potion}

frame("play_itembt_bg1a.png", CELL, CELL, flat(oval(42), VIOLET, 3.5))
frame("play_itembt_bg1b.png", CELL, CELL, flat(star(45, points=12, inner=0.82, rounding=4), GOLD.body, 3),
      around(12, at(0, -38, flat(oval(2), WHITE))))
frame("play_itembt_bg2a.png", 74, 74, orb(36, BLUE.towards(WHITE, 0.35), outline=2.5))
frame("play_itembt_bg2b.png", 74, 74, orb(35, ORANGE, rays(44, GOLD.light, opacity=0.9), outline=2.5))

for name, tool in TOOLS.items():
    frame(f"play_itembt_{name}1.png", CELL, CELL, at(0, -5, tool(60)))
    frame(f"play_itembt_{name}2.png", CELL, CELL, at(0, -5, glow(38, opacity=0.9), tool(66), rotate=-8), at(27, -28, sparkle(10)))

streaks = flat(box(18, 140) + box(6, 140, x=-18), WHITE)
sequence("texiao_daoju_guangyun_%d.png", range(9), CELL, CELL, lambda t: clip(oval(41), at(lerp(-52, 66, t), 0, streaks, rotate=30)))

"""The cards of the tool shop. The code writes the price on each card's button."""

from kit import *

CARDS = {"qkyj": (hammer, "hammer_tips_1", ORANGE), "tszy": (eye, "eye_tips_1", TEAL),
         "hslj": (bolt, "thunder_tips_1", BLUE), "blys": (potion, "water_tips_1", VIOLET)}

for name, (tool, title, ramp) in CARDS.items():
    frame(f"play_itemshop_{name}.png", 184, 190,
          slab(184, 190, ramp, at(0, -14, rays(90, WHITE, opacity=0.5), glow(52)), radius=24),
          text(phrase(title), 21, y=-71, fit=156), at(-8, -14, tool(78)), text("×5", 28, GOLD, x=52, y=6),
          at(0, 55, well(152, 48, NAVY.body, radius=24)))

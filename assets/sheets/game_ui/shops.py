"""The showcases of the four shop offers, and the shadows on the stage of the try-and-buy window."""

from kit import *
from sheets.public_obj._balls import thunder, thunder_light
from sheets.public_ui._window import STANDARD

TWINKLES = "".join(at(x, y, sparkle(size)) for x, y, size in ((-74, -58, 12), (72, -44, 9), (62, 62, 11)))


def showcase(name, *drawing):
    frame(f"shop_{name}.png", 200, 180, *drawing, TWINKLES)


no_entry = line(oval(66) + "M-46-46L46 46", RED.body, 14, outline=4)
streaks = "".join(line(f"M{x} {y}l-26 26", BLUE.body, 7, opacity=0.7) for x, y in ((-56, 18), (-42, 44), (-16, 54)))
aim = "".join(at(x, y, orb(7, ramp, outline=2.5)) for ramp, points in ((SNOW, ((-22, 42), (0, 31), (22, 20))),
                                                                       (GOLD, ((44, 9), (24, -3), (4, -15), (-16, -27))))
              for x, y in points)

showcase("gold", at(0, -14, gold_bag(132)), at(-52, 40, coin_pile(76)), at(54, 46, coin(54), rotate=14))
showcase("noads", video(100), no_entry, at(-62, 52, coin_pile(62)))
showcase("thunder", streaks, at(8, -8, thunder_light(5), thunder(5), rotate=10, scale=0.95))
showcase("line", slab(150, 150, NAVY, flat(box(26, 170, x=68), VIOLET, 3), radius=28), aim, at(-46, 50, orb(14, SNOW)),
         at(-40, -41, arrow(34), rotate=-59), text("×2", 32, GOLD, x=22, y=-44))

frame("tryout_shadow_1.png", 96, 20, ground_shadow(92, 0.35))
frame("tryout_shadow_2.png", 60, 14, ground_shadow(56, 0.35))

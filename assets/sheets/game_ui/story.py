"""The demon with his cage, and the angel of the good chests."""

from kit import *
from sheets.game_ui import _spirits as spirits


def cage():
    """It hangs from the top of its frame. The captives show through it, between the bars, 116 above the bottom."""
    chain = "".join(line(oval(7, 11, y=y), SILVER.body, 4, 2.5) for y in (-184, -166, -148))
    bars = "".join(line(f"M{x * 0.3}-118Q{x}-112 {x}-40V90", SILVER.body, 5, 2.5) for x in (-200, -158, -42, 0, 42, 158, 200))
    roof = solid("M-120-100Q-90-140 0-140T120-100Q0-112-120-100z", spirits.IMP, gleam(-40, -126, 40, -8), outline=4)
    rivets = "".join(at(x, 99, orb(6, GOLD, outline=2)) for x in range(-180, 181, 60))
    floor = solid("M-170 112Q0 176 170 112z", SILVER, outline=4) + at(0, 101, slab(440, 36, spirits.IMP)) + rivets
    return chain + bars + roof + floor + at(0, 62, padlock(56))


frame("ads_result_demon_1.png", *spirits.SIZE, spirits.demon(), trim=True)
frame("ads_result_demon_2.png", 460, 400, cage(), trim=True)
frame("ads_result_demon_circle.png", 150, 70, spirits.halo(RED), trim=True)
frame("ads_result_angel_1.png", *spirits.SIZE, spirits.angel(), trim=True)
frame("ads_result_angel_circle.png", 150, 70, spirits.halo(GOLD), trim=True)
for number, second in ((1, False), (2, True)):
    frame(f"ads_result_demon_wing_{number}.png", 380, 220, spirits.demon_wings(second), trim=True)
    frame(f"ads_result_angel_wing_{number}.png", 380, 220, spirits.angel_wings(second), trim=True)
    frame(f"ads_result_demon_hit_{number}.png", *spirits.SIZE, spirits.struck_demon(1 if second else -1), trim=True)
    frame(f"ads_result_demon_cry_{number}.png", *spirits.SIZE, spirits.crying_demon(int(second)), trim=True)

# The code puts the words 50 from the left and 45 from the bottom.
frame("g_open_anim_bubble.png", 100, 72, flat("M-28-30H28Q48-30 48-9T28 12H-18L-44 31L-36 11Q-48 6-48-9Q-48-30-28-30z", WHITE, 3))

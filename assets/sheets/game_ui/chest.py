"""The chest window."""

from kit import *

EDGE = 5
STRAPS = mirrored(flat(box(28, 300, x=72), GOLD, 4), *(at(72, y, orb(6, GOLD, outline=2)) for y in (-66, -28, 30, 76)))


def base():
    planks = line("M-120 36H120M-120 70H120", WOOD.shade, 3) + line("M-50 20h22M18 53h30M-108 54h12", WOOD.shade, 2, opacity=0.6)
    return (at(0, 108, ground_shadow(260)) + solid(box(228, 108, 16, y=54), WOOD, planks, STRAPS, lip=12, outline=EDGE)
            + at(0, 4, slab(244, 24, GOLD, radius=9)))


def closed_lid():
    planks = line("M-120-42H120M-120-74H120", WOOD.shade, 3)
    lid = solid("M-116-6V-44q0-60 60-60H56q60 0 60 60V-6z", WOOD, planks, STRAPS,
                flat(box(92, 11, 6, y=-90), WHITE, opacity=0.45), lip=0, outline=EDGE)
    return lid + at(0, -14, slab(244, 22, GOLD, radius=9))


def open_lid():
    lid = solid("M-102 0L-120-92q-3-22 22-22H98q25 0 22 22L102 0z", GOLD, lip=0, outline=EDGE)
    lining = flat("M-88 0L-103-88q-1-10 10-10H93q11 0 10 10L88 0z", linear(RED.shade, RED.light), 4)
    hoard = "".join(at(x, y, coin(50)) for x, y in ((-28, -32), (30, -34), (-70, -12), (72, -10), (-22, -6), (26, -4)))
    return lid + lining + at(0, -20, glow(110, GOLD.light, 0.9)) + hoard + at(0, -46, gem(46))


LOCK = at(0, 6, slab(58, 70, GOLD, radius=18), flat(oval(9, y=-5) + box(9, 22, 4, y=8), INK))
GLINTS = at(-100, -84, sparkle(15)) + at(116, 62, sparkle(11, GOLD.light))

frame("ads_box.png", 280, 280, base(), closed_lid(), LOCK, GLINTS, trim=True)
frame("ads_box_opened.png", 280, 280, open_lid(), base(), at(0, 18, slab(50, 40, GOLD, radius=14)), GLINTS, trim=True)
frame("ads_box_button.png", 290, 96, button(290, 96, EMERALD))
frame("ads_box_video.png", 54, 54, video(54))
frame("ads_result_demon_hp_back.png", 260, 30, bar_back(260, 30), line(box(256, 26, 13), CREAM, 2.5))
frame("ads_result_demon_hp_bar.png", 250, 20, bar_front(250, 20, RED))
frame("ads_result_demon_swipe.png", 420, 60,
      line("M-170 0H170", WHITE, 8, opacity=0.55), mirrored(at(180, 0, arrow(52), rotate=90)), trim=True)

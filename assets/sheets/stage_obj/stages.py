"""What stands on the stage map, its bars, and the pictures of the stage windows."""

from kit import *


def leaves(ramp=GREEN):
    return "".join(at(0, 0, solid(oval(9, 19, y=-17), ramp), rotate=turn) for turn in (-38, 38, 0))


def carrot(ramp):
    face = mirrored(flat(oval(3, 4, x=9, y=10), INK)) + line("M-5 18q5 5 10 0", INK, 2.5)
    return leaves() + solid("M-25 6Q-26-6 0-6T25 6Q20 44 0 62Q-20 44-25 6z", ramp, face, gleam(-15, 2, 9))


def bed(plant, ramp=WOOD):
    return plant + solid("M-44 42Q-36 20 0 20T44 42Q0 54-44 42z", ramp)


def carrots(pattern, ramp, locked, pulled, swaying, name):
    sprout = at(0, 24, leaves(ramp if ramp is GOLD else SLATE))
    frame(pattern % locked, 110, 120, bed(sprout, SLATE), at(26, 16, padlock(34)))
    frame(pattern % pulled, 110, 120, bed(""), at(4, -12, carrot(ramp), scale=0.75, rotate=28), at(30, 14, tick(36, GREEN.body)))
    for number, turn in zip(swaying, (0, -9, 9)):
        frame(pattern % number, 110, 120, bed(at(0, 30, at(0, -48, carrot(ramp)), rotate=turn)))
    upright, left, right = swaying
    animation(name, pattern, (upright, left, upright, right), interval=0.18)


carrots("game_guanqia_luobu_%d.png", ORANGE, 1, 6, (3, 4, 5), "LUOBO")
carrots("game_jinluobu_%d.png", GOLD, 1, 2, (3, 4, 5), "JINLUOBO")
frame("game_guanqia_jindu.png", 76, 38, solid(box(70, 32, 14), SNOW, lip=3))
frame("game_jindu_2.png", 76, 38, solid(box(70, 32, 14), SILVER, fill="#dedcea", lip=3))
frame("game_guanqia_lj_1.png", 36, 32, solid(oval(14, 11), SLATE, lip=3))
frame("game_guanqia_lj_2.png", 36, 32, gold_star(31))
# Off to the side, clear of the number of the stage above.
frame("game_guanqia_flag.png", 170, 110, at(48, 22, line("M-2-26V26", WOOD.body, 5, outline=3), solid(polygon([(0, -28), (30, -14), (0, 2)], 3), RED)))
for number in range(1, 9):
    width = 100 + 14 * number
    frame(f"game_guanqia_yun_{number}.png", width + 10, width * 2 // 3, at(0, 0, cloud(width, opacity=0.7), scale=((-1) ** number, 1)), trim=True)

frame("stage_cover.png", 640, 112, slab(700, 112, VIOLET))
frame("stage_energy_back.png", 230, 44, bar_back(230, 44))
frame("stage_energy_bar.png", 222, 36, bar_front(222, 36, TEAL))
frame("stage_add.png", 60, 60, button(60, 60, GREEN, plus(32)))
frame("stage_back.png", 96, 80, button(96, 80, AMBER, home_sign(46)))
digits("stage_number_%c.png", 26, g="/")


def energy(size):
    return orb(size / 2, TEAL) + bolt(size * 0.7)


frame("game_tili_1.png", 72, 72, energy(70))
frame("stage_energy_pack.png", 180, 180, glow(90, TEAL.light), energy(130), text("+5", 54, GOLD, x=42, y=52))
frame("stage_won.png", 200, 200, rays(100, GOLD.body), trophy(150), at(-70, -62, sparkle(16)), at(74, 40, sparkle(12)))
frame("stage_lost.png", 200, 200, at(0, 0, greyed(trophy(140)), rotate=-14), at(52, 50, cross(56, RED.body)))

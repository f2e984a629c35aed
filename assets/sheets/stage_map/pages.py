"""The five pages of the stage map. The road leaves each page where it enters the next; the layouts' stages lie on it."""

import math
import random

from kit import *

WIDTH, HEIGHT = 640, 1136
STEP = HEIGHT / 8  # from one stage to the next
MEADOW = "#8fdc78"


def on_road(depth):
    return 180 * math.sin(2 * math.pi * depth / (4 * STEP)), depth - HEIGHT / 2


def tree(ramp):
    return ground_shadow(70) + solid(box(16, 40, 5, y=-18), WOOD) + at(0, -58, orb(36, ramp))


def house(ramp):
    return (ground_shadow(120) + solid(box(84, 60, 6, y=-30), SNOW, flat(box(22, 38, 9, x=-16, y=-16), WOOD, 3),
                                       flat(box(20, 20, 4, x=20, y=-32), GOLD, 3))
            + solid(polygon([(-56, -54), (0, -104), (56, -54)], 8), ramp))


def pond():
    return at(0, -30, solid(oval(78, 44), BLUE, line("M-44-8q10-8 20 0t20 0M4 14q10-8 20 0t20 0", WHITE, 3, opacity=0.7), lip=0))


def plant(rng):
    if rng.random() < 0.6:
        return line("M-8 0L-11-9M0 0V-13M8 0L11-9", EMERALD.body, 3, opacity=0.55)
    return around(5, flat(oval(4.5, y=-6), rng.choice((WHITE, PINK.light)))) + flat(oval(3.5), GOLD.body)


def page(number, sights, start=-40, end=HEIGHT + 40, *extras):
    """The four sights stand in the road's bends."""
    road = polyline(on_road(depth) for depth in range(int(start), int(end), 6))
    rng = random.Random(number)
    bends = "".join(at(side * 150, (2 * index + 1) * STEP - HEIGHT / 2 + 50, sight)
                    + at(side * 268, (2 * index + 1) * STEP - HEIGHT / 2 + rng.randint(0, 90), tree(EMERALD))
                    for index, (side, sight) in enumerate(zip((-1, 1, -1, 1), sights)))
    frame(f"stage_page_{number}.png", WIDTH, HEIGHT, flat(box(WIDTH + 4, HEIGHT + 4), MEADOW),
          scatter(70, WIDTH - 30, HEIGHT - 40, plant, seed=number), line(road, WOOD.light, 78), line(road, SAND, 64), bends, *extras)


page(1, (house(RED), tree(PINK), pond(), tree(GREEN)), STEP, HEIGHT + 40, at(180, STEP - HEIGHT / 2 - 56, pumlet(110)))
page(2, (tree(ORANGE), house(BLUE), tree(GOLD), pond()))
page(3, (pond(), tree(PINK), house(VIOLET), tree(PINK)))
page(4, (house(TEAL), pond(), tree(RED), house(ORANGE)))
page(5, (tree(GOLD), house(GOLD), tree(GOLD), pond()), -40, 4.5 * STEP, at(0, 300, rays(220), trophy(170)))

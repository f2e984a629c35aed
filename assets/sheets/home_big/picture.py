"""The home picture: the sky, the light behind the title, and the town with the island that the roles stand on."""

from kit import *

WIDTH, HEIGHT = 640, 1136
TOWN = 440

frame("home_bg.png", WIDTH, HEIGHT, flat(box(WIDTH + 4, HEIGHT + 4), linear((0, "#3f9df0"), (0.5, "#9fdcff"), (0.78, "#ffe3d0"))))
frame("home_bg_rotate.png", 900, 900, rays(446, opacity=0.42))

rock = solid("M-284 0H284C270 50 220 50 190 78C140 84 120 118 60 122C30 150-30 150-62 124C-120 122-146 86-192 80C-224 52-270 52-284 0z",
             WOOD, line("M-226 44q24 14 50 12M170 60q26-2 46-16M-130 76q20 12 44 10", WOOD.shade, 6), lip=14, outline=4)
flowers = "".join(at(x, y, around(5, flat(oval(3.5, y=-5), colour)), flat(oval(3), GOLD.body))
                  for x, y, colour in ((-252, 0, WHITE), (-196, 16, PINK.light), (-70, 24, WHITE), (96, 22, PINK.light), (214, 12, WHITE), (258, -2, PINK.light)))
island = at(0, TOWN / 2 - 356, rock, solid(oval(298, 46), GREEN, lip=11, outline=4), flowers)
town = at(0, TOWN / 2, skyline(680, 330, "#b3c2f2", "#dde6ff", seed=4), skyline(680, 230, "#7c84d9", "#ffe9a8", seed=9))
meadow = at(0, TOWN / 2, solid("M-340-70C-200-118-80-100 30-78S240-70 340-104V30H-340z", GREEN, lip=0, outline=4))
frame("home_bg_loufang.png", WIDTH, TOWN, town, meadow, island)

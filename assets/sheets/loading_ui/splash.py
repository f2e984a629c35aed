"""The picture shown while the game loads. Its spinner turns 200 pixels above the lower edge."""

from kit import *

WIDTH, HEIGHT = 640, 1136


def island():
    rock = solid("M-196 0H196C180 60 120 70 96 104C60 120 40 170 0 178C-44 168-58 122-100 106C-124 70-180 60-196 0z", WOOD,
                 line("M-120 58q30 16 60 10M30 92q30 2 52-16M-34 126q16 10 34 8", WOOD.shade, 6), lip=16, outline=4)
    return rock + solid(oval(206, 44), GREEN, lip=12, outline=4)


def standing(x, y, size, ramp):
    return at(x, y, ground_shadow(size * 0.7), at(0, -size * 0.47, pumlet(size, ramp)))


sky = flat(box(WIDTH, HEIGHT), linear((0, "#3f9df0"), (0.55, "#9fdcff"), (0.85, "#ffe3d0")))
clouds = "".join(at(x, y, cloud(width, opacity=0.85)) for x, y, width in ((-240, -110, 190), (255, -470, 150), (262, 250, 200), (-270, 290, 120)))
town = at(0, HEIGHT / 2, skyline(680, 270, "#b3c2f2", "#dde6ff", seed=4), skyline(680, 150, "#7c84d9", "#ffe9a8", seed=9))
blocks = "".join(at(x, y, slab(84, 84, ramp), scale=scale, rotate=turn) for x, y, ramp, scale, turn in
                 ((-235, -420, RED, 0.7, -18), (250, -150, GOLD, 0.62, 14), (110, -440, GREEN, 0.48, 24), (-268, 30, SILVER, 0.5, 12)))
volley = "".join(at(lerp(84, 216, t), lerp(-20, -118, t), orb(11, SNOW)) for t in (0.1, 0.4, 0.7, 1))
townsfolk = at(0, 126, island(), standing(-132, 0, 116, BLUE), standing(132, 0, 116, VIOLET), standing(0, 18, 210, ORANGE))

frame("flash_2.png", WIDTH, HEIGHT, sky, at(0, -290, rays(700, opacity=0.3)), clouds, town, blocks, volley, townsfolk,
      at(0, -290, wordmark(570)), at(0, HEIGHT / 2 - 200, flat(oval(30), NAVY, 4), line(oval(24), WHITE, 2, opacity=0.25)))

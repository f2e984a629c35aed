"""What comes out of a chest: a medal (bright from the angel, dark from the demon) with the reward's picture on it.

The pictures are numbered as the chest table is. Number 18, the helmet, is in the public sheet.
"""

from kit import *
from sheets.game_obj._bricks import armoured, brick
from sheets.game_obj._pickups import column_beam, row_beam, scatterer
from sheets.public_obj._balls import bomb, thunder, thunder_light

MEDAL = 92  # the item bar shows it at three quarters, 70 apart
PICTURE = 76


def tile(x, y, size, ramp=RED):
    return at(x, y, slab(size, size, ramp, radius=size * 0.2, outline=2.5))


def ball(x, y, radius=8):
    return at(x, y, orb(radius, SNOW, outline=2.2))


def pointer(x, y, size, rotate, ramp=GOLD):
    return at(x, y, arrow(size, ramp), rotate=rotate)


def two_way_arrow(turn):
    half = [(21, -6), (21, -14), (36, 0), (21, 14), (21, 6)]
    return at(0, 0, flat(polygon(half + [(-x, -y) for x, y in half], 2), BLUE.shade, 2.5), rotate=turn)


def angel_light():
    wing = flat("M14 2Q22-16 36-14Q38-4 32 0Q35 7 27 10Q26 18 14 16z", SNOW, 2.5)
    return (mirrored(wing) + tile(0, 8, 36) + line("M2-7L-4 4L4 11L-2 22", INK, 2.5)
            + line(oval(15, 5, y=-22), GOLD.light, 4, outline=2))


def super_hammer():
    return at(-13, 17, flat(star(18, points=8, inner=0.6), RED, 2.5)) + at(4, -3, hammer(64), scale=(-1, 1))


def long_aim():
    dots = "".join(flat(oval(3.6, x=x, y=y), GOLD.light, 2) for x, y in ((-5, 14), (5, 9), (15, 3), (6, -4), (-3, -10)))
    return flat(box(9, 44, 4, x=25), VIOLET, 2.5) + dots + ball(-18, 20, 9) + pointer(-15, -18, 24, -55)


def heavy_weight():
    return (line(oval(7, y=-24), SILVER.body, 4, outline=2.2)
            + solid(polygon([(-17, -18), (17, -18), (28, 24), (-28, 24)], 6), SILVER, outline=3) + pointer(0, 2, 29, 180, RED))


def wild_bounce():
    return (line("M-24 20L-16-12L-2 16L6-8", GOLD.body, 4, outline=2.2) + ball(-22, 20) + text("?", 44, PINK, x=16, y=-6, outline=3))


def halved_ball():
    half = solid("M0-21a21 21 0 0 0 0 42z", SNOW, outline=3)
    return at(-4, -9, half, rotate=-12) + at(4, -9, half, scale=(-1, 1), rotate=12, opacity=0.45) + text("÷2", 26, y=19)


def filled_row():
    return "".join(tile(x, 8, 24) for x in (-22, 0, 22)) + pointer(0, -18, 24, 180)


def filled_column():
    return "".join(tile(-6, y, 24) for y in (-22, 0, 22)) + pointer(19, 0, 24, -90)


def block_to_gold():
    return at(-12, -12, brick(), scale=0.44, rotate=-10) + at(11, 11, coin(42)) + at(20, -19, sparkle(11)) + at(-21, 20, sparkle(7))


def rush_time():
    return line("M-33-8H-22M-35 3H-22M-31 14H-20", WHITE, 3.5, outline=1.8) + at(5, -2, clock(60), rotate=12) + at(21, 17, bolt(30))


def placed(pickup):
    """A pickup in the corners of the cell that the player is to choose."""
    return around(4, line("M-25-16V-25H-16", WHITE, 3.5, outline=1.8)) + at(0, 0, pickup, scale=0.92)


REWARDS = {
    1: two_way_arrow(0) + bolt(46),
    2: two_way_arrow(90) + bolt(42),
    3: angel_light(),
    4: at(-15, -12, scatterer(), scale=0.62) + at(18, -8, column_beam(), scale=0.66) + at(-4, 18, row_beam(), scale=0.68),
    5: gold_bag(62),
    6: super_hammer(),
    7: at(0, 0, thunder(7), thunder_light(7), scale=0.44),
    8: long_aim(),
    9: coin_pile(60),
    10: video(40) + line(oval(28) + "M-20-20L20 20", RED.body, 5.5, outline=2.2),
    11: heavy_weight(),
    12: wild_bounce(),
    13: halved_ball(),
    14: filled_row(),
    15: filled_column(),
    16: tile(0, 0, 52) + text("×2", 29, y=-2),
    17: at(-11, -11, armoured(), scale=0.44) + at(9, 9, armoured(), scale=0.48) + at(21, -19, plus(20, GOLD.light)),
    101: placed(row_beam()),
    102: placed(column_beam()),
    103: placed(scatterer()),
    104: rush_time(),
    105: block_to_gold(),
    106: at(-2, 4, bomb(6), scale=0.5),
}

for number, drawing in REWARDS.items():
    frame(f"ads_box_icon_{number}.png", PICTURE, PICTURE, drawing)

angel_face = flat(oval(37), radial(WHITE, BLUE.light), 2.5) + rays(40, WHITE, opacity=0.7)
demon_face = flat(oval(37), radial(VIOLET.body, NAVY.body), 2.5)
frame("ads_box_icon_back_1.png", MEDAL, MEDAL, solid(oval(44), GOLD, lip=3, outline=3), angel_face)
frame("ads_box_icon_back_2.png", MEDAL, MEDAL, mirrored(flat("M18-38Q34-36 41-44Q46-30 37-18z", CREAM, 3)),
      solid(oval(44), RED.towards(RED.shade, 0.5), lip=3, outline=3), demon_face)
frame("ads_box_icon_front.png", MEDAL, MEDAL, line(arc(40.5, 300, 340), WHITE, 2.5, opacity=0.85))

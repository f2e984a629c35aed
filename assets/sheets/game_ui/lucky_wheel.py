"""The lucky wheel: its board, its face and the picture of each prize."""

from kit import *
from sheets.game_obj._bricks import brick
from sheets.public_obj._balls import DESIGNS
from sheets.public_ui._window import Window

BOARD = Window(640, 700, title_y=654)
RADIUS = 220
SECTOR = 22.5


@icon
def critical_ball(ramp):
    return flat(star(49, points=9, inner=0.68, rounding=2), ramp, 5) + orb(25, SNOW, outline=5)


@icon
def more_balls():
    return "".join(at(x, y, orb(26, SNOW, outline=5.5)) for x, y in ((0, -21), (-23, 19), (23, 19)))


@icon
def other_ball():
    return at(-17, -17, DESIGNS["football"](8), scale=0.64) + at(17, 17, DESIGNS["basketball"](8), scale=0.64)


@icon
def halved_block():
    return "".join(at(6 * side, 3 * side, clip(box(50, 100, x=25 * side), brick()), line("M0-40V40", INK, 5), rotate=7 * side)
                   for side in (-1, 1))


@icon
def glum_face():
    return orb(46, BLUE, mirrored(flat(oval(5.5, 8, 16, -6), INK)), line("M-15 23Q0 9 15 23", INK, 6), outline=6)


# Clockwise from the needle, after the sector that wins nothing: the picture, for a size, and the amount.
PRIZES = [
    (hammer, "×1"), (gold_bag, "500"), (bolt, "×2"), (more_balls, "+10"), (eye, "×1"),
    (lambda size: critical_ball(size, RED), "100%"), (potion, "×2"), (other_ball, "?"), (hammer, "×2"), (coin_pile, "200"),
    (bolt, "×1"), (halved_block, "÷2"), (eye, "×2"), (lambda size: critical_ball(size, ORANGE), "50%"), (potion, "×1"),
]
BLANKS = {"a": (glum_face, ""), "b": (video, "100")}  # without and with ads
COLOURS = (RED, GOLD, GREEN, BLUE, VIOLET, ORANGE, TEAL, PINK)


def wheel(prizes):
    sectors = ""
    for index, (picture, amount) in enumerate(prizes):
        ramp = COLOURS[index % len(COLOURS)]
        face = flat(wedge(RADIUS - 16, -SECTOR / 2, SECTOR / 2), linear(ramp.towards(WHITE, 0.3).light, ramp.body), 2.5)
        sectors += at(0, 0, face, at(0, -168, picture(54)), text(amount, 21, y=-124, fit=42), rotate=index * SECTOR)
    bulbs = at(0, 0, around(16, at(0, 9 - RADIUS, flat(oval(5.5), WHITE, 2))), rotate=SECTOR / 2)
    return flat(oval(RADIUS), GOLD.body, 4) + sectors + bulbs


def prize_picture(name, picture, amount):
    frame(name, 140, 140, at(0, -8 if amount else 0, picture(104)), text(amount, 36, GOLD, x=62, y=46, align="end"))


BOARD.frame("rotary_table_bg.png", BOARD.place(320, 335, panel(588, 666)), BOARD.place(320, BOARD.title_y - 2, plaque(300, 64)),
            BOARD.place(320, 371, flat(oval(RADIUS + 4), INK, opacity=0.2)))

# The needle's frame lies 14 above the middle of the wheel.
needle = solid(polygon([(0, -108), (25, -12), (-25, -12)], 5), RED, lip=0, outline=4)
frame("rotary_table_needle.png", 100, 200, at(0, 14, needle, orb(44, VIOLET, outline=4), at(0, -2, gold_star(52))))

for letter, blank in BLANKS.items():
    frame(f"play_luck_{letter}.png", 2 * RADIUS + 8, 2 * RADIUS + 8, wheel([blank] + PRIZES))
    prize_picture(f"l0_{letter}.png", *blank)
for number, prize in enumerate(PRIZES, 1):
    prize_picture(f"l{number}.png", *prize)

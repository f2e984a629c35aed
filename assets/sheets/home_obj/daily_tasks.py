"""The small things in the daily tasks window, and the tick of the sign-in."""

from kit import *

GREY = SLATE.towards(SLATE.shade, 0.35)

for number, ramp in ((1, GREY), (2, AMBER), (3, GREY), (4, EMERALD)):
    frame(f"task_icon_{number}.png", 108, 54, button(108, 54, ramp))

frame("task_stars_1.png", 48, 48, gold_star(40, SILVER))
frame("task_stars_2.png", 48, 48, orb(17, GREEN), tick(20))
frame("task_stars_3.png", 64, 64, glow(32, GOLD.body, 1), gold_star(50), at(19, -17, sparkle(8)))

frame("task_gold.png", 70, 96, at(0, -17, coin_pile(54)))


def block(ramp):
    return slab(34, 34, ramp, radius=8, outline=3)


def picture(name, *things):
    """Up to three things in a row, from the left."""
    frame(f"task_picture_{name}.png", 120, 56, *(at(-38 + 38 * place, 0, thing) for place, thing in enumerate(things)))


picture("visit", pumlet(44), heart(26))
picture("games", *(orb(17, ramp) + at(2, -1, play_sign(15)) for ramp in (GREEN, BLUE, VIOLET)))
picture("rows", block(RED), block(GREEN), at(0, 0, block(GOLD), rotate=14) + at(11, -15, sparkle(9)))
# Many rows: a wall of small blocks, so that it does not pass for the picture of a few.
wall = [(RED, GREEN, GOLD, RED), (GOLD, RED, GREEN, GOLD)]
frame("task_picture_more_rows.png", 120, 56,
      *(at(-40.5 + 27 * column, -13 + 26 * line, block(ramp), scale=0.72)
        for line, ramps in enumerate(wall) for column, ramp in enumerate(ramps)), at(46, -20, sparkle(9)))
picture("combo", gold_star(28), gold_star(36), gold_star(44))
picture("tools", hammer(42), bolt(42), potion(42))
picture("revive", heart(42), plus(26, GREEN.body))
picture("head_start", arrow(42), at(0, 9, block(BLUE)) + at(4, -10, block(VIOLET), scale=0.8))
picture("videos", video(42), at(6, 0, video(42), rotate=10))

frame("home_7day_prize_yes.png", 110, 110, flat(oval(40, y=4), INK, opacity=0.25), orb(38, GREEN, outline=4), at(0, -2, tick(48)))

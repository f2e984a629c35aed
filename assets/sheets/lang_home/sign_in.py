"""The seven prizes of the sign-in, each at rest ("a") and ready to take ("b")."""

from kit import *
from sheets.public_obj._balls import snowflake, wishing_star
from skeletons._costumes import lucky_child, uncle
from skeletons._rig import portrait

HEIGHT = 150
PAPER = Ramp(WHITE, "#fffaf0", "#e3c697")


def several(thing, count):
    return at(-8, -4, thing(74)) + text(f"×{count}", 28, x=60, y=30, align="end")


def figure(costume):
    return at(0, 44, portrait(costume()), scale=0.72)


def ball(design):
    return at(0, 0, design(5), scale=0.72)


def card(width, caption, prize, ready):
    band = at(0, -58, flat(box(width, 40), EMBER if ready else VIOLET, 3))
    light = at(0, 14, rays(width * 0.6, WHITE, opacity=0.9) if ready else glow(60, GOLD.light))
    return (solid(box(width - 4, HEIGHT - 4, 20), GOLD if ready else PAPER, light, band, lip=6, outline=4)
            + text(caption, 22, y=-56, fit=width - 28) + at(0, 16, prize))


PRIZES = (several(hammer, 5), figure(uncle), ball(snowflake), several(bolt, 10), ball(wishing_star), several(potion, 15),
          at(-150, 0, several(hammer, 5)) + figure(lucky_child) + at(146, 0, several(eye, 5)) + mirrored(at(74, 0, plus(22, GOLD.body))))

for day, prize in enumerate(PRIZES, 1):
    width = 460 if day == len(PRIZES) else 148
    frame(f"home_7day_prize_{day}a.png", width, HEIGHT, card(width, phrase(f"picture_day_{day}"), prize, ready=False))
    frame(f"home_7day_prize_{day}b.png", width, HEIGHT, card(width, phrase("picture_take"), prize, ready=True))

frame("home_7day_txt.png", 380, 96, text(phrase("picture_sign_in_1"), 38, GOLD, y=-18, fit=364),
      text(phrase("picture_sign_in_2"), 20, INK, y=26, outline=0, fit=364))

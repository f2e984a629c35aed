"""The six pickups; those that act again and again have a second, lit face."""

from kit import *
from sheets.game_obj._pickups import *

SIZE = 84
REUSABLE = {"random": (scatterer, VIOLET), "transverse": (row_beam, BLUE), "vertical": (column_beam, PINK), "boom": (blaster, ORANGE)}

frame("play_special_icon_ball.png", SIZE, SIZE, glow(41, GREEN.light), extra_ball())
frame("play_special_icon_gold.png", SIZE, SIZE, glow(41, GOLD.light), coin(COIN))
for name, (draw, ramp) in REUSABLE.items():
    frame(f"play_special_icon_{name}1.png", SIZE, SIZE, glow(41, ramp.light), draw())
    frame(f"play_special_icon_{name}2.png", SIZE, SIZE, glow(42, opacity=1), at(0, 0, draw(ramp.towards(WHITE, 0.4)), scale=1.2))

frame("ball_add_1.png", 76, 40, at(-24, 0, orb(11, SNOW, outline=2.5)), text("+1", 30, GREEN, x=12))

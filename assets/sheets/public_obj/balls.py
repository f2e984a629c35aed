"""Every ball's pictures, at the size that the ball table gives its body."""

import tomllib
from pathlib import Path

from kit import *
from sheets.public_obj._balls import DESIGNS, LIGHTS, bomb

SIZE = 52  # room for the flare of a critical ball
SHOW_SIZE, SHOW_HEIGHT = 88, 56
FLIGHT_EDGE, SHOW_EDGE = 8, 5.5


def in_flight(name, height, *drawing):
    frame(name + ".png", SIZE, SIZE, at(0, 0, *drawing, scale=height / 100), trim=True)


def halo(ball):
    """Keeps a dark ball in sight against the night."""
    return blur(7, at(0, 0, silhouette(WHITE, ball), scale=1.12, opacity=0.6))


def flaring(ball):
    flames = flat(star(82, points=10, inner=0.7, rounding=4), radial((0.55, GOLD.light), (0.8, ORANGE.body), (1, RED.body)))
    return flames + ball + at(0, 0, silhouette(GOLD.light, ball), opacity=0.15)


def declare(row):
    name, height = row["res"].split("_")[1], row["ballHeight"]
    draw, light = DESIGNS[name], LIGHTS.get(name)
    ball = draw(FLIGHT_EDGE)
    in_flight(row["res"], height, halo(ball), ball)
    in_flight(row["resCri"], height, flaring(ball))
    # The ball sets its shadow 10 down and to the left, and turns it.
    in_flight(row["resShadow"], height, at(0, 0, silhouette("#0d0724", ball), opacity=0.22, scale=0.9))
    if light:
        in_flight(row["resLight"], height, light(FLIGHT_EDGE))
    frame(row["resShow"] + ".png", SHOW_SIZE, SHOW_SIZE,
          at(0, 0, draw(SHOW_EDGE), light(SHOW_EDGE) if light else "", scale=SHOW_HEIGHT / 100))


table = tomllib.loads((Path(__file__).parents[2] / "tables/ball.toml").read_text(encoding="utf-8"))
defaults = table.pop("defaults")
for cells in table.values():
    declare(defaults | cells)

for number, ticking in enumerate((bomb(FLIGHT_EDGE), bomb(FLIGHT_EDGE, RED.towards(INK, 0.25), spark=26)), 1):
    in_flight(f"ball_bomb_0{number}", table["120"]["ballHeight"], halo(ticking), ticking)

"""The pickups that lie between the blocks. Each has an outline of its own as well as a colour."""

from kit import *

COIN = 44


def _pointer(length):
    """A white arrow from the origin upwards."""
    return line(f"M0 0V{8 - length}", WHITE, 5) + flat(polygon([(0, -length - 1), (8, 10 - length), (-8, 10 - length)], 1.5), WHITE)


def _sign(drawing, ramp):
    return at(0, 1, silhouette(ramp.shade, drawing)) + at(0, -1.5, drawing)


def extra_ball(ramp=GREEN):
    return orb(23, ramp) + _sign(line("M0-10V10M-10 0H10", WHITE, 7), ramp)


def scatterer(ramp=VIOLET):
    fan = "".join(at(0, 13, _pointer(length), rotate=turn, scale=0.8) for turn, length in ((-42, 30), (0, 38), (42, 30)))
    shell = "M-26 2Q-31-3-28-9Q-19-26 0-26T28-9Q31-3 26 2L7 22Q0 28-7 22z"
    return solid(shell, ramp, gleam(-14, -16, 12, opacity=0.5), outline=3) + _sign(fan, ramp)


def row_beam(ramp=BLUE):
    return slab(60, 36, ramp, radius=18, outline=3) + _sign(at(0, 0, around(2, _pointer(22)), rotate=90), ramp)


def column_beam(ramp=PINK):
    return solid(box(33, 57, 17), ramp, gleam(-7, -18, 11, -45), outline=3) + _sign(around(2, _pointer(21)), ramp)


def blaster(ramp=ORANGE):
    return (solid(star(31, points=8, inner=0.68, rounding=3), ramp, outline=3)
            + at(0, -1, flat(star(18, points=8, inner=0.55), RED.shade), flat(star(11, points=8, inner=0.55), GOLD.light),
                 flat(oval(4), WHITE)))

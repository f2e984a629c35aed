"""The badges that spring up on a block whose count changes. They carry words, so they stay at full density."""

from kit import *


def badge(t, words, ramp, radius):
    """A starburst that springs up from the frame's lower edge."""
    size = lerp(0.3, 1, back_out(t, 2.4))
    burst_shape = solid(star(radius, points=10, inner=0.76, rounding=3), ramp, outline=3)
    return at(0, radius * (1 - size), burst_shape, text(words, radius * 0.86, y=-2), scale=size, rotate=-8 - 20 * (1 - t) ** 2)


sequence("crit_%d.png", range(1, 7), 72, 72, lambda t: badge(t, "\u22122", ORANGE, 26))
sequence("lucky_double_%d.png", range(1, 12), 98, 98, lambda t: badge(t, "×2", VIOLET, 36))
sequence("lucky_halve_%d.png", range(1, 12), 98, 98, lambda t: badge(t, "÷2", GREEN, 36))

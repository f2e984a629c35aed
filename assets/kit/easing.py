"""Curves over t from 0 to 1, for frame sequences."""

import math


def lerp(start, end, t):
    return start + (end - start) * t


def span(t, start, end):
    """The stretch of t from start to end, as a t of its own: 0 before it, 1 after."""
    return min(1, max(0, (t - start) / (end - start)))


def ease_in(t, power=2):
    return t ** power


def ease_out(t, power=2):
    return 1 - (1 - t) ** power


def ease_in_out(t):
    return t * t * (3 - 2 * t)


def back_out(t, overshoot=1.7):
    return 1 + (overshoot + 1) * (t - 1) ** 3 + overshoot * (t - 1) ** 2


def pulse(t):
    """0, up to 1 at the middle, and back to 0."""
    return max(0, math.sin(math.pi * t))


def wave(t, cycles=1, phase=0):
    """Between -1 and 1; loops."""
    return math.sin(math.tau * (t * cycles + phase))

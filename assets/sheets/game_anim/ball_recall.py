"""A role calls its balls back: they rain down into rings round it."""

from kit import *

FEET = (17, -22)  # where the role stands, seen from where the code puts this effect


def recall(t):
    rings = "".join(at(0, 0, shockwave(span(t, start, start + 0.5), 74, BLUE.light, 12), scale=(1, 0.3)) for start in (0.2, 0.45) if t > start)
    streaks = ""
    for index, x in enumerate((-44, 30, -12, 50, 10, -30)):
        fall = span(t, index * 0.08, index * 0.08 + 0.5)
        streak = flat("M-6 0L0-40L6 0z", BLUE.light, opacity=0.7) + orb(8, SILVER, outline=2)
        streaks += at(x * (1 - 0.4 * fall), lerp(-140, -6, ease_in(fall)), streak, opacity=min(1, 3 * pulse(fall)))
    return at(*FEET, at(0, -44, glow(76, BLUE.light, 0.5 * pulse(t))), rings, streaks)


sequence("g_anim_down_ball_%d.png", range(21), 200, 400, recall)

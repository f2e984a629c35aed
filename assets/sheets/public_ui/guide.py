"""The tutorial's pointers."""

from kit import *

GLOVE = ("M-10 52V10a10 10 0 0 1 20 0V36q14-7 19 4q14-5 17 6q15-2 15 13V72q0 14-11 24H2Q-8 88-26 64"
         "q-7-12 2-16q7-3 14 8z")


def hand():
    """Its fingertip is at the origin."""
    glove = solid(GLOVE, SNOW, line("M10 36V54M29 41V56M46 47V59", INK, 2.5), lip=6)
    return at(0, 0, glove, at(26, 100, slab(62, 22, BLUE, radius=8, outline=3.5)), rotate=-24)


def tapping(t):
    pressed = ease_in(span(t, 0.1, 0.35)) - ease_in_out(span(t, 0.5, 0.9))
    ripples = "".join(shockwave(span(t, start, start + 0.45), 56, colour, 10)
                      for start, colour in ((0.35, GOLD.light), (0.47, WHITE)) if t > start)
    return ripples + at(16 * (1 - pressed), 20 * (1 - pressed), hand(), scale=lerp(1, 0.88, pressed), rotate=-6 * pressed)


sequence("xsyd_hand_%d.png", range(30), 260, 290, tapping, loop=True)
frame("guide_arrow.png", 76, 76, arrow(76))

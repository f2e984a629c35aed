"""The magic of the chests: a change of shape, and a curse that sinks into the hand."""

from kit import *


def spiral(radius, turn, colour, width):
    """One arm, from the middle out to the radius."""
    return line(polyline(polar(radius * step / 16, turn + step * 11) for step in range(3, 17)), colour, width)


def transformation(t):
    """Sparks are drawn into a light, which bursts."""
    gather, scatter_out = span(t, 0, 0.55), span(t, 0.5, 1)
    sparks = around(8, at(0, -lerp(92, 8, ease_in(gather)), sparkle(15 * pulse(gather), GOLD.light)))
    drawing = glow(30 + 75 * pulse(t), GOLD.body, 0.95 * pulse(t)) + at(0, 0, sparks, rotate=200 * gather)
    drawing += at(0, 0, sparkle(80), scale=pulse(span(t, 0.3, 0.8)), rotate=90 * t)
    if scatter_out > 0:
        drawing += shockwave(scatter_out, 100, GOLD.light) + burst(scatter_out, 92, [gold_star(24), sparkle(13)])
    return drawing


def black_hole(t):
    arms = around(4, spiral(70, 400 * t, VIOLET.body, 11), spiral(62, 400 * t + 40, PINK.light, 4))
    return glow(90, VIOLET.shade, 0.95) + arms + flat(oval(26 + 3 * wave(t, 2)), INK, 4, ink=VIOLET.light)


sequence("fx_brk_chg_%d.png", range(24), 220, 220, transformation)
sequence("blackhole_%d.png", range(20), 180, 180, black_hole)


def chosen_ring(t):
    """Three lights chase each other round whatever wants attention."""
    comet = "".join(line(arc(56, -length, 0), WHITE, 9 - length / 12, opacity=0.45) for length in (20, 45, 75))
    return (blur(4, line(oval(56), GOLD.body, 9)) + line(oval(56), GOLD.light, 3)
            + at(0, 0, around(3, comet, at(0, -56, sparkle(13))), rotate=112.5 * t))


sequence("texiao_daoju_guangquan_%d.png", range(16), 140, 140, chosen_ring)

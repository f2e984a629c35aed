"""What flashes over a block: critical slashes and the burst as it breaks."""

from kit import *


def slash(t, ramp):
    head, tail = lerp(-20, 74, ease_out(span(t, 0, 0.45))), lerp(-74, 50, ease_in(span(t, 0.2, 1)))
    belly = (head - tail) * 0.2

    def blade(thickness):
        return f"M{tail:.1f} 6Q{(head + tail) / 2:.1f} {-8 - thickness:.1f} {head:.1f} 6Q{(head + tail) / 2:.1f} {-8 + thickness * 0.5:.1f} {tail:.1f} 6z"

    return (blur(4, flat(blade(belly * 1.4), ramp.body)) + flat(blade(belly), ramp.light, 2, ink=ramp.body)
            + flat(blade(belly * 0.55), WHITE) + burst(lerp(0.15, 0.85, t), 50, [sparkle(9, ramp.light)], count=5))


def shatter(t):
    flash = 1 - span(t, 0.1, 0.45)
    core = flat(star(lerp(34, 68, ease_out(span(t, 0, 0.3))), points=8, inner=0.42), GOLD.light) + glow(40, opacity=1)
    return (at(0, 0, glow(80, GOLD.light), core, opacity=flash, rotate=30 * t) + shockwave(span(t, 0, 0.8), 78, CREAM, 12)
            + burst(t, 86, [sparkle(13, GOLD.light), flat(oval(4), WHITE), sparkle(9)], count=12, fall=10))


for letter, ramp in {"b": BLUE, "g": GREEN, "v": VIOLET, "y": GOLD}.items():
    sequence(f"knifelight_{letter}_%d.png", range(1, 6), 160, 120, lambda t: slash(t, ramp))

sequence("destroyed_%d.png", range(1, 19), 200, 200, shatter)

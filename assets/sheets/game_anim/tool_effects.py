"""What the thunder, water and eye tools look like at work; the hammer's swing is in game_ui."""

from kit import *


def ball_lightning(t):
    def fork(index):
        turn = index * 360 / 7 + 140 * t
        return polyline(polar(radius, turn + 17 * wave(t, 2, index * 0.37 + radius / 29)) for radius in (24, 38, 50, 66))

    forks = "".join(fork(index) for index in range(7))
    return (glow(78, BLUE.body, 1) + line(forks, BLUE.light, 6, opacity=0.7) + line(forks, WHITE, 2.5) + glow(48, WHITE, 1)
            + at(0, 0, bolt(72 + 8 * wave(t)), rotate=7 * wave(t, 2)))


def potion_shower(t):
    """The flask tips over the role's head, which is at (-8, 20), and the role lights up."""
    flask = at(26, -78, potion(66), rotate=-115 * ease_in_out(span(t, 0.1, 0.35)),
               scale=back_out(span(t, 0, 0.15)) * (1 - span(t, 0.7, 0.85)))
    falls = [span(t, start, start + 0.22) for start in (0.26, 0.32, 0.38, 0.44, 0.5)]
    drops = "".join(at(-6 + 5 * wave(index / 3), lerp(-60, 4, ease_in(fall)), orb(8, PINK, outline=2))
                    for index, fall in enumerate(falls) if 0 < fall < 1)
    lit = span(t, 0.42, 1)
    aura = glow(64, PINK.body, 0.8 * pulse(lit)) + burst(lit, 56, [sparkle(12), sparkle(9, PINK.light)], fall=-30)
    return (at(-8, 50, aura) if lit else "") + drops + flask


sequence("texiao_leiji_%d.png", range(6), 160, 160, ball_lightning, loop=True)
sequence("baoliyaoshui_%d.png", range(18), 150, 280, potion_shower)
frame("zd_djsy_time.png", 320, 320, rays(158, BLUE.light, 16, 0.8), glow(130, WHITE, 0.7))

"""What the four tools look like at work."""

from kit import *

IMPACT = 13 / 29  # the game breaks the block 13 frames into the swing


def hammer_swing(t):
    """The hammer turns about the end of its handle, and its head lands on the middle of the frame."""
    raised = lerp(25, 72, ease_out(span(t, 0, 0.3))) * (1 - ease_in(span(t, 0.35, IMPACT)))
    rebound = 16 * pulse(span(t, IMPACT, 0.62))
    lying = at(-52, 0, hammer(150), rotate=-128, scale=back_out(span(t, 0, 0.14)))
    swing = at(76, -44, lying, rotate=raised + rebound, opacity=1 - span(t, 0.68, 0.85))
    if t < IMPACT:
        return around(4, line("M-40-26V-40H-26", GOLD.light, 5, outline=2)) + swing
    after = span(t, IMPACT, 1)
    flash = at(0, 0, flat(star(66, points=9, inner=0.55), radial(WHITE, GOLD.body), 3), scale=1 - span(after, 0.05, 0.3))
    return shockwave(span(after, 0, 0.6), 100, GOLD.light) + flash + swing + burst(after, 104, [gold_star(26), sparkle(12)], fall=24)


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


sequence("chuizi_%d.png", range(1, 31), 300, 380, hammer_swing)
sequence("texiao_leiji_%d.png", range(6), 160, 160, ball_lightning, loop=True)
sequence("baoliyaoshui_%d.png", range(18), 150, 280, potion_shower)
frame("zd_djsy_time.png", 320, 320, rays(158, BLUE.light, 16, 0.8), glow(130, WHITE, 0.7))

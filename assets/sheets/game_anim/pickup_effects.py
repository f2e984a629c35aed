"""What the pickups do: the beam along a row or column, the blast, and the glint on a coin."""

from kit import *
from sheets.game_obj._pickups import COIN

BEAM_LENGTH = 1136  # upright, and turned for a row; the bars hide its ends


def beam(t):
    width = 44 * lerp(0.45, 1, span(t, 0, 0.25)) * (1 - 0.92 * span(t, 0.3, 1))
    haze = linear((0, BLUE.body, 0), (0.5, BLUE.body, 0.9), (1, BLUE.body, 0), to=(1, 0))
    crackle = polyline((wave(y / 97, phase=t * 1.7) * wave(y / 41) * (12 + 16 * t), y) for y in range(-570, 590, 19))
    sparks = scatter(26, 30 + 34 * t, BEAM_LENGTH, lambda rng: sparkle(rng.uniform(4, 9) * (1.2 - t)))
    return at(0, 0, flat(box(width * 1.8, BEAM_LENGTH), haze), flat(box(width * 0.6, BEAM_LENGTH), BLUE.light),
              flat(box(width * 0.3, BEAM_LENGTH), WHITE), line(crackle, WHITE, 2), sparks, opacity=1 - 0.7 * span(t, 0.6, 1))


def blast(t):
    grown = lerp(0.35, 1, ease_out(span(t, 0, 0.45), 3))
    fire = "".join(flat(star(radius, points=11, inner=0.66, rounding=6), colour)
                   for radius, colour in ((120, RED.body), (100, ORANGE.body), (74, GOLD.light), (44, WHITE)))
    puff = flat(oval(20) + oval(14, x=17, y=6) + oval(13, x=-16, y=7), linear(CREAM, ORANGE.light))
    smoke = around(9, at(0, -lerp(50, 112, ease_out(t)), puff, scale=pulse(span(t, 0.15, 1)) * 1.05))
    return (at(0, 0, glow(134, ORANGE.body), fire, scale=grown, rotate=16 * t, opacity=1 - span(t, 0.3, 0.7)) + smoke
            + shockwave(t, 130, GOLD.light, 16) + burst(t, 122, [sparkle(13, GOLD.light), flat(oval(5), ORANGE.body)], count=14))


def glint(t):
    streak = at(lerp(-36, 36, span(t, 0, 0.55)), 0, flat(box(9, 70) + box(3, 70, x=-9), WHITE), rotate=30, opacity=0.7)
    return clip(oval(COIN * 0.43), streak) + at(13, -14, sparkle(12), scale=pulse(span(t, 0.4, 0.85)), rotate=90 * t)


sequence("special_line_%d.png", range(1, 9), 84, BEAM_LENGTH, beam)
sequence("special_boom_%d.png", range(1, 14), 280, 280, blast)
sequence("goldflicker_%d.png", range(1, 41), 60, 60, glint, loop=True)

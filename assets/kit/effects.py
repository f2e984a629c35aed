"""Light and motion: glows, rays, sparkles and bursts."""

import random

from bake.svg import define
from kit.colours import GOLD, WHITE, radial
from kit.easing import ease_in, ease_out, lerp, span
from kit.paths import oval, polar, wedge
from kit.shapes import at, flat, gleam, line


def glow(radius, colour=WHITE, opacity=0.7):
    return flat(oval(radius), radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)))


def rays(radius, colour=WHITE, count=12, opacity=0.6):
    """A sunburst that fades towards its rim."""
    fade = define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius:.2f}"',
                  f'<stop offset="0.35" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
    step = 360 / count
    return flat("".join(wedge(radius, (n - 0.25) * step, (n + 0.25) * step) for n in range(count)), fade, opacity=opacity)


def sparkle(radius, colour=WHITE):
    """A four-pointed twinkle."""
    return at(0, 0, flat("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10z", colour), scale=radius / 10)


def scatter(count, width, height, draw, seed=1):
    """`draw(rng)` at random places in a box; the same places for the same seed."""
    rng = random.Random(seed)
    return "".join(at(rng.uniform(-0.5, 0.5) * width, rng.uniform(-0.5, 0.5) * height, draw(rng)) for _ in range(count))


def shockwave(t, radius, colour=WHITE, width=14):
    """A ring that races outwards and thins away."""
    return line(oval(lerp(radius * 0.15, radius - 1, ease_out(t, 3))), colour, width * (1 - t), opacity=1 - ease_in(t))


def burst(t, radius, pieces=None, count=10, fall=0, seed=1):
    """Pieces (a list of drawings, used in turn) that fly apart, tumble, sink by `fall` and shrink away."""
    pieces = pieces or [sparkle(10, GOLD.light)]
    rng = random.Random(seed)
    drawing = ""
    for index in range(count):
        x, y = polar(radius * rng.uniform(0.55, 1) * ease_out(t, 3), (index + rng.uniform(-0.3, 0.3)) * 360 / count)
        drawing += at(x, y + fall * t * t, pieces[index % len(pieces)], rotate=rng.uniform(-300, 300) * t,
                      scale=rng.uniform(0.7, 1.1) * (1 - ease_in(span(t, 0.4, 1))))
    return drawing


def bubble(radius):
    film = radial((0.6, WHITE, 0.2), (1, WHITE, 0.7))
    return flat(oval(radius - 1.5), film, outline=3, ink=WHITE) + gleam(-radius * 0.45, -radius * 0.6, radius * 0.4, -38)

"""Things that appear all over the game. Each takes `size`, the side of the square that it fills."""

import functools

from kit.colours import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, SILVER, SNOW, TEAL, VIOLET, WHITE, WOOD,
                         radial)
from kit.effects import sparkle
from kit.paths import arc, box, oval, polygon, star
from kit.shapes import at, flat, gleam, line, mirrored, solid

EDGE = 6  # an icon's outline, on the 100 x 100 square that icons are drawn in


def icon(draw):
    """Makes a drawing on the 100 x 100 square round the origin into a function of its size."""
    @functools.wraps(draw)
    def sized(size, *arguments, **options):
        return at(0, 0, draw(*arguments, **options), scale=size / 100)

    return sized


def piece(path, ramp, *details, lip=7):
    """`solid` with an icon's outline."""
    return solid(path, ramp, *details, lip=lip, outline=EDGE)


# Money and prizes

@icon
def coin():
    emblem = star(27, rounding=4)
    face = line(oval(35, y=-2), GOLD.shade, 3.5, opacity=0.55) + flat(emblem, GOLD.light) + at(0, -3, flat(emblem, GOLD.shade))
    return piece(oval(46), GOLD, face, gleam(-20, -30, 26, -35))


@icon
def coin_pile():
    def lying(x, y):
        return at(x, y, solid("M-24-6v11a24 10 0 0 0 48 0v-11z", GOLD.towards(GOLD.shade, 0.6), lip=2, outline=4.5),
                  flat(oval(24, 10, y=-6), GOLD, 4.5), flat(oval(13, 4.5, y=-6), GOLD.shade, opacity=0.5))

    stacks = "".join(lying(x, y) for x, top, bottom in ((8, -26, 14), (-22, 5, 32)) for y in range(bottom, top - 1, -13))
    return stacks + at(22, 20, coin(54)) + at(-30, -28, sparkle(12))


@icon
def gold_bag():
    return (piece("M-13-22L-24-44q12-5 24 2q12-7 24-2L13-22z", WOOD, lip=3)
            + piece("M-13-24C-34-10-44 10-42 26C-40 42-22 46 0 46S40 42 42 26C44 10 34-10 13-24z", WOOD, gleam(-25, 2, 20, -55, 0.4))
            + flat(box(38, 10, 5, y=-22), RED, 5) + at(0, 15, coin(42)))


@icon
def gem(ramp=TEAL):
    facets = (flat("M-46-12H46L0 44z", ramp.body) + flat("M18-12H46L0 44z", ramp.shade) + flat("M-18-12H18L0 44z", ramp)
              + flat("M-26-38H26L46-12H-46z", ramp.light) + mirrored(flat("M26-38L46-12H18z", ramp.body))
              + flat("M0-38L18-12H-18z", WHITE, opacity=0.75))
    return piece(polygon([(-26, -38), (26, -38), (47, -12), (0, 46), (-47, -12)], 4), ramp, facets) + at(-24, -24, sparkle(15))


@icon
def helmet():
    return (piece("M-39 20C-41-16-22-33 0-33S41-16 39 20z", GOLD, gleam(-24, -12, 20, -55), lip=0)
            + piece("M-10 18V-33q0-6 10-6t10 6V18z", ORANGE, lip=0)
            + piece("M-42 15H42q6 2 5 9q-2 7-12 8Q0 39-35 32q-10-1-12-8q-1-7 5-9z", ORANGE, lip=6)
            + flat(oval(14, y=-2), SILVER, 5) + flat(oval(7.5, y=-2), radial(WHITE, BLUE.light)))


@icon
def chest(opened=False, wood=WOOD):
    straps = mirrored(flat(box(12, 120, x=27), GOLD, 4))
    base = piece(box(86, 42, 7, y=20), wood, line("M-43 20H43", wood.shade, 3), straps)
    if opened:
        lid = piece("M-38 0L-44-34q0-10 12-10H32q12 0 12 10L38 0z", wood.towards(INK, 0.35), lip=0)
        return lid + "".join(at(x, y, coin(32)) for x, y in ((-22, -5), (22, -5), (0, -13))) + base + flat(box(18, 16, 5, y=7), GOLD, 4.5)
    lid = piece("M-45 2V-14q0-24 24-24H21q24 0 24 24V2z", wood, straps, flat(box(30, 7, 4, y=-28), WHITE, opacity=0.4), lip=5)
    return base + lid + flat(box(22, 27, 7, y=3), GOLD, 4.5) + flat(oval(3.8) + box(4, 10, 2, y=6), INK)


@icon
def gift(ramp=RED):
    ribbon = flat(box(17, 120), GOLD, 4.5)
    return (mirrored(flat("M0-22C8-52 40-48 32-30Q26-20 0-22z", GOLD, 5.5)) + piece(box(72, 52, 7, y=19), ramp, ribbon)
            + piece(box(86, 22, 7, y=-12), ramp, ribbon, gleam(-26, -17, 14, 0), lip=5))


@icon
def gold_star(ramp=GOLD):
    return at(0, 4, piece(star(53, inner=0.54, rounding=9), ramp, gleam(-9, -18, 20, -55)))


@icon
def crown():
    points = [(-38, 34), (-44, -18), (-20, 2), (0, -30), (20, 2), (44, -18), (38, 34)]
    return (piece(polygon(points, 4), GOLD, lip=9) + "".join(flat(oval(7, x=x * 0.92, y=y - 3), GOLD, 5) for x, y in points[1::2])
            + flat(oval(7, y=13), RED, 4) + mirrored(flat(oval(4.5, x=22, y=15), BLUE, 3.5)))


@icon
def trophy():
    return (mirrored(line("M26-30H40Q42-4 18 0", GOLD.body, 6, outline=5)) + flat(box(14, 26, y=18), GOLD.shade, EDGE)
            + piece("M-29-42H29V-20C29 2 16 12 0 12S-29 2-29-20z", GOLD, at(0, -17, flat(star(14), GOLD.shade)), gleam(-19, -26, 18, -85))
            + piece(box(52, 17, 6, y=37), VIOLET, lip=4))


@icon
def heart(ramp=RED):
    return piece("M0 42C-24 26-46 8-46-14C-46-42-12-48 0-22C12-48 46-42 46-14C46 8 24 26 0 42z", ramp, gleam(-26, -22, 22, -40))


# The four tools

@icon
def hammer():
    handle = piece(box(17, 72, 8, y=16), WOOD, flat(box(20, 26, y=40), RED, 4), lip=0)
    head = piece(box(60, 36, 6, y=-24), GOLD, flat(box(34, 6, 3, y=-34), WHITE, opacity=0.6))
    return at(-6, 4, handle, head, mirrored(piece(box(15, 44, 7, x=30, y=-24), ORANGE)), rotate=38, scale=0.92)


@icon
def eye():
    iris = flat(oval(22, y=3), radial(TEAL.light, BLUE.body, BLUE.shade), 4) + flat(oval(10.5, y=3), INK) + flat(oval(6, x=-8, y=-6), WHITE)
    return (line("M0-28V-41M-23-22L-31-33M23-22L31-33", INK, 7)
            + piece("M-46 5Q-24-27 0-27T46 5Q24 34 0 34T-46 5z", SNOW, iris, lip=5))


@icon
def bolt(ramp=GOLD):
    shape = polygon([(-10, -46), (28, -46), (11, -13), (36, -13), (-18, 50), (-6, 9), (-33, 9)], 3)
    return piece(shape, ramp, line("M-5-37L-19-2", WHITE, 5, opacity=0.7), lip=6)


@icon
def potion(ramp=PINK):
    flask = "M-12-32V-18A34 33 0 1 0 12-18V-32z"
    liquid = (flat("M-40 2q20-10 40-1t40-3V60H-40z", ramp) + flat(oval(40, 14, y=50), ramp.shade)
              + at(0, 21, sparkle(14)) + flat(oval(3.5, x=18, y=12) + oval(2.5, x=-17, y=27), WHITE, opacity=0.8))
    return (piece(box(22, 16, 5, y=-39), WOOD, lip=0) + piece(flask, BLUE.towards(WHITE, 0.7), liquid, gleam(-20, -1, 18, -55, 0.9))
            + flat(box(36, 10, 5, y=-30), SNOW, 5))


# Other things

@icon
def video():
    """A clapperboard: this costs a rewarded video."""
    stripes = "".join(flat(f"M{x} 10l10-20h12l-10 20z", VIOLET.shade) for x in range(-42, 44, 24))
    return (piece(box(84, 56, 10, y=16), VIOLET, flat(polygon([(-12, -3), (19, 14), (-12, 31)], 4), WHITE))
            + at(-1, -27, piece(box(86, 19, 5), SNOW, stripes, lip=0), rotate=-11))


@icon
def padlock():
    return (line("M-21 0V-19a21 21 0 0 1 42 0V0", SILVER.body, 10, outline=5.5)
            + piece(box(74, 54, 13, y=18), GOLD, flat(oval(8, y=11) + box(7, 19, 3, y=21), INK), gleam(-22, 1, 14, 0)))


@icon
def clock():
    return (flat(box(22, 11, 4, y=-42), SILVER, 5) + at(0, 6, piece(oval(41), BLUE), flat(oval(29, y=-1), CREAM, 4),
                                                       line("M0-19V-1L13 7", INK, 5.5)))


@icon
def clipboard():
    return (piece(box(72, 84, 10, y=4), WOOD) + flat(box(52, 60, 4, y=4), CREAM, 4) + flat(box(34, 17, 6, y=-37), SILVER, 5)
            + line("M-14 6l10 11l19-23", GREEN.shade, 9))


@icon
def pumlet(ramp=ORANGE):
    """One of the townsfolk, standing and smiling."""
    def limb(x, y, rotate):
        return at(x, y, flat(oval(12, 6.5), ramp.body, 3), rotate=rotate)

    def open_eye(x):
        return flat(oval(7.5, 9, x, 0), WHITE, 2.2) + flat(oval(4.4, x=x * 0.9, y=1), INK) + flat(oval(1.6, x=x * 0.9 + 1.5, y=-0.8), WHITE)

    sprout = flat("M0-28Q-1-47 19-47Q19-30 0-28z", GREEN, 2.6) + flat("M0-28Q-2-41-15-39Q-13-28 0-28z", GREEN, 2.6)
    face = (open_eye(-10.5) + open_eye(10.5) + mirrored(flat(oval(5, 4, 21, 11), PINK.shade, opacity=0.4))
            + flat("M-6 12Q0 14 6 12Q5 20 0 20T-6 12z", RED.shade, 2.2))
    body = solid("M0-29C21-29 32-7 32 14C32 32 19 41 0 41S-32 32-32 14C-32-7-21-29 0-29z", ramp,
                 flat(oval(16, 8, y=31), CREAM, opacity=0.55), gleam(-13, -18, 13, -40), lip=3, outline=3.2)
    return sprout + mirrored(limb(14, 41.5, 0), limb(35, 20, 50)) + body + face


# Signs for buttons: white with an ink edge unless given a colour

@icon
def cross(colour=WHITE):
    return line("M-29-29L29 29M29-29L-29 29", colour, 22, outline=8)


@icon
def tick(colour=WHITE):
    return line("M-31 3L-10 25L31-25", colour, 21, outline=8)


@icon
def plus(colour=WHITE):
    return line("M0-30V30M-30 0H30", colour, 22, outline=8)


@icon
def arrow(ramp=GOLD):
    """Points up."""
    return piece(polygon([(0, -49), (45, 4), (18, 4), (18, 45), (-18, 45), (-18, 4), (-45, 4)], 6), ramp, gleam(-10, -19, 24, -50))


@icon
def play_sign(colour=WHITE):
    return flat(polygon([(-32, -47), (48, 0), (-32, 47)], 12), colour, 8)


@icon
def pause_sign(colour=WHITE):
    return mirrored(flat(box(27, 80, 10, x=22), colour, 8))


@icon
def home_sign(colour=WHITE):
    return flat(polygon([(0, -46), (49, 2), (33, 2), (33, 41), (11, 41), (11, 12), (-11, 12), (-11, 41), (-33, 41), (-33, 2),
                         (-49, 2)], 5), colour, 8)


@icon
def retry_sign(colour=WHITE):
    head = polygon([(-6, -49), (24, -28), (-6, -7)], 3)
    return at(0, 4, line(head, INK, 14), line(arc(30, 75, 355), colour, 15, outline=7), flat(head, colour))


@icon
def speaker(on=True, colour=WHITE):
    cone = flat(polygon([(-44, -16), (-24, -16), (5, -41), (5, 41), (-24, 16), (-44, 16)], 6), colour, 8)
    if on:
        return cone + line(arc(22, 58, 122) + arc(41, 52, 128), colour, 7, outline=5)
    return cone + at(30, 0, cross(40, RED.body))

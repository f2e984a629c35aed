"""The twenty balls, each 100 high round its centre of mass.

`edge` is the width of the outline, which must be heavier on a ball in flight than on its large picture.
"""

from kit import *

LIME = Ramp("#f6ffa0", "#cdea3a", "#86b021")
COAL = Ramp("#8a86b0", "#4d4878", "#322c58")


def _round(edge, ramp, *details):
    return orb(52, ramp, *details, outline=edge)


def pearl(edge):
    return _round(edge, Ramp(WHITE, "#e6e9ff", "#a9aee0"), line(arc(33, 115, 195), PINK.light, 7))


def tennis(edge):
    return _round(edge, LIME, mirrored(line("M38-36Q-2 0 38 36", LIME.shade, 13), line("M38-36Q-2 0 38 36", WHITE, 8)))


def basketball(edge):
    return _round(edge, ORANGE, line("M0-50V50M-50 0H50M-36-36Q-8 0-36 36M36-36Q8 0 36 36", INK, edge * 0.65))


def football(edge):
    patch = polygon(polar(19, 72 * corner) for corner in range(5))
    return _round(edge, SNOW, flat(patch, INK), around(5, line("M0-18V-36", INK, 3), at(0, -49, flat(patch, INK), rotate=180)))


def melon(edge):
    stripes = "M0-50l4 14l-7 14l7 15l-7 15l7 14l-5 14l1 14"
    side = "M10-48l14 12l-1 13l9 13l-5 14l4 13l-9 12l-6 16"
    return _round(edge, GREEN, line(stripes, "#17603f", 10), mirrored(line(side, "#17603f", 10)))


def candy(edge):
    return _round(edge, SNOW, around(5, flat("M0 0Q-22-26 2-54L34-44Q0-30 0 0z", RED.body)))


def windmill(edge):
    sails = "".join(at(0, 0, flat("M0 0L-6-53Q42-52 38-8z", ramp, edge * 0.8), flat("M3-5L33-12L1-28z", ramp.shade, opacity=0.6),
                       rotate=90 * index) for index, ramp in enumerate((RED, GOLD, GREEN, BLUE)))
    return sails + flat(oval(9), WHITE, edge * 0.6)


def love_heart(edge):
    return solid("M0 48C-26 32-51 12-51-14C-51-46-14-54 0-26C14-54 51-46 51-14C51 12 26 32 0 48z", PINK.towards(RED.body, 0.35),
                 gleam(-28, -24, 26, -40), lip=9, outline=edge)


def doughnut(edge):
    ring = oval(52 - edge / 2) + "M-13 0a13 13 0 1 0 26 0a13 13 0 1 0-26 0z"
    sprinkles = "".join(at(*polar(28, turn), line("M-4 0H4", colour, 5), rotate=turn * 2.3)
                        for turn, colour in zip(range(10, 360, 45), (WHITE, BLUE.body, GOLD.light, GREEN.body) * 2))
    dough = Ramp(GOLD.light, ORANGE.light, WOOD.light)
    return solid(ring, dough, flat(star(44, points=9, inner=0.82, rounding=8), PINK.body), sprinkles, outline=edge)


def wishing_star(edge):
    face = mirrored(flat(oval(4.5, 7, 11, -3), INK)) + line("M-6 11Q0 17 6 11", INK, 4)
    return solid(star(59, inner=0.58, rounding=10), GOLD, gleam(-5, -28, 18, -65), face, lip=8, outline=edge)


def ladybird(edge):
    spots = mirrored(flat(oval(9, x=24, y=0) + oval(8, x=18, y=26), INK))
    head = flat(oval(32, 22, y=-42), INK) + mirrored(flat(oval(6.5, x=12, y=-33), WHITE))
    return _round(edge, RED, spots, line("M0-30V50", INK, 5)) + clip(oval(50), head)


def planet(edge):
    bands = line("M-50-20Q0-34 50-16M-50 22Q0 8 50 28", PINK.light, 10, opacity=0.8) + flat(oval(11, 7, 16, 0), VIOLET.shade)
    return _round(edge, VIOLET, bands)


def planet_light(edge):
    ring = "M-49-13C-92 0-66 19 0 19S92 0 49-13"
    return glow(74, VIOLET.light, 0.3) + at(0, 0, line(ring, GOLD.light, 8, outline=edge * 0.5), rotate=-20)


def pyramid(edge):
    courses = line("M-50 10H50M-40-12H40M-30-34H30M-24 10V32M4 10V32M-10-12V10", GOLD.shade, 3.5)
    return solid(polygon([(0, -67), (59, 32), (-59, 32)], 6), GOLD, courses, flat("M0-67L60 34H24z", WOOD.shade, opacity=0.45),
                 lip=0, outline=edge)


def snowflake(edge):
    arm = "M0 0V-45M-14-38L0-26L14-38"
    return (around(6, line(arm, INK, 10 + edge * 1.5)) + around(6, line(arm, "#d6f4ff", 10))
            + flat(star(19, points=6, inner=0.75), WHITE) + flat(oval(7), BLUE.body))


def flower(edge):
    petal = oval(19, 22, y=-29)
    return (around(6, flat(petal, INK, edge * 1.4)) + around(6, flat(oval(17, 20, y=-29), linear(WHITE, PINK.light, PINK.body), 2, ink=PINK.shade))
            + orb(21, GOLD, outline=edge * 0.6))


def dice(edge):
    pips = mirrored(flat(oval(9, x=23, y=-25) + oval(9, x=23, y=19), INK)) + flat(oval(10, y=-3), RED.body)
    return solid(box(104 - edge, 104 - edge, 18), SNOW, pips, lip=10, outline=edge)


def soap_bubble(edge):
    film = radial((0.4, BLUE.light, 0.25), (0.85, BLUE.light, 0.75), (1, WHITE, 0.95))
    return (flat(oval(49), film, edge * 0.7, ink=BLUE.shade) + line(oval(45), WHITE, 3.5) + line(arc(34, 100, 160), PINK.light, 7)
            + line(arc(34, 175, 200), GOLD.light, 7) + gleam(-18, -24, 30, -38, 0.95))


def thunder(edge):
    return solid(box(104 - edge, 104 - edge, 22), BLUE.towards(BLUE.shade, 0.4), lip=9, outline=edge) + bolt(92)


def thunder_light(_edge):
    spark = "M-34-58l14-12l10 10l16-14l6 12"
    return at(0, 0, around(4, line(spark, BLUE.body, 10, opacity=0.6), line(spark, WHITE, 4.5)), rotate=12)


def sword(edge):
    edge *= 0.85
    blade = solid(polygon([(0, -52), (15, -28), (17, 18), (-17, 18), (-15, -28)], 2), SILVER.towards(WHITE, 0.4),
                  flat("M0-52H20V20H0z", BLUE.body, opacity=0.45), lip=0, outline=edge)
    return (flat(box(14, 24, y=32), RED, edge) + blade + flat(box(64, 15, 7, y=20), GOLD, edge) + flat(oval(8, y=43), GOLD, edge)
            + flat(oval(5, y=20), RED.body))


def bomb(edge, ramp=COAL, spark=17):
    fuse = line("M26-42Q34-58 46-52", WOOD.light, 6, outline=edge * 0.5) + at(24, -39, flat(box(26, 18, 4), SILVER, edge * 0.8), rotate=32)
    flame = at(50, -52, flat(star(spark, points=7), ORANGE.body), flat(star(spark * 0.6, points=7), GOLD.light))
    return fuse + _round(edge, ramp, at(2, 4, flat(star(25, points=8, inner=0.55), GOLD.body))) + flame


DESIGNS = {"pearl": pearl, "tennis": tennis, "basketball": basketball, "football": football, "melon": melon, "candy": candy,
           "windmill": windmill, "heart": love_heart, "doughnut": doughnut, "star": wishing_star, "ladybird": ladybird,
           "planet": planet, "pyramid": pyramid, "snowflake": snowflake, "flower": flower, "dice": dice, "bubble": soap_bubble,
           "thunder": thunder, "sword": sword, "bomb": bomb}
LIGHTS = {"planet": planet_light, "thunder": thunder_light}

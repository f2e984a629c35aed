"""The shapes and faces of the number blocks.

The count covers a band across the middle, so each kind carries its mark above and below that.
"""

from kit import *

SIDE = 84
STRIP_WIDTH = 174  # two cells less the margins
EDGE = 4
HALF = (SIDE - EDGE) / 2

# Which way each triangle's right angle points.
TRIANGLES = {"upl": (-1, -1), "upr": (1, -1), "lowl": (-1, 1), "lowr": (1, 1)}


def rectangle_corners(width=SIDE):
    reach = (width - EDGE) / 2
    return [(-reach, -HALF), (reach, -HALF), (reach, HALF), (-reach, HALF)]


def triangle_corners(name):
    x, y = (HALF * sign for sign in TRIANGLES[name])
    return [(x, y), (-x, y), (x, -y)]


def rectangle_outline(width=SIDE):
    return box(width - EDGE, SIDE - EDGE, 14)


def triangle_outline(name):
    return polygon(triangle_corners(name), 7)


def brick(ramp=RED, *marks, width=SIDE):
    return slab(width, SIDE, ramp, *marks, radius=14, lip=8)


def triangle(name, ramp=RED):
    x, y = TRIANGLES[name]
    shine = "M30-31H-13" if y < 0 else "M31-16V2"
    return solid(triangle_outline(name), ramp, at(0, 0, line(shine, WHITE, 8, opacity=0.4), scale=(x, 1)), lip=8, outline=EDGE)


def strip():
    grooves = mirrored(line("M62-8V16M72-8V16", RED.shade, 4, opacity=0.55))
    return brick(RED, grooves, width=STRIP_WIDTH)


def moving():
    head = flat(polygon([(15, 15), (32, 23), (15, 31)], 2), WHITE, 2.5, ink=GREEN.shade)
    tread = "".join(flat(oval(2.6, x=x, y=23), GREEN.shade) for x in (-8, 0, 8))
    return brick(GREEN, mirrored(head), tread)


def armoured():
    rivet = flat(oval(4.5), SILVER.shade) + flat(oval(3, y=-1), WHITE)
    plate = flat(box(56, 48, 8, y=-2), SILVER.shade, opacity=0.4) + line("M-21 23H21", WHITE, 2, opacity=0.7)
    return brick(SILVER, plate) + mirrored(at(30, -29, rivet), at(30, 24, rivet))


def golden():
    stamps = "".join(at(x, 24, flat(star(size, rounding=1), GOLD.shade)) for x, size in ((-18, 6), (0, 8.5), (18, 6)))
    return brick(GOLD, at(0, -3, rays(70, WHITE, opacity=0.55)), stamps) + at(28, -28, sparkle(12)) + at(-30, 18, sparkle(6))


def lucky():
    wheel = "".join(flat(wedge(70, index * 30, index * 30 + 30.5), mix(ramp.body, ramp.light, 0.2))
                    for index, ramp in enumerate(SPECTRUM * 2))
    face = at(0, -8, clip(rectangle_outline(), at(0, 6, wheel, glow(32, opacity=0.9))))
    return brick(VIOLET, face) + at(0, -28, flat(star(12, rounding=2), GOLD, 2.5))


def treasure():
    planks = line("M-40 2H40M-40 18H40", WOOD.shade, 2, opacity=0.6)
    lid = flat(box(90, 7, y=-13), WOOD.shade, opacity=0.6) + line("M-40-16H40", INK, 3)
    straps = mirrored(flat(box(11, 100, x=27), GOLD, 2.5), flat(oval(1.8, x=27, y=-27) + oval(1.8, x=27, y=27), GOLD.shade))
    lock = flat(box(20, 22, 6, y=-22), GOLD, 3) + flat(oval(3.2, y=-24) + box(3, 8, 1, y=-19), INK)
    return brick(WOOD, planks, lid, straps) + lock


def crystal():
    table = polygon([(-16, -24), (16, -24), (26, -14), (26, 12), (16, 22), (-16, 22), (-26, 12), (-26, -14)])
    facets = (flat("M-26-40H26L16-24H-16z", WHITE, opacity=0.75) + flat("M-26 40H26L16 22H-16z", TEAL.shade)
              + mirrored(flat("M26-40L40-26L26-14L16-24z", TEAL.light), flat("M40 26L26 40L16 22L26 12z", mix(TEAL.shade, INK, 0.3)),
                         flat("M40-26V26L26 12V-14z", mix(TEAL.body, TEAL.shade, 0.45)))
              + flat(table, TEAL, 1.5, ink=TEAL.light) + clip(table, line("M-24 8L8-26M-12 10L22-26", WHITE, 5, opacity=0.35)))
    cut = [(-24, -40), (24, -40), (40, -24), (40, 24), (24, 40), (-24, 40), (-40, 24), (-40, -24)]
    # The setting fills the corners, as balls bounce off the whole square.
    return (solid(rectangle_outline(), VIOLET, lip=8, outline=0) + solid(polygon(cut), TEAL, facets, lip=0, outline=2.5)
            + line(rectangle_outline(), INK, EDGE) + at(-22, -25, sparkle(12)))

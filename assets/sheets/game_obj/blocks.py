"""The number blocks: each face at rest and as it is hit, and the shadows."""

from kit import *
from sheets.game_obj._bricks import *

SQUARES = {"normal": brick, "double": armoured, "move": moving, "gold": golden, "lucky": lucky, "ads": treasure, "gem": crystal}
SHADOW_NAMES = {"upl": "tl", "upr": "tr", "lowl": "bl", "lowr": "br"}


def face(name, width, outline, drawing):
    frame(f"play_brick_{name}.png", width, SIDE, drawing)
    frame(f"play_brick_{name}_hit.png", width, SIDE, drawing, flat(outline, WHITE, opacity=0.42), line(outline, CREAM, EDGE))


def shadow(name, width, outline):
    # The block sets its shadow 12 down and to the left; drawn this far back, it stays clear of the neighbours.
    frame(f"play_brick_shadow_{name}.png", width + 16, SIDE + 16, at(7, -4, flat(outline, "#0d0724", EDGE, 0.35, ink="#0d0724")))


for name, draw in SQUARES.items():
    face(name, SIDE, rectangle_outline(), draw())
shadow("normal", SIDE, rectangle_outline())

face("strip", STRIP_WIDTH, rectangle_outline(STRIP_WIDTH), strip())
shadow("strip", STRIP_WIDTH, rectangle_outline(STRIP_WIDTH))

for name in TRIANGLES:
    face(f"triangle_{name}", SIDE, triangle_outline(name), triangle(name))
    shadow(f"triangle_{SHADOW_NAMES[name]}", SIDE, triangle_outline(name))

frame("play_brick_ads_x.png", 44, 44, orb(18, RED), at(0, -1, cross(20)))

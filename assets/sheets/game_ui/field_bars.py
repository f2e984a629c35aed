"""The bar above the play field and the pavement below it. Their inner edges are where balls bounce and land."""

from kit import *

WIDTH, HEIGHT = 640, 110


def band(top, bottom, fill, opacity=1):
    return flat(box(WIDTH, bottom - top, y=(top + bottom - HEIGHT) / 2), fill, opacity=opacity)


def paving_stone(x, y):
    return at(x, y, flat(box(74, 30, 9), NAVY.shade, opacity=0.5), flat(box(74, 28, 9, y=-2), NAVY.light, opacity=0.55))


kerb = VIOLET.towards(NAVY.light, 0.45)

studs = "".join(flat(oval(1.8, x=x, y=47), kerb.light) for x in range(-300, 320, 40))
frame("play_bg_up.png", WIDTH, HEIGHT, band(0, HEIGHT, NAVY), band(95, HEIGHT, INK), band(97, 107, linear(kerb.body, kerb.shade)), studs)

paving = "".join(paving_stone(x + 40 * (row % 2), -16 + 36 * row) for row in range(3) for x in range(-320, 360, 80))
frame("play_bg_low.png", WIDTH, HEIGHT, band(0, HEIGHT, NAVY.body), paving, band(20, HEIGHT, linear((0, INK, 0), (1, INK, 0.55))),
      band(0, 20, INK), band(3, 17, linear(kerb.light, kerb.body, kerb.shade)))

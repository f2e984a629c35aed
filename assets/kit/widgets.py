"""The parts of windows: panels, buttons, bars and banners."""

from kit.colours import CREAM, EMBER, INK, NAVY, ORANGE, RED, SAND, VIOLET, WHITE
from kit.lettering import text
from kit.paths import box, polygon
from kit.shapes import at, clip, flat, line, mirrored, slab, solid


def well(width, height, fill=CREAM, radius=24, outline=3):
    """A sunken area, shaded under its upper edge."""
    shape = box(width - outline, height - outline, radius)
    inside = flat(shape, fill) + flat(shape, INK, opacity=0.12) + clip(shape, at(0, 5, flat(shape, fill)))
    return inside + (line(shape, INK, outline) if outline else "")


def recess(width, height, radius=18):
    """A quiet well on a cream panel, to hold a list or a picture."""
    return well(width, height, SAND, radius, outline=0)


def panel(width, height, ramp=VIOLET, rim=16):
    """A window: a glossy rim round a cream inside. Its title goes on a `plaque` across the top edge."""
    edge = line(box(width - 13, height - 20, 38, y=-3), WHITE, 2.5, opacity=0.35)
    return (solid(box(width - 4, height - 4, 42), ramp, edge, lip=10, outline=4)
            + at(0, -4, well(width - 2 * rim, height - 2 * rim - 8, radius=28)))


def plaque(width, height=72, ramp=EMBER):
    return at(0, 5, flat(box(width - 6, height, 30), INK, opacity=0.2)) + slab(width, height, ramp, radius=28)


def button(width, height, ramp, *label):
    """A glossy button, with the label on the middle of its face."""
    return slab(width, height, ramp, radius=min(30, height * 0.34)) + at(0, -min(4, height * 0.05), *label)


def bar_back(width, height):
    return well(width, height, NAVY.shade, radius=height / 2)


def bar_front(width, height, ramp=ORANGE):
    """To lie inside a `bar_back` that is 8 wider and higher."""
    stripes = "".join(flat(f"M{x} {height}l{2 * height} {-2 * height}h10l{-2 * height} {2 * height}z", WHITE, opacity=0.18)
                      for x in range(-int(width / 2 + 2 * height), int(width / 2), 24))
    return slab(width, height, ramp, stripes, radius=height / 2, lip=height * 0.2, outline=0)


def banner(width, height, words="", ramp=RED, fill=WHITE):
    """A ribbon with folded tails that measures width x height."""
    tail = height * 0.62
    right, top, bottom = width / 2 - 3, -height * 0.26, height / 2 - 3
    fold = polygon([(right - tail * 1.5, top), (right, top), (right - tail * 0.4, (top + bottom) / 2), (right, bottom),
                    (right - tail * 1.5, bottom)], 3)
    face = width - 2 * tail
    return (mirrored(solid(fold, ramp.towards(ramp.shade, 0.6), outline=4))
            + at(0, -height * 0.09, slab(face, height * 0.82, ramp, radius=12),
                 text(words, height * 0.44, fill, y=-height * 0.04, fit=face - 36) if words else ""))

"""Packs pictures into one texture."""

import math
from dataclasses import dataclass

import numpy as np
from PIL import Image

from bake.errors import SourceError

MAX_SIDE = 4096
BORDER = 1  # pixels round each picture that repeat its edge, so filtering never reaches a neighbour
WIDTH_TRIES = 24  # widths tried on each side of the square, for the one that wastes least


@dataclass
class Region:
    """Where a picture lies in the texture, and which part of it was kept; texture pixels, y down."""

    name: str
    image: Image.Image  # after trimming
    left: int  # of the kept part, in the whole picture
    top: int
    full_size: tuple  # the whole picture's design size times the scale, which may not be whole
    x: int = 0
    y: int = 0


def _cut(picture, cache, scale):
    image = picture.image(cache, scale)
    box = (image.getchannel("A").getbbox() or (0, 0, 1, 1)) if picture.trim else (0, 0, *image.size)
    if picture.trim:
        # One clear pixel stays round the paint, or the repeated border would harden its edge.
        box = max(box[0] - 1, 0), max(box[1] - 1, 0), min(box[2] + 1, image.width), min(box[3] + 1, image.height)
    return Region(picture.name, image.crop(box), box[0], box[1], (picture.width * scale, picture.height * scale))


def _padded(region):
    return region.image.width + 2 * BORDER, region.image.height + 2 * BORDER


def _place(regions, width):
    """Drops each region, tallest first, where the skyline is lowest. Returns the height used."""
    skyline = np.zeros(width, int)
    for region in sorted(regions, key=lambda region: (-region.image.height, -region.image.width, region.name)):
        w, h = _padded(region)
        steps = [0, *(np.flatnonzero(np.diff(skyline[:width - w + 1])) + 1)]
        y, x = min((int(skyline[x:x + w].max()), int(x)) for x in steps)
        skyline[x:x + w] = y + h
        region.x, region.y = x + BORDER, y + BORDER
    return max(1, int(skyline.max()))


def _widths(regions):
    """The widths worth trying: from the widest picture, and from the square that would just hold them all, up."""
    sizes = [_padded(region) for region in regions]
    widest = max(w for w, _ in sizes)
    square = max(widest, math.ceil(sum(w * h for w, h in sizes) ** 0.5))
    steps = range(WIDTH_TRIES + 1)
    tries = {widest, *(round(square + (MAX_SIDE - square) * step / WIDTH_TRIES) for step in steps),
             *(round(widest + (square - widest) * step / WIDTH_TRIES) for step in steps)}
    return sorted(width for width in tries if width >= widest)


def _place_smallest(regions):
    """Places the regions at the width that needs the fewest texture pixels. Returns the texture's size."""
    best = None
    for width in _widths(regions):
        height = _place(regions, width)
        used = max(region.x + region.image.width + BORDER for region in regions)
        if best is None or (height <= MAX_SIDE, -used * height) > (best[1] <= MAX_SIDE, -best[0] * best[1]):
            best = used, height, width
    _place(regions, best[2])
    return best[0], best[1]


def pack(oven, pictures, scale, source):
    """The texture, as an image with straight alpha, and a region for each picture."""
    regions = oven.map(lambda picture: _cut(picture, oven.cache, scale), pictures)
    width, height = _place_smallest(regions) if regions else (1, 1)
    if max(width, height) > MAX_SIDE:
        raise SourceError(source, f"needs a texture of {width}x{height}, and {MAX_SIDE} is the limit; "
                                  "trim pictures or move some to another sheet")
    pixels = np.zeros((height, width, 4), np.uint8)
    for region in regions:
        w, h = _padded(region)
        x, y = region.x - BORDER, region.y - BORDER
        pixels[y:y + h, x:x + w] = np.pad(np.asarray(region.image), ((BORDER,), (BORDER,), (0,)), mode="edge")
    return Image.fromarray(pixels), regions

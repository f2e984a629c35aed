"""assets/skeletons/*.py -> a skeleton's .json, .atlas and .png; docs/skeletons.md has the formats.

A source draws the pieces with `part` and hands them to `skeleton` with the bones and animations.
"""

import io
import json
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

from bake import packing, scripts
from bake.bundle import bundle, write_bundle
from bake.cache import code_digest
from bake.errors import SourceError
from bake.svg import Picture

SCALE = 2  # roles are shown enlarged on the home screen


@dataclass(frozen=True)
class Skeleton:
    path: str
    document: dict
    parts: list
    source: Path


def part(name, width, height, *drawing):
    """An atlas region, drawn like a frame: the origin in the middle, y down."""
    return Picture.from_drawing(name, width, height, "".join(drawing), scripts.current().path, trim=True)


def skeleton(path, document, parts):
    """`path` is under res/, without an ending. Attachments take the size of their parts unless they give one."""
    scripts.declare(Skeleton(path, document, list(parts), scripts.current().path))


def load(oven):
    return [item for path in scripts.find(oven.assets / "skeletons") for item in scripts.run(scripts.Script(path))]


def _sized_document(item):
    """The atlas is finer than design pixels, so every attachment has to state its size."""
    parts = {picture.name: picture for picture in item.parts}

    def sized(name, attachment):
        picture = parts.get(attachment.get("path", name))
        if not picture:
            raise SourceError(item.source, f'{item.path} has no part for the attachment "{name}"')
        return {"width": picture.width, "height": picture.height, **attachment}

    skins = {skin: {slot: {name: sized(name, attachment) for name, attachment in attachments.items()}
                    for slot, attachments in slots.items()}
             for skin, slots in item.document.get("skins", {}).items()}
    return {**item.document, "skins": skins}


def _atlas_entry(region):
    (width, height), (full_width, full_height) = region.image.size, region.full_size
    return (f"{region.name}\n  rotate: false\n  xy: {region.x}, {region.y}\n  size: {width}, {height}\n"
            f"  orig: {full_width}, {full_height}\n  offset: {region.left}, {full_height - region.top - height}\n")


def _write_atlas(oven, item):
    def make():
        image, regions = packing.pack(oven, item.parts, SCALE, item.source)
        png = io.BytesIO()
        image.save(png, "PNG")
        page = f"{PurePosixPath(item.path).name}.png\nsize: {image.width}, {image.height}\n"
        return bundle({f"{item.path}.atlas": page + "".join(map(_atlas_entry, regions)),
                       f"{item.path}.png": png.getvalue()})

    identities = [picture.identity() for picture in item.parts]
    write_bundle(oven, oven.cache.get(make, code_digest(packing.__file__), item.path, identities))


def bake(oven):
    for item in load(oven):
        oven.write(f"{item.path}.json", json.dumps(_sized_document(item), separators=(",", ":")))
        _write_atlas(oven, item)

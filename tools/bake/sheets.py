"""The game's sprite sheets and their file format."""

import plistlib
import struct
import zlib
from dataclasses import dataclass
from pathlib import PurePosixPath

from bake import packing
from bake.bundle import bundle, write_bundle
from bake.cache import code_digest
from bake.texts import DEFAULT_LANGUAGE


@dataclass(frozen=True)
class Sheet:
    name: str  # also its folder under assets/sheets
    side: str  # when it is loaded: "public" always, the others with their screen
    scale: float = 1  # texture pixels per design pixel; below 1 for soft pictures that lose nothing by it

    @property
    def translated(self):
        return self.name.startswith("lang_")

    def stem(self, language):
        if not self.translated:
            return f"obj/{self.name}"
        return f"lang/{self.name}" if language == DEFAULT_LANGUAGE else f"lang_{language}/{self.name}"


SHEETS = (
    Sheet("loading_ui", "loading"),
    Sheet("login_ui", "login"),
    Sheet("public_obj", "public", scale=2),
    Sheet("public_ui", "public"),
    Sheet("lang_public", "public"),
    Sheet("home_obj", "home", scale=2),
    Sheet("home_ui", "home"),
    Sheet("home_big", "home"),
    Sheet("lang_home", "home"),
    Sheet("game_obj", "game", scale=2),
    Sheet("game_ui", "game"),
    Sheet("game_anim", "game", scale=0.5),
    Sheet("block_anim", "game", scale=0.5),
    Sheet("lang_game", "game"),
    Sheet("stage_map", "stages"),
    Sheet("stage_obj", "stages", scale=2),
    Sheet("host_ui", "host"),
)

PVR_VERSION_3 = 0x03525650
PVR_PREMULTIPLIED = 2
PVR_RGBA8888 = b"rgba\x08\x08\x08\x08"


def encode_texture(image):
    """A premultiplied PVR in a CCZ wrapper."""
    header = struct.pack("<II8s9I", PVR_VERSION_3, PVR_PREMULTIPLIED, PVR_RGBA8888,
                         0, 0, image.height, image.width, 1, 1, 1, 1, 0)
    pvr = header + image.convert("RGBa").tobytes()
    return struct.pack(">4sHHII", b"CCZ!", 0, 2, 0, len(pvr)) + zlib.compress(pvr, 3)


def _pair(first, second):
    return f"{{{first:g},{second:g}}}"


def _describe(region):
    (width, height), (full_width, full_height) = region.image.size, region.full_size
    return {
        "frame": f"{{{_pair(region.x, region.y)},{_pair(width, height)}}}",
        "offset": _pair(region.left + (width - full_width) / 2, (full_height - height) / 2 - region.top),
        "rotated": False,
        "sourceSize": _pair(full_width, full_height),
    }


def write(oven, sheet, language, pictures):
    stem = sheet.stem(language)
    texture = f"{stem}.pvr.ccz"

    def make():
        image, regions = packing.pack(oven, pictures, sheet.scale, oven.assets / "sheets" / sheet.name)
        metadata = {"textureFileName": PurePosixPath(texture).name, "size": _pair(*image.size), "scale": sheet.scale}
        plist = plistlib.dumps({"frames": {region.name: _describe(region) for region in regions}, "metadata": metadata})
        return bundle({f"{stem}.plist": plist, texture: encode_texture(image)})

    identities = [picture.identity() for picture in pictures]
    write_bundle(oven, oven.cache.get(make, code_digest(packing.__file__), stem, sheet.scale, identities))

"""assets/layouts/ -> the five layout layers. docs/layouts.md describes the sources."""

import json

from bake.errors import SourceError
from bake.layouts.layers import compile_layers
from bake.layouts.nodes import Catalogue, Frame
from bake.layouts.values import LayoutError
from bake.texts import DEFAULT_LANGUAGE


def _frame(oven, name):
    sheet = oven.frames[name]
    # A translated sheet is loaded for the player's language, which a layout cannot name.
    return Frame("" if sheet.translated else sheet.stem(DEFAULT_LANGUAGE), oven.frame_sizes[name])


def bake(oven):
    catalogue = Catalogue(frames={name: _frame(oven, name) for name in oven.frames},
                          text_ids=oven.texts[DEFAULT_LANGUAGE], animations=oven.animations, files=oven.files)
    root = oven.assets / "layouts"
    try:
        layers = compile_layers(root, catalogue)
    except LayoutError as error:
        raise SourceError(root, error) from None
    for name, layer in layers.items():
        oven.write_scrambled(f"editor/{name}.vet", json.dumps(layer, separators=(",", ":"), ensure_ascii=False))

"""assets/sheets/ and assets/pictures/ -> sprite sheets, the animation table and loose pictures.

The functions above `load` are what a picture source calls; the drawing kit passes them on.
"""

import json
from dataclasses import dataclass
from pathlib import Path

from bake import scripts, sheets
from bake.errors import SourceError
from bake.svg import Picture
from bake.texts import DEFAULT_LANGUAGE


@dataclass(frozen=True)
class Animation:
    name: str
    pattern: str
    numbers: tuple
    cells: dict
    source: Path


def frame(name, width, height, *drawing, trim=False):
    """A picture of this size in design pixels, with the drawing's origin in its middle and y down.

    `trim` leaves clear margins out of the texture; bars and stretched frames must do without.
    """
    scripts.declare(Picture.from_drawing(name, width, height, "".join(drawing), scripts.current().path, trim))


def sequence(pattern, numbers, width, height, draw, loop=False):
    """Trimmed frames `pattern % n`, from `draw(t)` with t from 0 to 1. A loop stops one step short of 1."""
    steps = len(numbers) if loop else max(1, len(numbers) - 1)
    for index, number in enumerate(numbers):
        frame(pattern % number, width, height, draw(index / steps), trim=True)


def animation(name, pattern, numbers, interval, loops=1, restore=False, offset=(0, 0)):
    """A row of the animation table, for AnimLoader::getPublicAnim and the layouts."""
    cells = {"id": name, "res": pattern, "frames": ";".join(map(str, numbers)), "interval": str(interval),
             "loop": str(loops), "restore": str(int(restore)), "offset": "%d|%d" % offset}
    scripts.declare(Animation(name, pattern, tuple(numbers), cells, scripts.current().path))


def language():
    """The language that a source in a lang_ sheet is being drawn for."""
    return scripts.current().language


def phrase(text_id):
    """A text in that language."""
    return scripts.current().texts[text_id]


def load(oven, folder, language_code=DEFAULT_LANGUAGE):
    """The pictures and the animations of all sources in a folder."""
    declared = [Picture.from_file(path.relative_to(folder).with_suffix(".png").as_posix(), path)
                for path in scripts.find(folder, "*.svg")]
    for path in scripts.find(folder):
        declared += scripts.run(scripts.Script(path, oven.texts[language_code], language_code))
    return ([item for item in declared if isinstance(item, Picture)],
            [item for item in declared if isinstance(item, Animation)])


def languages_of(oven, sheet):
    return list(oven.texts) if sheet.translated else [DEFAULT_LANGUAGE]


def _check_unique(items):
    seen = {}
    for item in items:
        if seen.setdefault(item.name, item) is not item:
            raise SourceError(item.source, f'"{item.name}" is already declared in {seen[item.name].source}')


def _check_sheet_folders(root):
    known = [sheet.name for sheet in sheets.SHEETS]
    for path in root.glob("*"):
        if path.name not in known and not path.name.startswith("_"):
            raise SourceError(path, "not a sheet that the game loads: " + ", ".join(known))


def _bake_sheet(oven, sheet):
    folder = oven.assets / "sheets" / sheet.name
    originals, animations = load(oven, folder)
    names = [picture.name for picture in originals]
    for code in languages_of(oven, sheet):
        pictures = originals if code == DEFAULT_LANGUAGE else load(oven, folder, code)[0]
        if sorted(picture.name for picture in pictures) != sorted(names):
            raise SourceError(folder, f'the frames for "{code}" differ from those for "{DEFAULT_LANGUAGE}"')
        sheets.write(oven, sheet, code, pictures)
    oven.frames.update(dict.fromkeys(names, sheet))
    oven.frame_sizes.update({picture.name: (picture.width, picture.height) for picture in originals})
    return originals, animations


def _bake_animation_table(oven, animations):
    _check_unique(animations)
    for item in animations:
        for number in item.numbers:
            oven.require_frame(item.pattern % number, item.source)
        oven.animations[item.name] = item.cells
    oven.write_scrambled("table/table_anim_list.json", json.dumps(oven.animations, indent=1))


def _bake_loose_pictures(oven):
    folder = oven.assets / "pictures"
    pictures, _ = load(oven, folder)
    _check_unique(pictures)
    # A picture that another language draws otherwise goes into that language's folder under ui/, which the game
    # searches first, so that it wins by name.
    versions = [(picture.name, picture) for picture in pictures]
    for code in oven.texts.keys() - {DEFAULT_LANGUAGE}:
        originals = {picture.name: picture.identity() for picture in pictures}
        versions += [(f"ui/{code}/{picture.name}", picture) for picture in load(oven, folder, code)[0]
                     if picture.identity() != originals.get(picture.name)]
    for (name, _), png in zip(versions, oven.map(lambda version: version[1].png(oven.cache), versions)):
        oven.write(name, png)


def bake(oven):
    _check_sheet_folders(oven.assets / "sheets")
    baked = [_bake_sheet(oven, sheet) for sheet in sheets.SHEETS]
    _check_unique(picture for pictures, _ in baked for picture in pictures)
    _bake_animation_table(oven, [item for _, animations in baked for item in animations])
    _bake_loose_pictures(oven)

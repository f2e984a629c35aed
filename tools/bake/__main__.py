"""Bakes the game's assets, or draws contact sheets of its pictures."""

import argparse
import os
import sys
from pathlib import Path

TOOL = Path(__file__).resolve().parent
sys.path[0] = str(TOOL.parent)
sys.dont_write_bytecode = True

from bake.errors import SourceError
from bake.stamp import Stamp


def default_cache():
    caches = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return os.environ.get("PUMLETOPIA_BAKE_CACHE") or caches / "pumletopia-bake"


def parse_options():
    parser = argparse.ArgumentParser(prog="tools/bake", description=__doc__)
    goal = parser.add_mutually_exclusive_group(required=True)
    goal.add_argument("--out", type=Path, metavar="DIR", help="bake everything into this folder")
    goal.add_argument("--contact", type=Path, metavar="PNG", help="draw a contact sheet; further pages are numbered")
    parser.add_argument("--only", nargs="+", default=["*"], metavar="PATTERN",
                        help="for --contact: sheets, source files or frames to show, with * and ?")
    parser.add_argument("--zoom", type=float, default=1, help="for --contact: magnification")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N")
    parser.add_argument("--assets", type=Path, default=TOOL.parent.parent / "assets", metavar="DIR")
    parser.add_argument("--cache", type=Path, default=default_cache(), metavar="DIR",
                        help="where renderings are kept; checkouts may share it (default: %(default)s)")
    return parser.parse_args()


def make_oven(options):
    from bake.oven import Oven

    return Oven(options.assets.resolve(), options.cache, max(1, options.jobs))


def bake_assets(options):
    stamp = Stamp(options.out, sources=[options.assets, TOOL])
    if stamp.is_current():
        return
    # Imported late: NumPy and Pillow take longer to load than a run with nothing to do.
    from bake.stages import STAGES

    oven = make_oven(options)
    for stage in STAGES:
        stage.bake(oven)
    changed = stamp.deliver(oven.files)
    oven.cache.prune()
    print(f"bake: {len(oven.files)} files, {changed} changed")


def draw_contact_sheets(options):
    from bake import contact

    for page in contact.draw(make_oven(options), options.contact, options.only, options.zoom):
        print(page)


def main():
    options = parse_options()
    try:
        if options.contact:
            draw_contact_sheets(options)
        else:
            bake_assets(options)
    except (SourceError, OSError) as error:
        sys.exit(f"bake: {error}")


main()

"""The command line: plans the bake, runs what is out of date and writes the results."""

import argparse
import sys
from pathlib import Path

from . import generators
from .cache import Cache, default_folder
from .gallery import Gallery
from .jobs import BakeError
from .output import synchronise
from .plan import Plan

PROJECT_ROOT = Path(__file__).resolve().parents[2]


def bake(root, out_dir, cache, gallery_dir=None):
    """Brings out_dir, and gallery_dir if given, up to date. Returns the number of files written."""
    plan = Plan(root)
    for plan_outputs in generators.hooks("plan"):
        plan_outputs(plan)
    written = synchronise(out_dir, plan.outputs(), cache)

    if gallery_dir:
        gallery = Gallery(plan)
        for plan_sheets in generators.hooks("sheets"):
            plan_sheets(gallery)
        written += synchronise(gallery_dir, gallery.outputs(), cache)
    return written


def main():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's media and content.")
    parser.add_argument("out_dir", type=Path, help="receives media/ and content/")
    parser.add_argument("--gallery", type=Path, metavar="DIR", help="also draw contact sheets")
    parser.add_argument("--cache", type=Path, metavar="DIR", default=default_folder(),
                        help="where results are kept between bakes (default: %(default)s)")
    options = parser.parse_args()
    if options.out_dir.resolve() == PROJECT_ROOT:
        parser.error("out_dir must not be the project folder, whose content/ is a source")

    cache = Cache(options.cache)
    try:
        written = bake(PROJECT_ROOT, options.out_dir, cache, options.gallery)
    except BakeError as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    if written:
        cache.prune()
        print(f"bake: wrote {written} files")
    return 0

"""Pivots are numbers in content, so redrawing a picture can silently leave them behind."""

import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.svg import render_file

TOLERANCE = 14  # World pixels: about the width of an outline.


def entries(file, key):
    listed = json.loads((ROOT / "content" / file).read_text())[key]
    return [entry for entry in listed if isinstance(entry, dict)]


def drawn_top(element_id, x):
    """Where the element's middle picture begins in the column x, measured from its point."""
    elements = entries("worldElements.json", "elements")
    part = next(element for element in elements if element["id"] == element_id)["mid"]
    scale = part.get("sc", 1)
    alpha = render_file(next(ROOT.glob(f"art/world/*/{part['tex']}.svg"))).getchannel("A")
    column = round(part["pX"] + x / scale)
    return (alpha.crop((column, 0, column + 1, alpha.height)).getbbox()[1] - part["pY"]) * scale


class WorldPictures(unittest.TestCase):
    def test_solid_obstacles_are_drawn_up_to_where_the_hero_lands(self):
        for obstacle in entries("obstacles.json", "obstacles"):
            runtime = obstacle["runtime"]
            if runtime["action"] in ("block", "branch"):
                with self.subTest(obstacle["id"]):
                    top = drawn_top(obstacle["assets"]["idle"]["elementId"], 0)
                    self.assertAlmostEqual(top, runtime["topBound"], delta=TOLERANCE)

    def test_platforms_are_drawn_under_both_ends_of_their_surface(self):
        for platform in entries("platforms.json", "platforms"):
            left = platform["surfaceOffsetX"]
            for x in (left, left + platform["surfaceWidth"]):
                with self.subTest(platform["id"], x=x):
                    top = drawn_top(platform["elementId"], x)
                    self.assertAlmostEqual(top, platform["surfaceOffsetY"], delta=TOLERANCE)

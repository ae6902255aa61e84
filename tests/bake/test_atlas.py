import random
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.atlas import build_atlas
from bake.jobs import BakeError
from bake.packing import pack


def build(pictures, page="ui.png"):
    """The page and {name: (left, top, right, bottom)}."""
    files = build_atlas("ui", "ui", [pictures])
    boxes = {}
    for each in ElementTree.fromstring(files["ui.xml"]):
        x, y, width, height = (int(each.get(key)) for key in ("x", "y", "width", "height"))
        boxes[each.get("name")] = (x, y, x + width, y + height)
    return files[page], boxes


class Packing(unittest.TestCase):
    def test_rectangles_covering_most_of_a_page_fit_it_without_overlap(self):
        draw = random.Random(1)
        sizes = {}
        while sum(w * h for w, h in sizes.values()) < 0.9 * 1024 * 512:
            sizes[len(sizes)] = (draw.randint(8, 110), draw.randint(8, 110))

        page, places = pack(sizes)

        self.assertEqual(page, (1024, 512))
        covered = np.zeros((512, 1024), bool)
        for name, (x, y) in places.items():
            covered[y:y + sizes[name][1], x:x + sizes[name][0]] = True
        self.assertEqual(covered.sum(), sum(w * h for w, h in sizes.values()))

    def test_a_texture_wider_than_any_page_is_an_error(self):
        with self.assertRaises(BakeError):
            pack({"wide": (4097, 4)})


class Atlas(unittest.TestCase):
    def test_textures_come_back_unchanged_and_sample_only_themselves_at_quarter_size(self):
        pictures = {f"tile{n}": Image.new("RGBA", (21 + n, 40 - n), (20 * n, 250 - 20 * n, 9, 255))
                    for n in range(12)}
        page, boxes = build(pictures)
        half_page, _ = build(pictures, "ui_half.png")
        mipmap = np.asarray(page.reduce(4))
        self.assertEqual(half_page.reduce(2).tobytes(), mipmap.tobytes())

        for name, picture in pictures.items():
            self.assertEqual(page.crop(boxes[name]).tobytes(), picture.tobytes())
            left, top, right, bottom = boxes[name]
            sampled = mipmap[(top - 2) // 4:(bottom + 5) // 4, (left - 2) // 4:(right + 5) // 4]
            self.assertTrue((sampled == picture.getpixel((0, 0))).all(), name)

    def test_clear_pixels_take_the_colour_beside_them(self):
        spot = Image.new("RGBA", (32, 32))
        spot.paste((255, 0, 0, 255), (10, 10, 22, 22))
        page, boxes = build({"spot": spot})
        self.assertEqual(page.crop(boxes["spot"]).getpixel((8, 16)), (255, 0, 0, 0))

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.generators.fonts import shipped_description, shipped_page
from bake.jobs import BakeError

DESCRIPTION = """<font>
  <info face="Test" size="96" />
  <common lineHeight="96" base="88" scaleW="{0}" scaleH="{1}" pages="1" />
  <chars count="1">
    <char id="65" x="3" y="4" width="5" height="6" />
  </chars>
</font>
"""


class Pages(unittest.TestCase):
    def test_a_side_that_is_a_power_of_two_grows_by_a_clear_line_and_the_glyphs_stay(self):
        folder = Path(tempfile.mkdtemp())
        for size, shipped in (((1024, 1311), (1025, 1311)), ((64, 32), (65, 33)),
                              ((1000, 750), (1000, 750))):
            glyphs = np.random.default_rng(3).integers(1, 256, (size[1], size[0], 4), np.uint8)
            page = folder / "page.png"
            Image.fromarray(glyphs).save(page)
            description = folder / "page.fnt"
            description.write_text(DESCRIPTION.format(*size))

            grown = np.asarray(shipped_page(page))
            self.assertEqual(grown.shape[1::-1], shipped)
            np.testing.assert_array_equal(grown[:size[1], :size[0]], glyphs)
            self.assertFalse(grown[size[1]:].any() or grown[:, size[0]:].any())
            self.assertIn('scaleW="{}" scaleH="{}"'.format(*shipped),
                          shipped_description(description, page))
            self.assertIn('x="3" y="4"', shipped_description(description, page))

        description.write_text("<font />")
        with self.assertRaises(BakeError):
            shipped_description(description, page)


if __name__ == "__main__":
    unittest.main()

import io
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.output import encode_files


class Pictures(unittest.TestCase):
    def test_pictures_come_back_unchanged_whether_packed_or_not(self):
        noise = np.random.default_rng(5).integers(0, 256, (37, 53, 4), dtype=np.uint8)
        for mode in ("RGBA", "RGB", "L"):
            picture = Image.fromarray(noise).convert(mode)
            for packed in (False, True):
                data = encode_files("media", {"a.png": picture}, packed)["media/a.png"]
                read = Image.open(io.BytesIO(data))
                self.assertEqual((read.mode, read.size), (mode, picture.size), (mode, packed))
                self.assertEqual(read.tobytes(), picture.tobytes(), (mode, packed))


if __name__ == "__main__":
    unittest.main()

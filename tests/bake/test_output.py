import io
import sys
import unittest
from pathlib import Path

import numpy as np
import zstandard
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.output import BAKED_PICTURE_HEADER, BAKED_PICTURE_MAGIC, encode_files


def read_baked(data):
    magic, width, height, frame_bytes = BAKED_PICTURE_HEADER.unpack_from(data)
    frame = data[BAKED_PICTURE_HEADER.size:]
    parameters = zstandard.get_frame_parameters(frame)
    return magic, (width, height), frame_bytes == len(frame), parameters, frame


class Pictures(unittest.TestCase):
    noise = np.random.default_rng(5).integers(0, 256, (37, 53, 4), dtype=np.uint8)

    def test_the_game_gets_straight_rgba_rows_with_their_size_and_a_checksum(self):
        for mode in ("RGBA", "RGB", "L"):
            picture = Image.fromarray(self.noise).convert(mode)
            data = encode_files("media", {"a.png": picture})["media/a.png"]
            magic, size, whole, parameters, frame = read_baked(data)
            self.assertEqual((magic, size, whole), (BAKED_PICTURE_MAGIC, picture.size, True), mode)
            self.assertTrue(parameters.has_checksum, mode)
            self.assertEqual(parameters.content_size, 53 * 37 * 4, mode)
            expected = np.array(picture.convert("RGBA"))
            expected[expected[..., 3] == 0, :3] = 0
            pixels = zstandard.ZstdDecompressor().decompress(frame)
            self.assertEqual(pixels, expected.tobytes(), mode)

    def test_only_the_colour_of_a_clear_pixel_is_lost(self):
        pixels = np.array([[[200, 100, 50, 0], [200, 100, 50, 1]]], dtype=np.uint8)
        data = encode_files("media", {"a.png": Image.fromarray(pixels)})["media/a.png"]
        read = zstandard.ZstdDecompressor().decompress(read_baked(data)[-1])
        self.assertEqual(read, bytes([0, 0, 0, 0, 200, 100, 50, 1]))

    def test_packed_pictures_are_pngs_and_photographs_jpegs(self):
        for mode in ("RGBA", "RGB", "L"):
            picture = Image.fromarray(self.noise).convert(mode)
            data = encode_files("sheets", {"a.png": picture}, packed=True)["sheets/a.png"]
            read = Image.open(io.BytesIO(data))
            self.assertEqual((read.format, read.mode), ("PNG", mode))
            self.assertEqual(read.tobytes(), picture.tobytes(), mode)
        photograph = Image.fromarray(self.noise).convert("RGB")
        data = encode_files("media", {"a.jpg": photograph})["media/a.jpg"]
        self.assertEqual(Image.open(io.BytesIO(data)).format, "JPEG")


if __name__ == "__main__":
    unittest.main()

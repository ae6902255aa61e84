"""A jab is drawn over the frame of its tile or slot, at the frame's size."""

import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.svg import render_file

# The frame's rim runs from 6 to 24 in from each side of its 200-unit page, in ui_pup_slot.svg.
RIM_MIDDLE = 15 / 200
OPAQUE = 32


def picture(name):
    return render_file(next(ROOT.glob(f"art/ui/**/{name}.svg")))


class JabPictures(unittest.TestCase):
    def test_no_jab_reaches_beside_it_past_the_middle_of_the_frames_rim(self):
        powerups = json.loads((ROOT / "content" / "powerUp.json").read_text())
        for jab in powerups["inventoryPowerups"]:
            name = powerups[jab]["asset"]
            with self.subTest(name):
                drawn = picture(name)
                ink = drawn.getchannel("A").point(lambda alpha: 255 if alpha > OPAQUE else 0)
                left, _, right, _ = ink.getbbox()
                self.assertGreaterEqual(left / drawn.width, RIM_MIDDLE)
                self.assertLessEqual(right / drawn.width, 1 - RIM_MIDDLE)


if __name__ == "__main__":
    unittest.main()

"""The block table and the profiles agree, for every pair of blocks that can meet."""

import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.generators import ground

SOURCES = {int(path.stem): path for path in (ROOT / "art/ground").glob("*.json")}
ASSETS = ground.assets(ROOT / "content/assets.json", SOURCES.values())
BLOCKS = {block["id"]: block for block in ASSETS["ground"]}


def mask_surface(block):
    """The y of the first solid pixel in each column of the mask, in world units."""
    solid = np.array(ground.mask(SOURCES[block["collisionBmpId"]]))[:, :, 0] < 255
    return solid.argmax(axis=0) * 2


def top_and_exit(block):
    """The y of a block's picture and of the next chain point, for a block laid at y 0."""
    y = block.get("offsetY", 0)
    return (y - block["endY"],) * 2 if "mirror" in block else (y, y + block["endY"])


class Ground(unittest.TestCase):
    def test_neighbours_meet_without_a_step_or_a_seam(self):
        pictures = {key: np.array(ground.picture(path), float) for key, path in SOURCES.items()}

        def edge(block, right, chain_y):
            column = 508 if right != ("mirror" in block) else 2
            top = top_and_exit(block)[0] - chain_y
            pixels = pictures[block["collisionBmpId"]][:, column - 1 : column + 1].mean(axis=1)
            shown = pixels[:, :3] * pixels[:, 3:] / 255
            return top + mask_surface(block)[column // 2], shown[10 - top : 330 - top]

        for left in BLOCKS.values():
            if left["endX"] == 0:
                continue
            exit_y, exit_colours = edge(left, True, top_and_exit(left)[1])
            for right in map(BLOCKS.get, left["endConnectors"]):
                with self.subTest(left=left["id"], right=right["id"]):
                    entry_y, entry_colours = edge(right, False, 0)
                    self.assertLessEqual(abs(exit_y - entry_y), 2)
                    self.assertLess(np.abs(exit_colours - entry_colours).mean(), 1.5)

    def test_slots_and_shadows_follow_the_mask(self):
        shadows = {entry["groundId"]: entry["shadowData"] for entry in ASSETS["groundShadows"]}
        for entry in ASSETS["groundSlots"]:
            surface = mask_surface(BLOCKS[entry["groundId"]])
            for x, y, _, _ in entry.get("points", []):
                with self.subTest(block=entry["groundId"], x=x):
                    self.assertTrue(0 <= y - surface[x // 2] <= 60)
                    shadow_y = shadows[entry["groundId"]][x // 2 * 2]
                    self.assertAlmostEqual(shadow_y + 20, surface[x // 2], delta=2)

    def test_only_cliffs_are_too_steep_to_run_up(self):
        for block in BLOCKS.values():
            if "fall" not in block:
                surface = mask_surface(block)
                rise = np.abs(surface[10:] - surface[:-10]).max()
                self.assertLess(np.degrees(np.arctan2(rise, 20)), 50, block["id"])

    def test_last_connectors_lead_back_to_level_ground(self):
        for start in BLOCKS:
            path = [start]
            while len(path) <= len(BLOCKS):
                path.append(BLOCKS[path[-1]]["endConnectors"][-1])
            self.assertIn(1, path[1:], path)


if __name__ == "__main__":
    unittest.main()

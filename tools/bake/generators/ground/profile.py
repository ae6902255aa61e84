"""The shape of a ground block, and the mask, shadow pairs and slots that follow from it.

Coordinates are those of the block's picture, y downwards. A profile gives the line that feet
stand on; the grass is drawn a little above it and slots lie below it.
"""

import json
import math
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

SIZE = 510
# Blocks are laid 506 apart. Their shapes meet in the middle of the overlap, which keeps a
# mirrored picture in step with its neighbours.
LEFT_JOINT = 2
RIGHT_JOINT = SIZE - LEFT_JOINT
# The game's ground query adds this much to a shadow's y.
GRASS_ABOVE_FEET = 20
# Obstacles and scenery are offset from their slots by about this much.
SLOT_BELOW_FEET = 56
# Masks and shadows hold one sample for this many units.
SAMPLE = 2
NO_SHADOW_NEAR_FACE = 24


@dataclass(frozen=True)
class Slope:
    """A smooth surface through knots of (x, y, gradient), straight beyond the outer ones."""

    knots: list

    def height(self, x):
        first, last = self.knots[0], self.knots[-1]
        if not first[0] < x < last[0]:
            knot_x, knot_y, gradient = first if x <= first[0] else last
            return knot_y + gradient * (x - knot_x)
        (x0, y0, g0), (x1, y1, g1) = next(
            pair for pair in zip(self.knots, self.knots[1:]) if x <= pair[1][0]
        )
        t = (x - x0) / (x1 - x0)
        bend = (x1 - x0) * t * (1 - t) * (g0 * (1 - t) - g1 * t)
        return y0 + (y1 - y0) * t * t * (3 - 2 * t) + bend

    def takes_shadow(self, _x):
        return True


@dataclass(frozen=True)
class Cliff:
    """Two levels parted by an upright face.

    A cliff is taller than a picture, so two blocks share it, one above the other, and one level
    lies outside each. Both report the whole cliff: it then does not matter which of them answers
    a ground query.
    """

    face: int
    left: int
    right: int

    def height(self, x):
        return self.left if x < self.face else self.right

    def takes_shadow(self, x):
        return abs(x - self.face) > NO_SHADOW_NEAR_FACE


@dataclass(frozen=True)
class Profile:
    block_id: int
    shape: Slope | Cliff
    slot_records: list

    @classmethod
    def load(cls, path: Path):
        source = json.loads(path.read_text())
        shape = Cliff(**source["cliff"]) if "cliff" in source else Slope(source["surface"])
        return cls(int(path.stem), shape, source["slots"])

    def mask(self):
        """The collision picture: black ground on white, with no tones between."""
        centres = np.arange(SAMPLE / 2, SIZE, SAMPLE)
        surface = np.array([self.shape.height(x) for x in centres])
        free = centres[:, np.newaxis] < surface
        return Image.fromarray(free.astype(np.uint8) * 255).convert("RGB")

    def shadow_data(self):
        """Pairs of (top of the grass, shadow strength), flattened."""
        data = []
        for x in range(SAMPLE // 2, SIZE, SAMPLE):
            grass_top = round(self.shape.height(x)) - GRASS_ABOVE_FEET
            data += [grass_top, int(self.shape.takes_shadow(x))]
        return data

    def slots(self):
        """Points of [x, y, degrees, kind]. A record of just [x, kind] is set on the surface."""
        return [slot if len(slot) == 4 else self._slot_at(*slot) for slot in self.slot_records]

    def _slot_at(self, x, kind):
        height = self.shape.height
        degrees = math.degrees(math.atan2(height(x + 1) - height(x - 1), 2))
        return [x, round(height(x)) + SLOT_BELOW_FEET, round(degrees), kind]

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.generators.audio import mp3
from bake.generators.audio.effects import bake_effect
from bake.generators.audio.levels import burst_loudness
from bake.generators.audio.music import bake_tune
from bake.jobs import BakeError
from bake.synth import RATE, Effect, Level, cluck, tone, wood

# Two seconds of flute, whose last note is still sounding when the loop closes.
TUNE = """X:1
M:2/4
L:1/4
Q:1/4=180
P:ABA
K:C
V:lead
%%MIDI program 73
V:bass
P:A
V:lead
z G |
V:bass
z2 |
P:B
V:lead
E F |
V:bass
C,2 |
"""


def bake_abc(text):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "tune.abc")
        source.write_text(text)
        return mp3.decode(bake_tune(source))


class Effects(unittest.TestCase):
    def test_a_faint_late_recipe_comes_out_on_time_at_its_level_and_the_same_every_time(self):
        effect = Effect("Cluck", Level.NORMAL, lambda: cluck(500, 0.2).at(0.3) * 0.001)
        data = bake_effect(effect)
        samples = mp3.decode(data)
        self.assertAlmostEqual(len(samples) / RATE, 0.2, delta=0.01)
        self.assertAlmostEqual(burst_loudness(samples), Level.NORMAL.value, delta=0.5)
        self.assertEqual(data, bake_effect(effect))

    def test_a_knock_too_sharp_for_its_level_is_limited_instead_of_clipped(self):
        samples = mp3.decode(bake_effect(Effect("Knock", Level.LOUD, lambda: wood(600, 0.04))))
        self.assertLess(np.abs(samples).max(), 0.95)

    def test_faulty_sounds_fail_the_bake(self):
        def baked(recipe):
            return lambda: bake_effect(Effect("Faulty", Level.NORMAL, recipe))

        # Within full scale as it stands; the ripple that encoding adds takes it over.
        square = np.sign(tone(0.2, 440).samples)[:, None] * 0.98
        cases = [
            ("is silent", baked(lambda: wood(600) * 0)),
            ("is silent", lambda: mp3.encode("Faulty", square * 0.001, 2)),
            ("clips", lambda: mp3.encode("Faulty", square, 2)),
            ("is not heard until", baked(lambda: tone(0.1, 440) * 0.01 + wood(600).at(0.1))),
        ]
        for complaint, attempt in cases:
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, complaint):
                attempt()


class Music(unittest.TestCase):
    def test_a_tune_is_exactly_its_bars_long_and_its_last_note_rings_on_over_the_start(self):
        samples = bake_abc(TUNE)
        self.assertEqual(len(samples), 2 * RATE)
        before, after = samples[-400:], samples[:400]
        self.assertAlmostEqual(after.std() / before.std(), 1, delta=0.3)
        step = np.abs(after[0] - before[-1]).max()
        self.assertLess(step, 2 * np.abs(np.diff(before, axis=0)).max())

    def test_a_miscounted_score_fails_the_bake(self):
        for complaint, bars in [("time units", "E F | G | E F |"), ("differ in bars", "E F |")]:
            score = TUNE.replace("C,2 |", "C,2 | C,2 | C,2 |").replace("E F |", bars)
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, complaint):
                bake_abc(score)

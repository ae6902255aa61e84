"""The generated missions can all be done, in the order in which they are handed out."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.generators import missions
from bake.jobs import BakeError

CONTENT = ROOT / "content"
LEVELS = json.loads((CONTENT / "levelUp.json").read_text())


def build(table):
    return missions.build(table, CONTENT / "levelUp.json", CONTENT / "worlds.json")["missions"]


def build_from(opening="", series=""):
    with tempfile.TemporaryDirectory() as folder:
        table = Path(folder) / "missions.toml"
        table.write_text(f"maxActiveMissionsAtTime = 3\nopening = [{opening}]\nseries = [{series}]")
        return build(table)


def in_play(exp):
    reached = (LEVELS[str(n)] for n in range(LEVELS["count"], 0, -1))
    level = next(entry for entry in reached if entry["reqExp"] <= exp)
    return {*level["collectables"], *level["obstacles"], *level["JABs"], "ressurect", None}


class MissionsTest(unittest.TestCase):
    def test_there_are_enough_for_the_achievement_and_of_every_type(self):
        shipped = build(CONTENT / "missions.toml")
        self.assertGreaterEqual(len(shipped), 300)
        self.assertEqual({mission["type"] for mission in shipped}, set(missions.ICONS))

    def test_a_player_who_puts_off_the_best_paid_is_never_asked_for_a_locked_item(self):
        exp, slots = 0, []
        for mission in build(CONTENT / "missions.toml"):
            self.assertIn(mission.get("itemName"), in_play(exp), mission)
            slots = sorted([*slots, mission["reward"]])
            if len(slots) == 3:
                exp += slots.pop(0)

    def test_a_series_waits_until_its_item_is_unlocked(self):
        order = build_from(
            series='{id=1, type="GrabCollectable", itemName="Jablko", levels=[1,1], goals=[1], text=""},'
            '{id=10, type="Jump", levels=[10,10], goals=[1,2,3,4,5], text=""}'
        )
        self.assertEqual([mission["id"] for mission in order], [10, 11, 12, 13, 1, 14])

    def test_a_table_with_an_impossible_mission_is_refused(self):
        jump = '{id=1, type="Jump", reward=5, text=""}'
        for opening in (
            '{id=1, type="Slide", reward=5, text=""}',
            '{id=1, type="FlyFor", reward=5, text=""}',
            '{id=1, type="GrabCollectable", itemName="Turnip", reward=5, text=""}',
            f"{jump}, {jump}",
        ):
            with self.subTest(opening), self.assertRaises(BakeError):
                build_from(opening)

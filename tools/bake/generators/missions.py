"""Spreads the series of content/missions.toml into the ordered list of missions.json."""

import json
import tomllib
from dataclasses import dataclass

from ..jobs import BakeError, Job

ICONS = {
    "GrabCollectable": "GRAB_COLLECTABLE",
    "GrabCollectableInOneGame": "GRAB_COLLECTABLE_ONE_GAME",
    "UsePowerUp": "USER_POWER_UP",
    "PlayGame": "PLAY_GAME",
    "Jump": "JUMP",
    "DoubleJump": "DOUBLE_JUMP",
    "OmitSecondaryNpc": "OMIT_SECONDARY_NPC",
    "GetCaughtBySecondaryNpc": "GET_CAUGHT_BY_SECONDARY_NPC",
    "GetCaughtByPrimaryNpc": "GET_CAUGHT_BY_PRIMARY_NPC",
    "FlyFor": "FLY_FOR",
    "RunFor": "RUN_FOR",
    "JumpFor": "JUMP_FOR",
    "DoubleJumpFor": "DOUBLE_JUMP_FOR",
    "OmitObstacle": "OMIT_OBSTACLE",
    "JumpOverPlatforms": "JUMP_OVER_PLATFORM",
    "FinishGameInArea": "FINISH_GAME_IN_AREA",
}
# These show the picture of their item, when they name one, on a blank icon.
TYPES_WITH_ITEM_ICON = {"GrabCollectable", "GrabCollectableInOneGame", "UsePowerUp"}
COPIED_KEYS = ("id", "type", "reward", "count", "inOneGame", "itemName", "npcId", "Begin", "End")

CLOUD = "Chmura"
SECOND_CHANCE = "ressurect"

BASE_REWARD = 6
REWARD_PER_LEVEL = 1.3
# More stars than this would still be flying when the finished-missions window times out.
MAX_REWARD = 70


@dataclass
class Step:
    """One mission of a series, waiting for its place in the list."""

    meant_for_level: float
    needs_level: int
    entry: dict


def plan(plan):
    for table in plan.sources("content/missions.toml"):
        rules = plan.root / "content"
        job = Job(build, table, rules / "levelUp.json", rules / "worlds.json")
        plan.file("content/missions.json", job)


def build(table_path, levels_path, worlds_path):
    table = tomllib.loads(table_path.read_text())
    levels = Levels(json.loads(levels_path.read_text()), json.loads(worlds_path.read_text())["1"])
    slots = table["maxActiveMissionsAtTime"]

    missions = []
    for row in table["opening"]:
        if levels.needed_for(row) > levels.surely_reached(missions, slots):
            raise BakeError(f"mission {row['id']} can come up before it can be done")
        missions.append(entry_for(row))

    waiting = [step for series in table["series"] for step in steps_of(series, levels)]
    waiting.sort(key=lambda step: step.meant_for_level)
    while waiting:
        step = choose_next(waiting, missions, levels.surely_reached(missions, slots), slots)
        waiting.remove(step)
        missions.append(step.entry)

    if len({mission["id"] for mission in missions}) < len(missions):
        raise BakeError("two missions have the same id")
    return {"maxActiveMissionsAtTime": slots, "missions": missions}


class Levels:
    """What the level table says about when a mission can be done."""

    def __init__(self, table, world):
        self.entries = {level: table[str(level)] for level in range(1, table["count"] + 1)}
        self.flying_level = world["flyingAvailableAtLevel"]

    def needed_for(self, row):
        name = row.get("itemName") or row.get("npcId")
        level = self.unlocking(name) if name and name != SECOND_CHANCE else 1
        needs_flight = row["type"] == "FlyFor" or name == CLOUD
        return max(level, self.flying_level) if needs_flight else level

    def unlocking(self, name):
        for level, entry in self.entries.items():
            if any(name in entry[key] for key in ("collectables", "obstacles", "JABs", "enemies")):
                return level
        raise BakeError(f"a mission asks for {name}, which no level brings")

    def surely_reached(self, earlier, slots):
        """The level of a player who is handed the mission after `earlier`, at the very least: one
        who has grabbed no star, and still has the best-paid missions in the other slots."""
        rewards = sorted((mission["reward"] for mission in earlier), reverse=True)
        exp = sum(rewards[slots - 1 :])
        return max(level for level, entry in self.entries.items() if entry["reqExp"] <= exp)


def steps_of(series, levels):
    first, last = series["levels"]
    goals = series["goals"]
    for index, goal in enumerate(goals):
        level = first + (last - first) * index / max(1, len(goals) - 1)
        reward = round((BASE_REWARD + REWARD_PER_LEVEL * level) * series.get("worth", 1))
        row = series | {"id": series["id"] + index, "reward": min(max(1, reward), MAX_REWARD)}
        row |= {"Begin": goal[0], "End": goal[1]} if isinstance(goal, list) else {"count": goal}
        yield Step(level, levels.needed_for(row), entry_for(row))


def entry_for(row):
    if row["type"] not in ICONS:
        raise BakeError(f"mission {row['id']} has a type that cannot be done: {row['type']}")
    entry = {key: row[key] for key in COPIED_KEYS if key in row}
    text = row.get("textForOne", row["text"]) if row.get("count") == 1 else row["text"]
    entry["description"] = text.format(**row)
    shows_item = row["type"] in TYPES_WITH_ITEM_ICON and "itemName" in row
    entry["asset"] = "MISSION_ICO_BLANK" if shows_item else ICONS[row["type"]]
    return entry


def choose_next(waiting, earlier, level, slots):
    """The easiest step that can be done at `level`, and if possible is unlike its neighbours."""
    possible = [step for step in waiting if step.needs_level <= level]
    if not possible:
        raise BakeError(f"too few rewards to unlock what mission {waiting[0].entry['id']} needs")
    recent_types = {mission["type"] for mission in earlier[len(earlier) - (slots - 1) :]}
    return next((step for step in possible if step.entry["type"] not in recent_types), possible[0])

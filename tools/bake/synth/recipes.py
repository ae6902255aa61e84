"""How a recipe declares the file it makes and how loud that file is to be."""

from dataclasses import dataclass
from enum import Enum
from typing import Callable

from .core import Sound, seeded


class Level(Enum):
    """Loudness of an effect's loudest tenth of a second, in ear-weighted dB below full scale.

    The game plays the music at about -27 on this scale.
    """

    FOOTFALL = -28  # Several a second all run long: felt under the music, not heard over it.
    COUNTING = -24  # Thirty a second, which add up.
    TICK = -21
    SOFT = -18
    NORMAL = -15
    LOUD = -12.5
    TURNED_DOWN = -10  # For those that the game plays at about a third of full volume.


@dataclass(frozen=True)
class Effect:
    name: str
    level: Level
    recipe: Callable[[], Sound]

    def render(self):
        with seeded(self.name):
            return self.recipe().samples


def effect(name, level):
    """Marks a function as the recipe of media/sounds/<name>.mp3."""
    return lambda recipe: Effect(name, level, recipe)

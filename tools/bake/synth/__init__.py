"""The small synthesiser that the recipes in audio/effects are written for.

Times are seconds and pitches hertz, or note names such as "F#5". Wherever a value may change over
a sound's length it is a *contour*: a number, a list of evenly spaced values, or a dict from the
fraction of the length to the value. Every source peaks at 1, so a recipe's factors are its mix.
"""

from .core import RATE, Sound, hertz, seeded, series, uniform
from .recipes import Effect, Level, effect
from .sources import bell, brass, bubble, chime, click, coin, crackle, metal, noise, pluck
from .sources import spring, thump, tone, whistle, whoosh, wood
from .voices import BOY, FOX, HEN, WOMAN, cluck, flap, voice

"""Runs the recipes of one file of audio/effects, then trims, levels and encodes their sounds."""

import runpy

import numpy as np

from ...jobs import BakeError
from ...synth import RATE, Effect, Sound
from . import mp3
from .levels import burst_loudness, levelled

_QUALITY = 2
_INAUDIBLE = 10 ** (-54 / 20)  # Of the peak.
_ONSET = 10 ** (-30 / 20)  # Of the peak.
_LATEST_ONSET = 0.01  # Seconds.


def bake_effects(source, _synthesiser):
    """Gives {file name: mp3}. The synthesiser's folder is passed so that changes to it are seen."""
    definitions = runpy.run_path(str(source)).values()
    return {f"{effect.name}.mp3": bake_effect(effect)
            for effect in definitions if isinstance(effect, Effect)}


def bake_effect(effect):
    samples = _trimmed(effect.name, effect.render())[:, None]
    samples = levelled(samples, effect.level.value, burst_loudness)
    data, decoded = mp3.encode(effect.name, samples, _QUALITY)

    size = np.abs(decoded[:, 0])
    onset = np.argmax(size > size.max() * _ONSET) / RATE
    if onset > _LATEST_ONSET:
        raise BakeError(f"{effect.name} is not heard until {onset * 1000:.0f} ms after it starts")
    return data


def _trimmed(name, samples):
    size = np.abs(samples)
    audible = np.flatnonzero(size > size.max() * _INAUDIBLE)
    if not len(audible):
        raise BakeError(f"{name} is silent")
    return Sound(samples[audible[0] : audible[-1] + 1]).softened().samples

"""Formant voices: a buzzing source heard through the resonances of a moving mouth."""

from dataclasses import dataclass

import numpy as np

from .core import Sound, contour, phase_of, timeline, wander
from .sources import coloured_noise, noise

# The first four formants of a grown man's vowels; "m" is the closed mouth.
_VOWELS = {
    "a": (760, 1250, 2600, 3500),
    "e": (540, 1820, 2550, 3500),
    "i": (310, 2200, 2950, 3600),
    "o": (490, 860, 2500, 3400),
    "u": (330, 720, 2350, 3300),
    "m": (240, 1000, 2200, 3300),
}
_BANDWIDTHS = (110, 130, 190, 260)
_STRENGTHS = (1, 0.8, 0.42, 0.22)
_TOP = 9000
_SYLLABLE = {0: 0.15, 0.1: 1, 0.65: 0.85, 1: 0}


@dataclass(frozen=True)
class Throat:
    smallness: float  # How far the formants lie above a man's.
    damping: float  # Widens the formants, so that a high voice cannot fall between them.
    tilt: float  # How fast the source's harmonics fall off: low is brassy, high is soft.
    jitter: float  # The pitch's unsteadiness, as a share of it.


HEN = Throat(smallness=1.45, damping=2.3, tilt=0.15, jitter=0.022)
WOMAN = Throat(smallness=1.14, damping=1.3, tilt=0.55, jitter=0.012)
BOY = Throat(smallness=1.33, damping=1.5, tilt=0.7, jitter=0.01)
FOX = Throat(smallness=1.25, damping=2.0, tilt=0.6, jitter=0.035)


def _mouth(throat, vowels, steps):
    """The gain of the mouth as a function of frequency, at `steps` moments (one to a row)."""
    tracks = [contour([_VOWELS[vowel][index] for vowel in vowels], steps)[:, None]
              * throat.smallness for index in range(len(_BANDWIDTHS))]

    def gain(frequency):
        return sum(strength / (1 + ((frequency - track) / (width * throat.damping)) ** 2) ** 0.8
                   for track, width, strength in zip(tracks, _BANDWIDTHS, _STRENGTHS))

    return gain


def voice(throat, vowels, seconds, pitch, loudness=_SYLLABLE, rasp=0.0, breath=0.1,
          vibrato=(0, 0)):
    """One syllable that glides through `vowels`, such as "uao".

    `rasp` roughens it with the half-pitch rattle of a strained throat, and `breath` turns it from
    song (0) to whisper (1). Both are contours.
    """
    count = len(timeline(seconds))
    rate, depth = (contour(shape, count) for shape in vibrato)
    unsteady = throat.jitter * (wander(count, 35) + 0.6 * wander(count, 260))
    frequency = contour(pitch, count) * (1 + unsteady + depth * np.sin(phase_of(rate)))
    phase = phase_of(frequency)

    mouth = _mouth(throat, vowels, count)
    buzz = np.zeros(count)
    for number in range(1, int(_TOP / frequency.min()) + 1):
        harmonic = number * frequency
        strength = mouth(harmonic[:, None])[:, 0] * np.clip((_TOP - harmonic) / 2000, 0, 1)
        # Spread phases keep the wave from being a train of spikes that wastes headroom.
        buzz += strength * number**-throat.tilt * np.sin(number * phase + 0.35 * number**2)
    buzz *= 1 + contour(rasp, count) * (0.7 * np.sin(phase / 2) + 0.6 * wander(count, 170))

    air = coloured_noise(count, lambda bins, frames: _mouth(throat, vowels, frames)(bins))
    airiness = contour(breath, count)
    samples = buzz / buzz.std() * (1 - airiness) + air / air.std() * airiness
    return Sound.source(samples * contour(loudness, count))


def cluck(pitch, seconds=0.085):
    """A hen's "bok": the beak pops open, the pitch hooks over and the throat shuts."""
    hook = {0: pitch * 0.7, 0.22: pitch * 1.12, 0.6: pitch, 1: pitch * 0.72}
    loudness = {0: 0.3, 0.12: 1, 0.5: 0.7, 1: 0}
    return voice(HEN, "uaoo", seconds, hook, loudness, rasp=[0.7, 0.3, 0.6])


def flap(centre=900):
    """One beat of a wing."""
    push = noise(0.085, [centre * 0.6, centre, centre * 0.4], 1.7)
    feathers = noise(0.085, centre * 4, 1.4) * 0.25
    return (push + feathers).shaped({0: 0.2, 0.25: 1, 0.5: 0.35, 1: 0}).normalised()

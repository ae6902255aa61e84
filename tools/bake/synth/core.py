"""Sounds as values that can be layered, delayed and shaped, and the seeded random source."""

import zlib
from contextlib import contextmanager
from contextvars import ContextVar

import numpy as np

RATE = 44100

_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_ONSET = 0.0008  # Long enough to take the click off a start, too short to dull it.
_RELEASE = 0.006

_generator = ContextVar("generator")


@contextmanager
def seeded(name):
    """Makes every random draw inside the block depend on `name` alone."""
    token = _generator.set(np.random.default_rng(zlib.crc32(name.encode())))
    try:
        yield
    finally:
        _generator.reset(token)


def uniform(low, high, count=None):
    return _generator.get().uniform(low, high, count)


def white(count):
    return _generator.get().standard_normal(count)


def wander(count, rate):
    """A random line within -1..1 that changes direction about `rate` times a second."""
    return contour(list(uniform(-1, 1, int(count / RATE * rate) + 2)), count)


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitones = _SEMITONES_FROM_A[pitch[0]] + ("#" in pitch) + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(shape, count):
    """The value of a contour at `count` even steps."""
    if isinstance(shape, dict):
        places, values = list(shape), list(shape.values())
    else:
        values = shape if isinstance(shape, list) else [shape]
        places = np.linspace(0, 1, len(values))
    return np.interp(np.linspace(0, 1, count), places, [hertz(value) for value in values])


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


class Sound:
    """Mono samples. `a + b` layers two sounds and `a * 0.5` scales one."""

    def __init__(self, samples):
        self.samples = samples

    @staticmethod
    def source(samples):
        """Raw samples made fit to be a layer: soft at both ends, with a peak of 1."""
        return Sound(samples).softened().normalised()

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        mixed = np.zeros(max(len(self), len(other)))
        mixed[: len(self)] += self.samples
        mixed[: len(other)] += other.samples
        return Sound(mixed)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def at(self, seconds):
        return Sound(np.concatenate([np.zeros(round(seconds * RATE)), self.samples]))

    def normalised(self):
        return self * (1 / np.abs(self.samples).max())

    def softened(self):
        steps = np.arange(len(self)) / RATE
        return self * (np.minimum(steps / _ONSET, 1) * np.minimum(steps[::-1] / _RELEASE, 1))

    def shaped(self, loudness):
        return self * contour(loudness, len(self))

    def dying(self):
        """Falls by 45 dB over its length, as a struck thing does."""
        return (self * np.exp(np.linspace(0, -5.2, len(self)))).normalised()

    def fluttering(self, rate, depth=1.0):
        """Pulses in loudness `rate` (a contour) times a second."""
        return self * (1 - depth * np.sin(phase_of(contour(rate, len(self))) / 2) ** 2)

    def driven(self, amount):
        """Saturated: denser, and with overtones that carry a low sound on a small speaker."""
        return Sound(np.tanh(self.normalised().samples * amount)).normalised()

    def ringing(self, seconds=0.5, wet=0.2):
        """With the reverberation of a barn, which takes `seconds` to die."""
        t = timeline(seconds)
        echoes = white(len(t)) * np.exp(-6 * t / seconds) * np.clip((t - 0.008) / 0.015, 0, 1)
        echoes = np.convolve(echoes, np.hanning(7), "same")
        size = len(self) + len(t)
        response = np.fft.rfft(echoes / np.linalg.norm(echoes), size)
        return self + Sound(np.fft.irfft(np.fft.rfft(self.samples, size) * response, size)) * wet


def series(gap, sounds, gain=1.0):
    """The sounds begun `gap` seconds apart; `gap` and `gain` are contours over the series."""
    sounds = list(sounds)
    mixed, start = Sound(np.zeros(0)), 0.0
    for sound, step, level in zip(sounds, contour(gap, len(sounds)), contour(gain, len(sounds))):
        mixed += sound.at(start) * level
        start += step
    return mixed

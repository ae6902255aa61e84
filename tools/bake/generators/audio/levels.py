"""Measuring and setting loudness. Samples are arrays of (frames, channels) within -1..1."""

import numpy as np

from ...synth import RATE

CEILING = 10 ** (-2 / 20)  # The rest of the range is for the overshoot that encoding adds.
_BURST = RATE // 10
_LIMITER_BLOCK = 64


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def _weighted_power(samples):
    """The power of each frame after the K-weighting of broadcast meters, but with less bass.

    Small speakers play little below 100 Hz, so what lies there must not count as loudness.
    """
    frames = len(samples) + _BURST
    size = 1 << frames.bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    shelf = (hertz / 1500) ** 4
    weighting = hertz**2 / (hertz**2 + 100**2) * np.sqrt((1 + 2.5 * shelf) / (1 + shelf))
    weighted = np.fft.irfft(np.fft.rfft(samples.T, size) * weighting)
    return (weighted[:, :frames] ** 2).mean(axis=0)


def average_loudness(samples):
    return decibels(np.sqrt(_weighted_power(samples).mean()))


def burst_loudness(samples):
    """The loudness of the loudest tenth of a second, which is how the ear ranks short sounds."""
    energy = np.concatenate([[0], np.cumsum(_weighted_power(samples))])
    return decibels(np.sqrt((energy[_BURST:] - energy[:-_BURST]).max() / _BURST))


def levelled(samples, target, loudness_of):
    """Brings the samples to `target` dB, ducking the peaks that would then pass the ceiling."""
    for _ in range(2):  # The second pass makes up for what the first one's ducking took.
        samples = _limited(samples * 10 ** ((target - loudness_of(samples)) / 20))
    return samples


def _limited(samples):
    starts = np.arange(0, len(samples), _LIMITER_BLOCK)
    peaks = np.maximum.reduceat(np.abs(samples).max(axis=1), starts)
    allowed = CEILING / np.maximum(peaks, CEILING)
    # Each gain is the least of its neighbours, so the line between two never passes a block's own.
    around = np.lib.stride_tricks.sliding_window_view(np.pad(allowed, 2, "edge"), 5)
    return samples * np.interp(np.arange(len(samples)), starts, around.min(axis=1))[:, None]

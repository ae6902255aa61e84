"""Tones, coloured noise and struck things."""

import numpy as np

from .core import RATE, Sound, contour, hertz, phase_of, timeline, uniform, white

_HIGHEST_PARTIAL = 14000
_FRAME = 512
_HOP = _FRAME // 4

# Modes of a struck body: (frequency ratio, strength, share of the ring time).
_PLANK = [(1, 1, 1), (1.58, 0.55, 0.7), (2.57, 0.5, 0.5), (3.9, 0.3, 0.35), (5.7, 0.16, 0.25)]
_IRON = [(1, 0.8, 1), (1.47, 1, 0.8), (2.09, 0.7, 0.9), (2.56, 0.6, 0.6), (3.39, 0.5, 0.5),
         (4.61, 0.35, 0.4), (6.13, 0.25, 0.25)]
_BAR = [(1, 1, 1), (2, 0.12, 0.6), (2.76, 0.22, 0.35), (5.4, 0.1, 0.15)]
_BELL = [(1, 1, 1), (1.004, 0.4, 1), (2, 0.45, 0.7), (3.01, 0.25, 0.45), (4.18, 0.18, 0.3),
         (5.43, 0.1, 0.2)]
_DISC = [(1, 1, 1), (1.006, 0.3, 0.9), (1.73, 0.25, 0.45), (2.33, 0.28, 0.4), (3.91, 0.14, 0.25)]


def tone(seconds, pitch, partials=(1,), vibrato=(0, 0)):
    """A steady harmonic tone. `vibrato` is (rate, depth as a share of the pitch), both contours."""
    count = len(timeline(seconds))
    rate, depth = (contour(shape, count) for shape in vibrato)
    frequency = contour(pitch, count) * (1 + depth * np.sin(phase_of(rate)))
    phase = phase_of(frequency)
    return Sound.source(sum(strength * np.sin(number * phase)
                            for number, strength in enumerate(partials, 1)
                            if number * frequency.max() < _HIGHEST_PARTIAL))


def coloured_noise(count, response):
    """Noise through a moving filter, as raw samples.

    `response(frequencies, frames)` gives the filter's gain as one row of frequencies per frame.
    """
    frames = count // _HOP + 5
    window = np.hanning(_FRAME)
    slices = np.lib.stride_tricks.sliding_window_view(white(frames * _HOP + _FRAME), _FRAME)
    spectra = np.fft.rfft(slices[::_HOP][:frames] * window)
    spectra *= response(np.fft.rfftfreq(_FRAME, 1 / RATE), frames)
    samples = np.zeros(frames * _HOP + _FRAME)
    for index, frame in enumerate(np.fft.irfft(spectra) * window):
        samples[index * _HOP : index * _HOP + _FRAME] += frame
    return samples[_FRAME : _FRAME + count]


def noise(seconds, centre, octaves=1.0):
    """A band of noise, `octaves` wide, round a centre that may move."""

    def band(frequencies, frames):
        distance = np.log2((frequencies + 1) / contour(centre, frames)[:, None])
        return np.exp(-2 * (distance / octaves) ** 2)

    return Sound.source(coloured_noise(len(timeline(seconds)), band))


def whoosh(seconds, centre, crest=0.4):
    """Moving air: a broad rush with a narrow whistle in it, loudest at `crest` of its length."""
    air = noise(seconds, centre, 1.6) + noise(seconds, centre, 0.3) * 0.7
    swell = {0: 0.15, crest: 1, (1 + crest) / 2: 0.35, 1: 0}
    return air.shaped(swell).normalised()


def click(centre=3000, seconds=0.014):
    return noise(seconds, centre, 1.8).dying()


def crackle(seconds, count, centre):
    """Scattered clicks, thick and strong at first: crumbs, sparks, eggshell."""
    crumbs = click(centre)
    for place in uniform(0, 1, count) ** 1.6:
        crumb = click(centre * uniform(0.6, 1.6), uniform(0.008, 0.022))
        crumbs += crumb.at(place * seconds) * (uniform(0.3, 1) * (1 - 0.8 * place))
    return crumbs.normalised()


def _struck(modes, pitch, seconds):
    t = timeline(seconds)
    frequency = hertz(pitch)
    return Sound.source(sum(
        strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-5.5 * t / (seconds * share))
        for ratio, strength, share in modes if frequency * ratio < _HIGHEST_PARTIAL))


def wood(pitch, seconds=0.1):
    return (_struck(_PLANK, pitch, seconds) + click(hertz(pitch) * 3.5) * 0.35).normalised()


def metal(pitch, seconds=0.4):
    return (_struck(_IRON, pitch, seconds) + click(4500) * 0.4).normalised()


def chime(pitch, seconds=0.45):
    return _struck(_BAR, pitch, seconds)


def bell(pitch, seconds=0.9):
    return _struck(_BELL, pitch, seconds)


def coin(pitch, seconds=0.25):
    return (_struck(_DISC, pitch, seconds) + click(6500, 0.008) * 0.15).normalised()


def pluck(pitch, seconds=0.45):
    """A banjo string, picked near the bridge."""
    modes = [(n * (1 + 0.0002 * n * n), np.sin(n * np.pi * 0.13) / n**0.9, n**-0.45)
             for n in range(1, 18)]
    return (_struck(modes, pitch, seconds) + wood(380, 0.05) * 0.2).normalised()


def thump(pitch, seconds=0.16):
    """The body of an impact: a low tone that drops as it dies."""
    drop = {0: pitch * 2.2, 0.15: pitch * 1.1, 1: pitch * 0.7}
    return tone(seconds, drop, (1, 0.45, 0.25, 0.12)).dying()


def bubble(pitch, seconds=0.07):
    return tone(seconds, [pitch, pitch * 1.5, pitch * 2.4], (1, 0.12)).dying()


def spring(seconds, pitch, rate=22):
    twang = tone(seconds, pitch, (1, 0.7, 0.55, 0.3, 0.2, 0.1), (rate, [0.16, 0.08, 0.04]))
    return twang.shaped([1, 0.5, 0.22, 0.08, 0])


def whistle(seconds, pitch, vibrato=(7, 0.012)):
    """A slide whistle, with the breath that goes through it."""
    blown = tone(seconds, pitch, (1, 0.1, 0.16), vibrato) + noise(seconds, pitch, 0.5) * 0.22
    return blown.shaped({0: 0.2, 0.08: 1, 0.7: 0.85, 1: 0}).normalised()


def brass(pitch, seconds):
    """A cornet note: scooped into, and brightest just after the attack."""
    frequency = hertz(pitch)
    lipped = {0: frequency * 0.95, min(0.03 / seconds, 0.5): frequency}
    vibrato = (6, [0, 0.002, 0.01])
    body = tone(seconds, lipped, (1, 0.8, 0.4), vibrato)
    blare = tone(seconds, lipped, (0, 0.3, 0.7, 0.8, 0.6, 0.4, 0.28, 0.18, 0.1, 0.05), vibrato)
    attack = min(0.02 / seconds, 0.25)
    return (body.shaped({0: 0.1, attack: 1, 0.7: 0.75, 1: 0})
            + blare.shaped({0: 0, 2 * attack: 1, 0.7: 0.45, 0.95: 0})).normalised()

"""Waveforms and spectrograms of the encoded files, with their measurements."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from ...gallery import GAP, PAPER, SHEET_WIDTH
from ...synth import RATE
from . import mp3
from .levels import average_loudness, burst_loudness, decibels

_CAPTION_HEIGHT = 14
_WAVE_HEIGHT = 70
_SPECTRUM_HEIGHT = 190
_CARD_HEIGHT = _CAPTION_HEIGHT + _WAVE_HEIGHT + _SPECTRUM_HEIGHT
_EFFECT_COLUMNS = 4
_LOWEST, _HIGHEST = 60, 16000  # Hertz, on a logarithmic scale.
_FLOOR, _TOP = -85, -12  # dB


def draw_effects(files):
    width = (SHEET_WIDTH - GAP) // _EFFECT_COLUMNS - GAP
    cards = []
    for name, data in files.items():
        samples = mp3.decode(data)
        cards.append(_card(_caption(name, samples, burst_loudness), samples, width, window=768))
    row_starts = range(0, len(cards), _EFFECT_COLUMNS)
    return _sheet([cards[start : start + _EFFECT_COLUMNS] for start in row_starts])


def draw_tunes(tunes):
    """Each tune whole, then two closer and closer views centred on the point where it loops."""
    rows = []
    for name, data in tunes.items():
        samples = mp3.decode(data)
        rows.append([
            _card(_caption(name, samples, average_loudness), samples, 1200, window=4096),
            _card("loop point, 2 s either side", _seam(samples, 2), 440, window=2048),
            _card("20 ms either side", _seam(samples, 0.02), 224, window=256),
        ])
    return _sheet(rows)


def _seam(samples, seconds):
    frames = round(seconds * RATE)
    return np.concatenate([samples[-frames:], samples[:frames]])


def _caption(name, samples, loudness_of):
    return (f"{name}  {len(samples) / RATE:.3f} s  loudness {loudness_of(samples):.1f} dB"
            f"  peak {decibels(np.abs(samples).max()):.1f} dB")


def _sheet(rows):
    sheet = Image.new("RGB", (SHEET_WIDTH, GAP + len(rows) * (_CARD_HEIGHT + GAP)), PAPER)
    for index, row in enumerate(rows):
        x = GAP
        for card in row:
            sheet.paste(card, (x, GAP + index * (_CARD_HEIGHT + GAP)))
            x += card.width + GAP
    return sheet


def _card(caption, samples, width, window):
    card = Image.new("RGB", (width, _CARD_HEIGHT), PAPER)
    ImageDraw.Draw(card).text((0, 0), caption, "white")
    mono = samples.mean(axis=1)
    card.paste(_waveform(mono, width), (0, _CAPTION_HEIGHT))
    card.paste(_spectrogram(mono, width, window), (0, _CAPTION_HEIGHT + _WAVE_HEIGHT))
    return card


def _waveform(mono, width):
    """The picture's top and bottom edges are full scale."""
    picture = Image.new("RGB", (width, _WAVE_HEIGHT), "#18222A")
    draw = ImageDraw.Draw(picture)
    for x, column in enumerate(np.array_split((1 - mono) * _WAVE_HEIGHT / 2, width)):
        draw.line((x, column.min(), x, column.max()), "#A3E05E")
    return picture


def _spectrogram(mono, width, window):
    slices = np.lib.stride_tricks.sliding_window_view(np.pad(mono, window // 2), window)
    frames = slices[np.linspace(0, len(mono) - 1, width).astype(int)] * np.hanning(window)
    spectra = np.abs(np.fft.rfft(frames, 4 * window)) * 4 / window
    rows = np.geomspace(_HIGHEST, _LOWEST, _SPECTRUM_HEIGHT) * 4 * window / RATE
    strength = (decibels(spectra[:, rows.round().astype(int)].T) - _FLOOR) / (_TOP - _FLOOR)
    grey = Image.fromarray((np.clip(strength, 0, 1) * 255).astype(np.uint8))
    return ImageOps.colorize(grey, "#0B0820", "#FFF3B0", "#C8382E", midpoint=150)

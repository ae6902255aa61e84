"""Encoding with lame, and the checks on what a decoder gets back."""

import tempfile
import wave
from pathlib import Path

import numpy as np

from ...jobs import BakeError, run_tool
from ...synth import RATE
from .levels import decibels

_FULL_SCALE = 32767
_SILENT_BELOW = -40  # dB, of the highest sample


def encode(name, samples, quality):
    """Returns the mp3 and its decoded samples. `quality` is lame's: 0 is best, 9 is smallest."""
    if not np.isfinite(samples).all():
        raise BakeError(f"{name} has samples that are not numbers")
    pcm = np.round(np.clip(samples, -1, 1) * _FULL_SCALE).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        # Only into a file, not a pipe, does lame write the header that tells a decoder the exact
        # length. Without it effects would start late and loops would have a gap.
        path = Path(folder, "sound.mp3")
        run_tool("lame", "--quiet", "--noreplaygain", "-V", quality,
                 "-r", "-s", RATE / 1000, "--resample", RATE / 1000,
                 "-m", "m" if samples.shape[1] == 1 else "j", "-", path, stdin=pcm.tobytes())
        data = path.read_bytes()

    decoded = decode(data)
    peak = np.abs(decoded).max(initial=0)
    if decibels(peak) < _SILENT_BELOW:
        raise BakeError(f"{name} is silent")
    if peak >= 1:
        raise BakeError(f"{name} clips")
    if len(decoded) != len(samples):
        raise BakeError(f"{name} decodes to {len(decoded)} frames, not {len(samples)}")
    return data, decoded


def decode(data):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.mp3"), Path(folder, "sound.wav")
        source.write_bytes(data)
        run_tool("lame", "--quiet", "--decode", source, target)
        with wave.open(str(target)) as reader:
            pcm = np.frombuffer(reader.readframes(reader.getnframes()), "<i2")
            return pcm.reshape(-1, reader.getnchannels()) / _FULL_SCALE

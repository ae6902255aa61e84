"""Plays an ABC tune on the sound font and closes it into a loop."""

import re
import tempfile
from collections import Counter
from fractions import Fraction
from pathlib import Path

import numpy as np

from ...jobs import BakeError, run_tool
from ...synth import RATE
from . import mp3
from .levels import average_loudness, levelled

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
LOUDNESS = -19  # dB; the game plays it 8 dB lower.
_QUALITY = 4
_SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,  # Unpacks only the instruments that the tune uses.
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.45,
    "synth.reverb.damp": 0.4,
    "synth.reverb.level": 0.7,
}


def bake_tune(source):
    frames = round(loop_seconds(source.name, source.read_text()) * RATE)
    loop = levelled(wrapped(perform(source), frames), LOUDNESS, average_loudness)
    data, _ = mp3.encode(source.name, loop, _QUALITY)
    return data


def loop_seconds(name, abc):
    """The length of the parts in the header's order. All voices must agree on every part's bars."""
    header, body = re.split(r"(?m)^K:.*$", abc, maxsplit=1)
    fields = dict(re.findall(r"(?m)^([MQP]):(.*)$", header))
    if len(fields) < 3:
        raise BakeError(f"{name} needs M:, Q: and P: in its header")

    voices = set(re.findall(r"(?m)^V:(\w+)", body))
    bars_of_part = {}
    for part, music in re.findall(r"(?ms)^P:(\w)$(.*?)(?=^P:|\Z)", body):
        bars = Counter()
        for voice, notes in re.findall(r"(?ms)^V:(\w+)(.*?)(?=^V:|\Z)", music):
            bars[voice] += notes.count("|")
        if len({bars[voice] for voice in voices}) != 1:
            raise BakeError(f"{name}: the voices of part {part} differ in bars: {dict(bars)}")
        bars_of_part[part] = max(bars.values())

    beat, beats_a_minute = map(Fraction, fields["Q"].split("="))
    bar_seconds = Fraction(fields["M"]) / beat * 60 / beats_a_minute
    return float(bar_seconds * sum(bars_of_part[part] for part in fields["P"]))


def perform(source):
    """The tune played once, with the ring of its last notes, in stereo."""
    if not Path(SOUND_FONT).exists():
        raise BakeError("musescore-general-soundfont-small is not installed")
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        # abc2midi reports a bar of the wrong length and then succeeds all the same.
        report = run_tool("abc2midi", source, "-o", score).decode()
        if complaints := re.findall(r"(?m)^(?:Warning|Error).*$", report):
            raise BakeError(f"{source.name}: {complaints[0]}")
        settings = [f"-o{name}={value}" for name, value in _SYNTH_SETTINGS.items()]
        run_tool("fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float",
                 "-F", take, SOUND_FONT, score)
        return np.fromfile(take, np.float32).reshape(-1, 2)


def wrapped(samples, frames):
    """Lays what rings on after `frames` over the start, where a second time round would have it."""
    padded = np.pad(samples, ((0, -len(samples) % frames), (0, 0)))
    return padded.reshape(-1, frames, samples.shape[1]).sum(axis=0)

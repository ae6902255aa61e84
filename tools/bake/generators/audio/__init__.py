"""Sound effects from the recipes in audio/effects, and music from the tunes in audio/music."""

from ...jobs import PACKAGE, Job
from .effects import bake_effects
from .music import bake_tune
from .sheets import draw_effects, draw_tunes


def plan(plan):
    for job in _effect_families(plan).values():
        plan.files("media/sounds", job)
    for name, job in _tunes(plan).items():
        plan.file(f"media/music/{name}.mp3", job)


def sheets(gallery):
    for family, job in _effect_families(gallery.plan).items():
        gallery.sheet(f"sounds-{family}", Job(draw_effects, job))
    if tunes := _tunes(gallery.plan):
        gallery.sheet("music", Job(draw_tunes, tunes))


def _effect_families(plan):
    return {source.stem: Job(bake_effects, source, PACKAGE / "synth")
            for source in plan.sources("audio/effects/*.py")}


def _tunes(plan):
    return {f"{source.parent.name}/{source.stem}": Job(bake_tune, source)
            for source in plan.sources("audio/music/*/*.abc")}

"""The hand-drawn textures: one SVG each, grouped in families by folder."""

from ..jobs import Job, read_file
from ..svg import render_file

ATLAS_OF_FOLDER = {"art/ui": "ui", "art/world": "world", "art/characters": "skeleton"}


def plan(plan):
    for folder, atlas in ATLAS_OF_FOLDER.items():
        for source in plan.sources(f"{folder}/**/*.svg"):
            plan.texture(atlas, source.stem, Job(render_file, source), family=source.parent.name)
    for source in plan.sources("art/characters/**/*Json.json"):
        plan.file(f"media/textures/skeleton/{source.name}", Job(read_file, source))

"""Copies the hand-written content files."""

from ..jobs import Job, read_file

# The ground generator completes this one and writes it itself.
GROUND_TABLE = "content/assets.json"


def plan(plan):
    for source in plan.sources("content/**/*.json"):
        path = source.relative_to(plan.root).as_posix()
        if path != GROUND_TABLE:
            plan.file(path, Job(read_file, source))

"""Copies the hand-written content files."""

from ..jobs import Job, read_file


def plan(plan):
    for source in plan.sources("content/**/*.json"):
        plan.file(source.relative_to(plan.root).as_posix(), Job(read_file, source))

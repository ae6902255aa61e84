"""Compiles each language's .po files to MO catalogues."""

from ..jobs import Job, run_tool


def plan(plan):
    for source in plan.sources("locale/*/*.po"):
        plan.file(f"media/i18n/{source.parent.name}/{source.stem}.mo", Job(compile_po, source))


def compile_po(source):
    return run_tool("msgfmt", "--output-file=-", source)

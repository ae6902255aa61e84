"""Every module or package in this folder is a generator, found without being registered.

A generator defines `plan(plan)`, which declares textures and files to a `Plan`, and may define
`sheets(gallery)`, which adds pictures to a `Gallery`. Both run on every bake, so they only make
jobs and leave the work to them.
"""

import importlib
import pkgutil


def hooks(name):
    modules = [importlib.import_module(f"{__name__}.{found.name}")
               for found in pkgutil.iter_modules(__path__)]
    return [getattr(module, name) for module in modules if hasattr(module, name)]

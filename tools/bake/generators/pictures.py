"""The pictures that the game loads as files of their own, outside any atlas."""

from ..atlas import bleed
from ..jobs import Job
from ..svg import render_file

# Sources, and the scale of each file made from one; {} stands for the source's name.
PICTURES = {
    "art/static/*.svg": {"media/textures/static/{}_100.png": 1,
                         "media/textures/static/{}_50.png": 0.5},
    "art/info/*.svg": {"media/textures/info/{}.png": 1},
    "art/splash/theme.svg": {"media/textures/splash/{}_100.jpg": 1,
                             "media/textures/splash/{}_50.jpg": 0.5,
                             "media/textures/splash/{}_25.jpg": 0.25},
    "art/splash/logo.svg": {"media/textures/splash/{}.png": 1},
    "art/splash/loading_*.svg": {"media/textures/splash/{}.png": 1},
    "art/app/icon.svg": {"media/app/{}.png": 1},
    # Drawn 1000 by 750: with no side a power of two, it is drawn in the same way as the splash's
    # logo and bars, so that a software driver compiles one shader for all of them, not two.
    "art/app/startup.svg": {"media/app/{}.png": 1000 / 1024},
}


def plan(plan):
    for pattern, scales in PICTURES.items():
        for source in plan.sources(pattern):
            for path, scale in scales.items():
                plan.file(path.format(source.stem), Job(render, source, scale))


def sheets(gallery):
    families = {}
    for pattern in PICTURES:
        for source in gallery.plan.sources(pattern):
            families.setdefault(source.parent.name, {})[source.stem] = Job(render, source, 1)
    for family, pictures in families.items():
        gallery.contact_sheet(family, pictures)


def render(source, scale):
    return bleed(render_file(source, scale))

"""Ships the bitmap fonts that tools/fonts rendered."""

from PIL import Image

from ..jobs import Job, read_file

GLYPH_TEXTURES = {
    "art/fonts/luckiestGuy/luckiestGuy.png": "font_luckiestGuy",
    "art/fonts/luckiestGuyBigNumbers/luckiestGuyBigNumbers.png": "font_luckiestGuy_big",
}


def plan(plan):
    for source in plan.sources("art/fonts/**/*"):
        plan.file(f"media/{source.relative_to(plan.root / 'art')}", Job(read_file, source))
    for pattern, texture in GLYPH_TEXTURES.items():
        for source in plan.sources(pattern):
            plan.texture("ui", texture, Job(read_picture, source), family="fonts")


def read_picture(source):
    return Image.open(source).convert("RGBA")

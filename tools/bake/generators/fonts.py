"""Ships the bitmap fonts that tools/fonts rendered."""

import re
from xml.etree import ElementTree

from PIL import Image

from ..jobs import BakeError, Job, read_file

GLYPH_TEXTURES = {
    "luckiestGuy": "font_luckiestGuy",
    "luckiestGuyBigNumbers": "font_luckiestGuy_big",
}
SPECIMENS = {
    "luckiestGuy": ("TAP TO PLAY", "WATCH OUT! THIS ONE WILL", "Jump 18 times (7 to go)",
                    "00342 01111 +50% 3/10", "AVAILABLE AT LEVEL 9", "Żółć, Œuvre, Straße, Ñandú"),
    "luckiestGuyBigNumbers": ("0123456789",),
}


def plan(plan):
    for source in plan.sources("art/fonts/**/*"):
        shipped = f"media/{source.relative_to(plan.root / 'art')}"
        if source.suffix == ".png":
            plan.file(shipped, Job(shipped_page, source))
        elif source.suffix == ".fnt":
            plan.file(shipped, Job(shipped_description, source, source.with_suffix(".png")))
        else:
            plan.file(shipped, Job(read_file, source))
    for font, texture in GLYPH_TEXTURES.items():
        for source in plan.sources(f"art/fonts/{font}/{font}.png"):
            plan.texture("ui", texture, Job(read_picture, source), family="fonts")


def sheets(gallery):
    lines = {f"{font} {number}": Job(set_line, gallery.plan.root / "art/fonts" / font, text)
             for font, texts in SPECIMENS.items() for number, text in enumerate(texts, 1)}
    gallery.contact_sheet("lettering", lines)


def read_picture(source):
    return Image.open(source).convert("RGBA")


def shipped_page(source):
    """The page with a clear column or row added to a side that is a power of two. The splash
    shows its text among pictures that have no such side, and a software GL driver compiles a
    shader of its own, as the splash first shows, for each kind of side it samples."""
    page = read_picture(source)
    shipped = Image.new("RGBA", _shipped_size(page.size))
    shipped.paste(page, (0, 0))
    return shipped


def shipped_description(source, page):
    """The description, with the size of the page as shipped."""
    width, height = _shipped_size(Image.open(page).size)
    text, count = re.subn(r'scaleW="\d+" scaleH="\d+"', f'scaleW="{width}" scaleH="{height}"',
                          source.read_text(), count=1)
    if count != 1:
        raise BakeError(f"{source} gives no page size")
    return text


def _shipped_size(size):
    return tuple(side + 1 if side & (side - 1) == 0 else side for side in size)


def set_line(folder, text):
    """Sets a line of text from the font's files, as the game does."""
    font = ElementTree.parse(folder / f"{folder.name}.fnt")
    page = read_picture(folder / f"{folder.name}.png")
    glyphs = {chr(each["id"]): each for each in _records(font, "char")}
    kerning = {chr(each["first"]) + chr(each["second"]): each["amount"]
               for each in _records(font, "kerning")}
    size = int(font.find("info").get("size"))
    margin = size // 4

    line = Image.new("RGBA", (size * (len(text) + 1), size + 2 * margin))
    pen = margin
    for previous, character in zip(" " + text, text):
        glyph = glyphs[character]
        pen += kerning.get(previous + character, 0)
        box = (glyph["x"], glyph["y"], glyph["x"] + glyph["width"], glyph["y"] + glyph["height"])
        line.alpha_composite(page.crop(box), (pen + glyph["xoffset"], margin + glyph["yoffset"]))
        pen += glyph["xadvance"]
    return line.crop((0, 0, pen + margin, line.height))


def _records(font, tag):
    return [{key: int(value) for key, value in each.items()} for each in font.iter(tag)]

"""Ships the bitmap fonts that tools/fonts rendered."""

from xml.etree import ElementTree

from PIL import Image

from ..jobs import Job, read_file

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
        # A page is shipped in the game's own form, as every picture the game reads is.
        read = read_picture if source.suffix == ".png" else read_file
        plan.file(f"media/{source.relative_to(plan.root / 'art')}", Job(read, source))
    for font, texture in GLYPH_TEXTURES.items():
        for source in plan.sources(f"art/fonts/{font}/{font}.png"):
            plan.texture("ui", texture, Job(read_picture, source), family="fonts")


def sheets(gallery):
    lines = {f"{font} {number}": Job(set_line, gallery.plan.root / "art/fonts" / font, text)
             for font, texts in SPECIMENS.items() for number, text in enumerate(texts, 1)}
    gallery.contact_sheet("lettering", lines)


def read_picture(source):
    return Image.open(source).convert("RGBA")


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

"""Renders the face that is compiled into the game, from Debian's fonts-dejavu-core.

    /usr/bin/python3 tools/fonts/builtin.py

The results in art/builtin are committed, so this is run only to change the face.
"""

from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFont

TYPEFACE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FOLDER = Path(__file__).resolve().parents[2] / "art/builtin"
CHARACTERS = [*map(chr, [*range(0x20, 0x7F), *range(0xA0, 0x100)]), *"–—‘’“”…€"]
SIZE = 40
PAGE_SIDE = 512
# Clear pixels around each glyph, so that its edge stays soft and no neighbour shows in a mip level.
MARGIN = 2


def add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def main():
    face = ImageFont.truetype(TYPEFACE, SIZE, layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = face.getmetrics()
    font = ElementTree.Element("font")
    add(font, "info", face="DejaVu Sans", size=SIZE)
    add(font, "common", lineHeight=ascent + descent, base=ascent)
    chars = add(font, "chars", count=len(CHARACTERS))

    ink = Image.new("L", (PAGE_SIDE, PAGE_SIDE))
    boxes = {character: face.getbbox(character) for character in CHARACTERS}
    x = y = next_row = 0
    for character in sorted(CHARACTERS, key=lambda each: boxes[each][1] - boxes[each][3]):
        left, top, right, bottom = boxes[character]
        left, top = left - MARGIN, top - MARGIN
        width, height = right + MARGIN - left, bottom + MARGIN - top
        if x + width > PAGE_SIDE:
            x, y = 0, next_row
        ImageDraw.Draw(ink).text((x - left, y - top), character, font=face, fill=255)
        add(chars, "char", id=ord(character), x=x, y=y, width=width, height=height,
            xoffset=left, yoffset=top, xadvance=round(face.getlength(character)))
        x, next_row = x + width, max(next_row, y + height)
    if next_row > PAGE_SIDE:
        raise SystemExit("the glyphs do not fit the page")

    Image.merge("LA", (Image.new("L", ink.size, 255), ink)).save(FOLDER / "sans.png", optimize=True)
    chars[:] = sorted(chars, key=lambda char: int(char.get("id")))
    ElementTree.indent(font)
    (FOLDER / "sans.xml").write_text(ElementTree.tostring(font, encoding="unicode") + "\n")


main()

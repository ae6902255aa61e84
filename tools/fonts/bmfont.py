"""Writes glyphs as an AngelCode BMFont: one picture and its description in XML."""

from xml.etree import ElementTree

from PIL import Image, ImageColor

from glyphs import OUTLINE_COLOUR

GAP = 3  # With each glyph's own clear rim, enough for drawing at a quarter of the size.


def write_font(folder, style, glyphs, kerning):
    places, height = _shelve(glyphs.values(), style.picture_width)
    clear = (*ImageColor.getrgb(OUTLINE_COLOUR), 0)
    picture = Image.new("RGBA", (style.picture_width, height), clear)
    for glyph in glyphs.values():
        picture.paste(glyph.picture, places[id(glyph)])

    folder.mkdir(parents=True, exist_ok=True)
    picture.save(folder / f"{style.name}.png", optimize=True)
    description = _describe(style, picture.size, glyphs, places, kerning)
    (folder / f"{style.name}.fnt").write_text(description, encoding="utf-8")


def _shelve(glyphs, width):
    """Puts each glyph, tallest first, on the first shelf with room. Returns places by id."""
    places = {}
    shelves = []  # [next free x, top]
    height = 0
    for glyph in sorted(glyphs, key=lambda each: -each.picture.height):
        if id(glyph) in places:
            continue
        shelf = next((each for each in shelves if each[0] + glyph.picture.width <= width), None)
        if shelf is None:
            shelf = [0, height]
            shelves.append(shelf)
            height += glyph.picture.height + GAP
        places[id(glyph)] = tuple(shelf)
        shelf[0] += glyph.picture.width + GAP
    return places, height


def _describe(style, picture_size, glyphs, places, kerning):
    font = ElementTree.Element("font")
    _add(font, "info", face=style.face, size=style.size, unicode=1, smooth=1, outline=style.outline)
    _add(font, "common", lineHeight=style.size, base=style.base, scaleW=picture_size[0],
         scaleH=picture_size[1], pages=1)
    _add(_add(font, "pages"), "page", id=0, file=f"{style.name}.png")
    chars = _add(font, "chars", count=len(glyphs))
    for character, glyph in glyphs.items():
        x, y = places[id(glyph)]
        _add(chars, "char", id=ord(character), x=x, y=y, width=glyph.picture.width,
             height=glyph.picture.height, xoffset=glyph.x_offset, yoffset=glyph.y_offset,
             xadvance=glyph.advance, page=0)
    kernings = _add(font, "kernings", count=len(kerning))
    for (first, second), amount in kerning.items():
        _add(kernings, "kerning", first=ord(first), second=ord(second), amount=amount)
    ElementTree.indent(font)
    return ElementTree.tostring(font, "unicode") + "\n"


def _add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(each) for key, each in attributes.items()})

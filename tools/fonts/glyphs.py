"""Draws a typeface's glyphs in white with a dark outline, and measures their spacing."""

import itertools
import string
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

OUTLINE_COLOUR = "#3A2213"
OVERSAMPLING = 4
SPACE_WIDTH = 0.28  # Of the size. The typeface's own space all but closes between two outlines.
LEAST_KERNING = 2
KERNED = string.ascii_uppercase + ".,'"
# The typeface comes in two files; these letters of Latin Extended-A are in the basic one.
BASIC_EXTRAS = "ıŒœ"


@dataclass(frozen=True)
class Style:
    """Lengths are pixels."""

    name: str
    face: str
    characters: str
    size: int
    base: int  # From the top of the line to the baseline.
    outline: int
    tracking: int  # Added to every advance, so that an outline does not bite the letter before.
    even_digits: bool  # One advance for all digits, so that a running counter keeps its width.
    picture_width: int


@dataclass(frozen=True)
class Glyph:
    picture: Image.Image
    x_offset: int
    y_offset: int
    advance: int


class Typeface:
    def __init__(self, style, basic, extended):
        self.style = style
        self._basic, self._extended = (ImageFont.truetype(str(path), style.size * OVERSAMPLING)
                                       for path in (basic, extended))

    def glyphs(self):
        """{character: glyph}. The typeface is all capitals, so both cases share one glyph."""
        shapes = {character: _shape_of(character) for character in self.style.characters}
        drawn = {shape: self._draw(shape) for shape in set(shapes.values())}
        return {character: drawn[shape] for character, shape in shapes.items()}

    def kerning(self):
        """{(first, second): amount} for the unaccented letters of both cases."""
        kerned = [each for each in self.style.characters if _shape_of(each) in KERNED]
        amounts = {pair: self._kern(*map(_shape_of, pair))
                   for pair in itertools.product(kerned, repeat=2)}
        return {pair: amount for pair, amount in amounts.items() if abs(amount) >= LEAST_KERNING}

    def _font(self, shape):
        extended = "\u0100" <= shape <= "\u017f" and shape not in BASIC_EXTRAS
        return self._extended if extended else self._basic

    def _width(self, text):
        return self._font(text[0]).getlength(text) / OVERSAMPLING

    def _kern(self, first, second):
        return round(self._width(first + second) - self._width(first) - self._width(second))

    def _advance(self, shape):
        if self.style.even_digits and shape in string.digits:
            return round(max(map(self._width, string.digits))) + self.style.tracking
        return round(self._width(shape)) + self.style.tracking

    def _draw(self, shape):
        style = self.style
        if shape == " ":
            return Glyph(Image.new("RGBA", (0, 0)), 0, 0, round(style.size * SPACE_WIDTH))

        advance = self._advance(shape)
        margin = style.size
        pen = (margin + (advance - self._width(shape)) / 2, margin + style.base)
        picture = Image.new("RGB", (3 * margin, 3 * margin), OUTLINE_COLOUR)
        picture.paste("white", mask=self._coverage(shape, pen, picture.size, 0))
        picture.putalpha(self._coverage(shape, pen, picture.size, style.outline))

        # A clear pixel all round keeps the outline's edge smooth when the glyph is filtered.
        left, top, right, bottom = picture.getchannel("A").getbbox()
        box = (left - 1, top - 1, right + 1, bottom + 1)
        return Glyph(picture.crop(box), box[0] - margin, box[1] - margin, advance)

    def _coverage(self, shape, pen, size, outline):
        mask = Image.new("L", [side * OVERSAMPLING for side in size])
        ImageDraw.Draw(mask).text([round(each * OVERSAMPLING) for each in pen], shape, 255,
                                  self._font(shape), anchor="ls",
                                  stroke_width=outline * OVERSAMPLING, stroke_fill=255)
        return mask.reduce(OVERSAMPLING)


def _shape_of(character):
    stand_ins = {"\u00a0": " ", "\u00ad": "-", "µ": "µ"}
    capital = character.upper()
    return stand_ins.get(character, capital if len(capital) == 1 else character)

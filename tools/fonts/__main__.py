"""Renders the game's two bitmap fonts into art/fonts.

    npm pack @fontsource/luckiest-guy && tar xf fontsource-luckiest-guy-*.tgz
    /usr/bin/python3 tools/fonts package

The results are committed, so this is run only to change a font.
"""

import argparse
import string
from pathlib import Path

from bmfont import write_font
from glyphs import Style, Typeface

FONTS_FOLDER = Path(__file__).resolve().parents[2] / "art/fonts"

LATIN = "".join(map(chr, [*range(0x20, 0x7F), *range(0xA0, 0x180)]))
PUNCTUATION = "–—‘’“”„…€"

# Windows size their labels from `size`. They put a line in a field one size high, so a line is no
# higher than that, and they raise it a little, so the label font sits low in its line.
STYLES = (
    Style(name="luckiestGuy", face="Luckiest Guy", characters=LATIN + PUNCTUATION,
          size=96, base=88, outline=7, tracking=5, even_digits=True, picture_width=1024),
    Style(name="luckiestGuyBigNumbers", face="Big Numbers", characters=string.digits,
          size=300, base=255, outline=16, tracking=14, even_digits=False, picture_width=1024),
)


def main():
    parser = argparse.ArgumentParser(prog="fonts", description="Renders the bitmap fonts.")
    parser.add_argument("package", type=Path, help="the unpacked @fontsource/luckiest-guy package")
    files = parser.parse_args().package / "files"
    for style in STYLES:
        typeface = Typeface(style, basic=files / "luckiest-guy-latin-400-normal.woff",
                            extended=files / "luckiest-guy-latin-ext-400-normal.woff")
        write_font(FONTS_FOLDER / style.name, style, typeface.glyphs(), typeface.kerning())


main()

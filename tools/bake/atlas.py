"""Builds a texture atlas: one picture, the same at half size, and their XML description.

Each texture lies in a cell whose edges fall on the texel grid of the quarter-size mipmap, at least
half such a texel from the cell's edge, and its outermost pixels are repeated to fill the cell. Down
to a quarter of its size a texture therefore samples nothing but itself.
"""

from xml.etree import ElementTree

import numpy as np
from PIL import Image, ImageFilter

from .jobs import BakeError
from .packing import pack

GRID = 4
MARGIN = GRID // 2
# A solid edge meets another picture's, where any leak is a seam: it stays clean one mipmap further.
SOLID_EDGE_MARGIN = 2 * GRID
WHITE_SIDE = 8
# The art is drawn for a screen 1536 pixels high. Up to about half of that, the game makes do with
# the half-size page, at a quarter of the memory.
HALF_SIZE_SCREEN_HEIGHT = 800


def build_atlas(atlas, stem, groups):
    """Takes a list of {texture name: picture}; returns {file name: content}."""
    white = Image.new("RGBA", (WHITE_SIDE, WHITE_SIDE), "white")
    pictures = merge([*groups, {f"white_{atlas}": white}])
    margins = {name: _margin(picture) for name, picture in pictures.items()}
    cells = {name: _cell(picture, margins[name]) for name, picture in pictures.items()}
    size, places = pack({name: cell.size for name, cell in cells.items()})

    page = Image.new("RGBA", size)
    half_page = Image.new("RGBA", _halved(size))
    root = ElementTree.Element("TextureAtlas", imagePath=f"{stem}.png",
                               halfImagePath=f"{stem}_half.png",
                               halfUpToScreenHeight=str(HALF_SIZE_SCREEN_HEIGHT))
    for name, picture in sorted(pictures.items()):
        page.paste(cells[name], places[name])
        # Cell by cell, since the filter reaches further than the margins. It is sharper than a
        # mipmap's, which makes up for the textures that the game shows enlarged.
        half_page.paste(cells[name].resize(_halved(cells[name].size), Image.LANCZOS),
                        _halved(places[name]))
        x, y = (each + margins[name] for each in places[name])
        ElementTree.SubElement(root, "SubTexture", name=name, x=str(x), y=str(y),
                               width=str(picture.width), height=str(picture.height))
    ElementTree.indent(root)
    return {f"{stem}.png": page, f"{stem}_half.png": half_page,
            f"{stem}.xml": ElementTree.tostring(root, "unicode") + "\n"}


def merge(groups):
    pictures = {}
    for group in groups:
        for name, picture in group.items():
            if name in pictures:
                raise BakeError(f'two textures are named "{name}"')
            pictures[name] = picture.convert("RGBA")
    return pictures


def bleed(picture):
    """Gives clear pixels the colour of their surroundings, so that filtering adds no dark rim."""
    nearby = picture.convert("RGBa").reduce(GRID).filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    colours = np.asarray(nearby.resize(picture.size, Image.NEAREST))
    pixels = np.array(picture)
    clear = pixels[..., 3] == 0
    pixels[clear, :3] = colours[clear, :3]
    return Image.fromarray(pixels)


def _halved(pair):
    return (pair[0] // 2, pair[1] // 2)


def _margin(picture):
    alpha = np.asarray(picture.getchannel("A"))
    edges = (alpha[0], alpha[-1], alpha[:, 0], alpha[:, -1])
    solid = any(np.mean(edge == 255) > 0.25 for edge in edges)
    return SOLID_EDGE_MARGIN if solid else MARGIN


def _cell(picture, margin):
    rows, columns = ((margin, margin + -(side + 2 * margin) % GRID)
                     for side in (picture.height, picture.width))
    return bleed(Image.fromarray(np.pad(np.asarray(picture), (rows, columns, (0, 0)), "edge")))

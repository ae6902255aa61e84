"""Renders SVG to RGBA pictures."""

import io

from PIL import Image

from .jobs import run_tool


def render_file(path, scale=1):
    return render_text(path.read_text(encoding="utf-8"), scale)


def render_text(document, scale=1):
    png = run_tool("rsvg-convert", "--zoom", scale, stdin=document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")

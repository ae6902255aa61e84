"""Labelled contact sheets, for judging the art one family at a time."""

from PIL import Image, ImageDraw, ImageFont

from .atlas import merge
from .jobs import Job
from .output import file_output

SHEET_WIDTH = 1920
GAP = 14
TITLE_HEIGHT = 30
LABEL_HEIGHT = 28
PAPER = "#2F3B45"
SKY = "#A9E2F7"
SHOWN_SCALE = 0.5  # About the size that pictures have in a 1280x720 window.


class Gallery:
    """What generators declare their sheets to. Every family of textures has one already."""

    def __init__(self, plan):
        self.plan = plan
        self._sheets = {}
        for (atlas, family), groups in plan.families.items():
            self.contact_sheet(f"{atlas}-{family}", Job(merge, groups))

    def sheet(self, name, job):
        """Writes the job's picture as <name>.png."""
        self._sheets[name] = job

    def contact_sheet(self, name, pictures, scale=SHOWN_SCALE):
        """Lays out {label: job}, or a job's {label: picture}, as <name>.png."""
        self.sheet(name, Job(draw_contact_sheet, name, pictures, scale))

    def outputs(self):
        return [file_output(f"{name}.png", job, packed=True)
                for name, job in self._sheets.items()]


def draw_contact_sheet(title, pictures, scale=SHOWN_SCALE):
    font = ImageFont.load_default()
    cards = [_card(label, picture, scale, font) for label, picture in pictures.items()]
    places, height = _flow(cards)
    sheet = Image.new("RGB", (SHEET_WIDTH, height), PAPER)
    pixels = sum(picture.width * picture.height for picture in pictures.values())
    heading = f"{title}: {len(cards)} pictures, {pixels / 1e6:.2f} M pixels, shown at {scale:g}"
    ImageDraw.Draw(sheet).text((GAP, GAP // 2), heading, "#FFE66B", font)
    for card, place in zip(cards, places):
        sheet.paste(card, place)
    return sheet


def _card(label, picture, scale, font):
    scale = min(scale, (SHEET_WIDTH - 2 * GAP) / picture.width)
    size = [max(1, round(side * scale)) for side in picture.size]
    shown = picture.convert("RGBA").resize(size, Image.LANCZOS)
    lines = (str(label), f"{picture.width}x{picture.height}")
    width = max(shown.width, *(int(font.getlength(line)) for line in lines))
    card = Image.new("RGB", (width, shown.height + LABEL_HEIGHT), PAPER)
    card.paste(Image.alpha_composite(Image.new("RGBA", shown.size, SKY), shown))
    ImageDraw.Draw(card).text((0, shown.height + 2), "\n".join(lines), "white", font, spacing=1)
    return card


def _flow(cards):
    places = []
    x, y, bottom = GAP, TITLE_HEIGHT, TITLE_HEIGHT
    for card in cards:
        if x + card.width + GAP > SHEET_WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x += card.width + GAP
        bottom = max(bottom, y + card.height + GAP)
    return places, bottom

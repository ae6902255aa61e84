"""The ground blocks: each one's picture, collision mask, shadow and slots from one profile."""

import json

from PIL import Image, ImageOps

from ...jobs import BakeError, Job
from ...svg import render_text
from .picture import EARTH, paint
from .profile import SIZE, Profile

# A walk over every block, for the gallery.
SAMPLE_CHAIN = [1, 11, 12, 24, 2, 3, 4, 9, 10, 25, 21, 14, 15, 20, 13, 26, 22, 23]
# The game draws its earth fill over this much of a picture's bottom.
FILL_OVERLAP = 4


def plan(plan):
    profiles = plan.sources("art/ground/*.json")
    for source in profiles:
        plan.texture("world", f"ground_{source.stem}", Job(picture, source), family="ground")
        plan.file(f"media/textures/collision/{source.stem}.png", Job(mask, source))
    plan.file("content/assets.json", Job(assets, plan.root / "content/assets.json", profiles))


def sheets(gallery):
    table = gallery.plan.root / "content/assets.json"
    pictures = {int(source.stem): Job(picture, source)
                for source in gallery.plan.sources("art/ground/*.json")}
    gallery.sheet("ground-joined", Job(joined, table, pictures))


def picture(source):
    return render_text(paint(Profile.load(source)))


def mask(source):
    return Profile.load(source).mask()


def assets(table, sources):
    """The hand-written block table, completed with slots and shadows."""
    content = json.loads(table.read_text())
    profiles = {profile.block_id: profile for profile in map(Profile.load, sources)}
    slots, shared_slots, shadows = [], [], []
    for block in content["ground"]:
        profile = profiles.get(block.get("mirror", block["id"]))
        if profile is None:
            raise BakeError(f"ground block {block['id']} has no profile in art/ground")
        if "mirror" in block:
            shared_slots.append({"groundId": block["id"], "pointsFrom": block["mirror"]})
        else:
            slots.append({"groundId": block["id"], "points": profile.slots()})
            shadows.append({"groundId": block["id"], "shadowData": profile.shadow_data()})
    # A shared list must come after the one it names.
    return content | {"groundSlots": slots + shared_slots, "groundShadows": shadows}


def joined(table, pictures):
    """The sample chain, laid as the game lays it, at a quarter of its size."""
    blocks = {block["id"]: block for block in json.loads(table.read_text())["ground"]}
    chain = [blocks[block_id] for block_id in SAMPLE_CHAIN]
    sheet = Image.new("RGBA", (sum(block["endX"] for block in chain), 3 * SIZE), "#A9E2F7")
    x, y = 0, SIZE + SIZE // 2
    for block in chain:
        y += block.get("offsetY", 0)
        image = pictures[block["collisionBmpId"]]
        if "mirror" in block:
            image, top, y = ImageOps.mirror(image), y - block["endY"], y - block["endY"]
        else:
            top, y = y, y + block["endY"]
        sheet.alpha_composite(image, (x, top))
        if block["quad"]:
            sheet.paste(EARTH[-1][1], (x, top + SIZE - FILL_OVERLAP, x + SIZE, sheet.height))
        x += block["endX"]
    return sheet.reduce(4)

/*
 * Reads the ground blocks and the slots on them, and turns a slot round for a mirrored block.
 */
#include "app/content/GroundEntry.h"

#include "app/content/ContentKeys.h"

namespace qv {

GroundSlot GroundSlot::fromJson(const Json& json) {
    GroundSlot slot;
    // A slot is a list of x, y, rotation and tag, told apart by position alone. The last two may
    // be left off, but a tag needs a rotation before it, even if that is 0.
    const std::vector<Json> values = json.items();
    if (values.size() < 2) {
        json.fail("needs an x and a y");
    }
    slot.x = values[0].as<double>();
    slot.y = values[1].as<double>();
    if (values.size() > 2) {
        slot.rotation = values[2].as<double>();
    }
    if (values.size() > 3) {
        const auto tag = values[3].as<std::string>();
        slot.narrow = tag == "narrow" || tag == "verynarrow";
    }
    return slot;
}

GroundEntry GroundEntry::fromJson(const Json& json) {
    GroundEntry entry;
    json.read("id", entry.id);
    json.read("sizeX", entry.sizeX);
    json.read("sizeY", entry.sizeY);
    json.read("endX", entry.endX);
    json.read("endY", entry.endY);
    json.readIfPresent("offsetX", entry.offsetX);
    json.readIfPresent("offsetY", entry.offsetY);
    json.read("endConnectors", entry.endConnectors);
    json.read("mirror", entry.mirror);
    entry.fall = isSet(json, "fall");
    // Presence alone counts here, whatever the value.
    entry.flippedEndY = json.has("flippedEndY");
    entry.isFlat = isSet(json, "isFlat");
    json.read("npcAction", entry.npcAction);
    json.readIfPresent("pool", entry.pool);
    json.read("collisionBmpId", entry.collisionBmpId);
    json.read("texName", entry.texName);
    entry.quad = isSet(json, "quad");
    return entry;
}

GroundSlot GroundEntry::orient(const GroundSlot& slot) const {
    // With endX 400 and endY 50, the slot (100, 20) at 10 degrees becomes (300, -30) at -10. The
    // old end point (400, 50) lands on (0, 0).
    return mirror ? GroundSlot{endX - slot.x, slot.y - endY, -slot.rotation, slot.narrow} : slot;
}

} // namespace qv

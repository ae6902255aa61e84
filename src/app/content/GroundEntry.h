#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

class Json;

/// A point of a ground block where an item or scenery may be put.
struct GroundSlot {
    static GroundSlot fromJson(const Json& json);

    double x = 0;
    double y = 0;
    /// Degrees.
    double rotation = 0;
    /// Tagged "narrow" or "verynarrow": no room for anything wide.
    bool narrow = false;
};

/// One kind of ground block of assets.json.
struct GroundEntry {
    static GroundEntry fromJson(const Json& json);

    /// How far down the chain goes over this block, offsets aside.
    int heightChange() const { return mirror ? -endY : endY; }
    /// The same with the offset, which for a hillock takes its `endY` back.
    int chainDrop() const { return offsetY + heightChange(); }
    /// A slot of this block's picture as it lies on the block, turned round when it is mirrored.
    GroundSlot orient(const GroundSlot& slot) const;

    int id = 0;
    int sizeX = 0;
    int sizeY = 0;
    // From this block to the next one; a mirrored entry repeats the `endY` of its original.
    int endX = 0;
    int endY = 0;
    // From the point where the chain reaches it to the block.
    int offsetX = 0;
    int offsetY = 0;
    /// The blocks that may follow.
    std::vector<int> endConnectors;
    /// The block whose picture this one shows flipped.
    std::optional<int> mirror;
    /// Half of a cliff.
    bool fall = false;
    /// A wall, which the height balancing never picks to make the ground climb.
    bool flippedEndY = false;
    bool isFlat = false;
    /// Present when the pursuers must act on this block.
    std::optional<std::string> npcAction;
    /// Models made in advance; 0 leaves the number to whoever pools them.
    int pool = 0;
    int collisionBmpId = 0;
    std::string texName;
    /// Earth is drawn below the picture.
    bool quad = false;
};

} // namespace qv

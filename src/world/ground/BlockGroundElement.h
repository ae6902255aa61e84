#pragma once

#include "app/content/GroundEntry.h"
#include "platform/core/Geometry.h"
#include "world/Element.h"

#include <span>

namespace qv {

class CollisionBitmap;

/// One piece of the ground chain. It knows where the chain goes on, and pushes characters out of
/// its ground pixel by pixel. A model keeps its kind for life.
class BlockGroundElement final : public Element {
public:
    /// Collision bitmaps have half the resolution of the world.
    static constexpr double COLLISION_MAP_MULTIPLIER = 0.5;

    BlockGroundElement(Context& c, GameStateContext& gsc, const GroundEntry& entry);

    /// Takes the point where the chain reaches the block.
    void setCoordinates(double chainX, double chainY) override;
    bool simpleCheck(const CharacterState& character) const override;
    void deepCheck(CharacterState& character) override;
    void reinit() { generatedFromModules = false; }

    /// The blocks that may follow this one.
    const std::vector<int>& endConnectors() const { return entity.endConnectors; }
    bool connectsTo(int blockId) const;
    /// Where the next block is laid.
    Point endPoint() const { return {x + endX, y + endY}; }

    int slotCount() const { return static_cast<int>(slots_.size()); }
    /// In world coordinates, and turned round on a mirrored block.
    GroundSlot slotAt(int index) const;

    const GroundEntry& entity;
    const bool isMirror;
    const int endX;
    /// The entry's, negated for a mirrored block.
    const int endY;
    // The top left corner of the picture and of the collision bitmap.
    int localX = 0;
    int localY = 0;
    Rect rect;
    bool generatedFromModules = false;

private:
    struct Cell {
        int column = 0;
        int row = 0;
    };

    std::optional<Cell> solidCellAt(Point point, const CollisionBitmap& bitmap) const;
    void checkBottom(CharacterState& character, const CollisionBitmap& bitmap, Cell cell);
    void checkFront(CharacterState& character, const CollisionBitmap& bitmap, Cell cell);
    void checkTop(CharacterState& character, const CollisionBitmap& bitmap, Cell cell);

    std::span<const GroundSlot> slots_;
};

} // namespace qv

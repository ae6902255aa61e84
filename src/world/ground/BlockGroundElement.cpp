/*
 * Places a ground block on the chain and keeps characters out of its solid pixels.
 * setCoordinates() must run first, since the rectangle and the bitmap origin that the checks use
 * come from it. simpleCheck() compares rectangles; deepCheck() then looks up each collision point
 * in the bitmap, and a solid hit goes to the check for that side, which moves the character, tells
 * its state machine and refreshes the points for the next lookup.
 */
#include "world/ground/BlockGroundElement.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "platform/core/Numbers.h"
#include "run/CharacterState.h"
#include "run/Collision.h"
#include "run/GameStateContext.h"

#include <algorithm>

namespace qv {

namespace {

/// A pixel is free when its red channel is full.
constexpr Rgb FIRST_FREE_PIXEL = 0xFF0000;
constexpr int FIRST_LEAP_FACTOR = 9;

// Both searches go from a solid pixel along a column or row to the first free one. They leap while
// they keep landing on the same colour, which saves reads in a deep overlap, and then step.

template <class Line>
int findFreeBefore(int position, Line pixelAt) {
    // Take row 40 in ground of one colour that starts at row 12. Divisors 9 and 4.5 land on free
    // rows 4 and 8, 2.25 reaches row 17, and 1.125 goes on to 15 and 13. The steps below then end
    // on row 11, the first free one.
    for (double divisor = FIRST_LEAP_FACTOR; divisor > 1 && position > 0;) {
        const int target = static_cast<int>(position / divisor);
        if (pixelAt(target) == pixelAt(position)) {
            position = target;
        } else {
            divisor /= 2;
        }
    }
    // Where nothing is free, the search ends at 0, the edge of the bitmap.
    while (position > 0 && pixelAt(position) < FIRST_FREE_PIXEL) {
        --position;
    }
    return position;
}

template <class Line>
int findFreeAfter(int position, int end, Line pixelAt) {
    // Position 0 must skip the leaps: 0 times the factor is 0 again, and the loop would never end.
    for (int factor = FIRST_LEAP_FACTOR; factor > 1 && position > 0;) {
        const int target = position * factor;
        if (target < end && pixelAt(target) == pixelAt(position)) {
            position = target;
        } else {
            factor /= 2;
        }
    }
    // Where nothing is free, the result is `end`, one past the last pixel.
    while (position < end && pixelAt(position) < FIRST_FREE_PIXEL) {
        ++position;
    }
    return position;
}

} // namespace

// The entry and its slots are borrowed from the content, which must outlive the block.
BlockGroundElement::BlockGroundElement(Context& c, GameStateContext& gsc, const GroundEntry& entry)
    : Element(c, gsc, std::to_string(entry.id)), entity(entry), isMirror(entry.mirror.has_value()),
      endX(entry.endX), endY(entry.heightChange()), slots_(c.cnt->cntAssets->slotsOf(entry.id)) {
    sizeX = entry.sizeX;
    sizeY = entry.sizeY;
}

void BlockGroundElement::setCoordinates(double chainX, double chainY) {
    x = chainX + entity.offsetX;
    y = chainY + entity.offsetY;
    // A mirrored picture is entered at what was its far end.
    const double top = isMirror ? y - entity.endY : y;
    // With no offset, a mirrored block whose entry has an endY of 30, laid at y 500, gets its top
    // at 470, which is also the y of its endPoint().
    rect = {x, top, static_cast<double>(sizeX), static_cast<double>(sizeY)};
    localX = truncate(x);
    localY = truncate(top);
}

bool BlockGroundElement::connectsTo(int blockId) const {
    return std::ranges::find(endConnectors(), blockId) != endConnectors().end();
}

// The index must lie below slotCount(). The slot is a copy, so the shift leaves the shared table
// as it was.
GroundSlot BlockGroundElement::slotAt(int index) const {
    GroundSlot slot = entity.orient(slots_[index]);
    slot.x += x;
    slot.y += y;
    return slot;
}

// Edges that only touch count as an overlap.
bool BlockGroundElement::simpleCheck(const CharacterState& character) const {
    return !(character.x > rect.right() || rect.left() > character.x + character.sizeX ||
             character.y > rect.bottom() || rect.top() > character.y + character.sizeY);
}

void BlockGroundElement::deepCheck(CharacterState& character) {
    const CollisionBitmap* bitmap = gsc_.collision->getBitmapData(entity.id);
    if (!bitmap) {
        return;
    }
    // A push rewrites the points in place, so each is read only when its turn comes.
    const auto pass = [&](const std::vector<Point>& points, auto check) {
        // The loop runs over the character's own lists, so updateCollisionPoints() must not change
        // their length.
        for (const Point& point : points) {
            if (const std::optional<Cell> cell = solidCellAt(point, *bitmap)) {
                (this->*check)(character, *bitmap, *cell);
            }
        }
    };
    pass(character.downPoints, &BlockGroundElement::checkBottom);
    pass(character.rightPoints, &BlockGroundElement::checkFront);
    pass(character.upPoints, &BlockGroundElement::checkTop);
}

std::optional<BlockGroundElement::Cell>
BlockGroundElement::solidCellAt(Point point, const CollisionBitmap& bitmap) const {
    // A point 25 pixels from the left edge falls in column 12. Fractions drop towards 0, so a
    // point less than 2 pixels outside the left or top edge still reads cell 0.
    const int column = truncate(truncate(point.x - localX) * COLLISION_MAP_MULTIPLIER);
    const int row = truncate(truncate(point.y - localY) * COLLISION_MAP_MULTIPLIER);
    if (row < 0 || row >= bitmap.height || column < 0 || column >= bitmap.width ||
        bitmap.getPixel(column, row, isMirror) >= FIRST_FREE_PIXEL) {
        return std::nullopt;
    }
    return Cell{column, row};
}

// Each push is the depth in bitmap pixels, so one step takes away about half of the overlap.

void BlockGroundElement::checkBottom(CharacterState& character, const CollisionBitmap& bitmap,
                                     Cell cell) {
    const auto pixelAt = [&](int row) { return bitmap.getPixel(cell.column, row, isMirror); };
    // The depth is 0 only for a cell in row 0, which has no row above it to push to; such a hit is
    // passed over.
    if (const int depth = cell.row - findFreeBefore(cell.row, pixelAt)) {
        character.y -= depth;
        // The state machine is told while vy still holds the speed of the impact.
        character.fsm->verticalHit(*this);
        character.vy = character.startvy;
        character.updateCollisionPoints();
    }
}

void BlockGroundElement::checkFront(CharacterState& character, const CollisionBitmap& bitmap,
                                    Cell cell) {
    const auto pixelAt = [&](int column) { return bitmap.getPixel(column, cell.row, isMirror); };
    if (const int depth = cell.column - findFreeBefore(cell.column, pixelAt)) {
        character.x -= depth;
        character.fsm->horizontalHit();
        character.updateCollisionPoints();
    }
}

void BlockGroundElement::checkTop(CharacterState& character, const CollisionBitmap& bitmap,
                                  Cell cell) {
    const auto pixelAt = [&](int row) { return bitmap.getPixel(cell.column, row, isMirror); };
    // This needs no test for 0: the cell is solid, so the search moves on by at least one row.
    // Unlike a landing, a hit from below leaves vy alone here.
    character.y += findFreeAfter(cell.row, bitmap.height, pixelAt) - cell.row;
    character.fsm->verticalHit(*this);
    character.updateCollisionPoints();
}

} // namespace qv

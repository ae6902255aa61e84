#pragma once

#include <vector>

namespace qv {

class BlockGroundElement;

/// What is kept of a block at which pursuers act. It is a copy, because the block itself goes back
/// to its pool and is laid again further on.
struct InteractionBlock {
    double x = 0;
    double sizeX = 0;
    int cntId = 0;

    double right() const { return x + sizeX; }
};

/// The run's ground blocks at which pursuers act on their own, from left to right.
class NpcInteractions final {
public:
    void init() { elements_.clear(); }
    void append(const BlockGroundElement& block);
    /// Null outside the list; valid until the next `append`.
    const InteractionBlock* getElementByIdx(int index) const;
    int getElementsCount() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<InteractionBlock> elements_;
};

} // namespace qv

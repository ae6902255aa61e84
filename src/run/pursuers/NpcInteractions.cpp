/*
 * Copies the position, width and content id of appended blocks into a list that is read by index.
 */
#include "run/pursuers/NpcInteractions.h"

#include "world/ground/BlockGroundElement.h"

namespace qv {

void NpcInteractions::append(const BlockGroundElement& block) {
    elements_.push_back({block.x, static_cast<double>(block.sizeX), block.entity.id});
}

const InteractionBlock* NpcInteractions::getElementByIdx(int index) const {
    const bool listed = index >= 0 && index < getElementsCount();
    return listed ? &elements_[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace qv

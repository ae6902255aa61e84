/*
 * Tests an item against a character's single collision point and returns it to the pool.
 */
#include "world/items/CollectableElement.h"

#include "run/CharacterState.h"
#include "run/GameStateContext.h"
#include "world/items/Collectables.h"

namespace qv {

// Both bounds are strict: 94 away in x hits, 95 misses.
bool CollectableElement::simpleCheck(const CharacterState& character) const {
    return std::abs(character.getSimpleCollisionPointX() - x) < COLLISION_RANGE_X &&
           std::abs(character.getSimpleCollisionPointY() - y) < COLLISION_RANGE_Y;
}

void CollectableElement::backToPool() {
    gsc_.collectables->putBackToPool(*this);
}

} // namespace qv

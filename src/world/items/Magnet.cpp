#include "world/items/Magnet.h"

#include "run/hero/HeroState.h"
#include "world/items/CollectableElement.h"

#include <cmath>

namespace qv {

void pullWithMagnet(CollectableElement& item, const HeroState& hero) {
    // A force of 1 closes this share of the gap.
    constexpr double SHARE_PER_STEP = 0.2;
    constexpr double SPRINT_FACTOR = 1.6;
    // Extra force at close range, so that an item cannot trail behind the hero for ever.
    constexpr double NEAR = 350;
    constexpr double NEAR_FORCE = 0.5;
    constexpr double VERY_NEAR = 100;
    constexpr double VERY_NEAR_FORCE = 1;

    const double reach = hero.powerUpParams.magnetDistance;
    const double distance = std::hypot(item.x - hero.x, item.y - hero.y);
    if (distance > reach) {
        return;
    }
    const double closeness = 1 - distance / reach;
    double force = closeness * closeness;
    if (hero.fsm->is(FSM::SUPER_RUNNING, FSM::ESCAPE_RUN)) {
        force *= SPRINT_FACTOR;
    }
    force += (distance < NEAR ? NEAR_FORCE : 0) + (distance < VERY_NEAR ? VERY_NEAR_FORCE : 0);

    const double dx = (hero.getSimpleCollisionPointX() - item.x) * SHARE_PER_STEP * force;
    const double dy = (hero.getSimpleCollisionPointY() - item.y) * SHARE_PER_STEP * force;
    item.setCoordinates(item.x + dx, item.y + dy);
    item.view->updatePosition(dx, dy);
}

} // namespace qv

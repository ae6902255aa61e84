/*
 * Moves an icon from the world to the overlay and glides it to its counter with one reusable
 * tween, which drives `moveIcon` from share 0 to 1. A new flight replaces the icon, the end points
 * and the callback of the last.
 */
#include "view/effects/FloatingIconAnimation.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "engine/Engine.h"
#include "view/effects/FlightHud.h"

#include <cmath>

namespace qv {

FloatingIconAnimation::FloatingIconAnimation(Context& c)
    : c_(c), flight_(c.tweens.over(*this, 0)
                         .value(0, 1, [this](double share) { moveIcon(share); })
                         .ease(Ease::SineOut)
                         .paused()) {}

bool FloatingIconAnimation::play(Node& icon, const CollectableEntry& entity, Callback onComplete) {
    FlightHud* hud = c_.engine->ec.flightHud;
    const auto target = hud != nullptr ? hud->flyTarget(entity.type) : std::nullopt;
    if (!target || entity.value <= 0) {
        return false;
    }
    // Measured before the change of parent, while the icon still stands at its place in the world.
    const Rect onScreen = icon.boundsIn(&hud->flightLayer());
    hud->flightLayer().addChild(icon.shared_from_this());
    icon.setWidth(onScreen.width * ICON_SHRINK);
    // Copying the new horizontal scale keeps the picture's proportions.
    icon.setScaleY(icon.scaleX());

    icon_ = &icon;
    from_ = onScreen.centre();
    to_ = *target;
    // The old coordinates belonged to the former parent, so the icon is placed at once.
    moveIcon(0);
    const double distance = std::hypot(to_.x - from_.x, to_.y - from_.y);
    // The speed is constant: 500 units take 0.17 seconds, 1000 take 0.34.
    flight_.duration(distance * SECONDS_PER_UNIT).onComplete(std::move(onComplete)).restart();
    return true;
}

void FloatingIconAnimation::land() {
    if (flight_.isActive()) {
        flight_.complete();
    }
}

void FloatingIconAnimation::moveIcon(double share) {
    icon_->setPosition(std::lerp(from_.x, to_.x, share), std::lerp(from_.y, to_.y, share));
}

} // namespace qv

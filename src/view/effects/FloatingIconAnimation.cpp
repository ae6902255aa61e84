#include "view/effects/FloatingIconAnimation.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "engine/Engine.h"
#include "view/effects/FlightHud.h"

#include <cmath>

namespace qv {

bool FloatingIconAnimation::play(Node& icon, const CollectableEntry& entity, Callback onComplete) {
    FlightHud* hud = c_.engine->ec.flightHud;
    const auto target = hud != nullptr ? hud->flyTarget(entity.type) : std::nullopt;
    if (!target || entity.value <= 0) {
        return false;
    }
    const Rect onScreen = icon.boundsIn(&hud->flightLayer());
    hud->flightLayer().addChild(icon.shared_from_this());
    icon.setWidth(onScreen.width * ICON_SHRINK);
    icon.setScaleY(icon.scaleX());
    icon.setPosition(onScreen.centre().x, onScreen.centre().y);

    const double distance = std::hypot(target->x - icon.x(), target->y - icon.y());
    c_.tweens.to(flight_, icon, distance * SECONDS_PER_UNIT)
        .x(target->x)
        .y(target->y)
        .ease(Ease::SineOut)
        .onComplete(std::move(onComplete));
    return true;
}

} // namespace qv

#include "screens/home/SwingingLogo.h"

#include "app/Context.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"
#include "engine/Engine.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"

namespace qv {
namespace {

std::shared_ptr<const SkeletonData> logoData(Context& c) {
    return c.skeletonAssets->getSkeletonData(c.cnt->cntAtlasNames->priv.logoJsonName);
}

} // namespace

SwingingLogo::SwingingLogo(Context& context) : Skeleton(logoData(context)), c(context) {
    setAnimation(1, SWING, true);
    on(TOUCH, this, &SwingingLogo::onTouch);
    leftRopeSwing_ = measureLeftRope(logoData(context));
}

Rect SwingingLogo::measureLeftRope(std::shared_ptr<const SkeletonData> data) {
    Skeleton probe(std::move(data));
    probe.setAnimation(1, SWING, true);
    const TrackEntry* swing = probe.current(1);
    std::optional<Rect> reach;
    for (double played = 0; swing != nullptr && played <= swing->duration();
         played += ROPE_SAMPLING) {
        if (const std::optional<Rect> rope = probe.slotBoundsUnder(LEFT_ROPE, {})) {
            reach = reach ? reach->united(*rope) : *rope;
        }
        probe.advanceTime(ROPE_SAMPLING);
    }
    return reach.value_or(Rect{});
}

void SwingingLogo::start() {
    lastTimeUpdate_ = c.clock.millis();
    on(ENTER_FRAME, this, &SwingingLogo::swing);
}

void SwingingLogo::swing() {
    const Millis now = c.clock.millis();
    const auto elapsed = static_cast<double>(now - std::exchange(lastTimeUpdate_, now));
    advanceTime(elapsed / MILLIS_PER_ANIMATION_SECOND * logoAnimSpeedUp_);
    logoAnimSpeedUp_ += (1 - logoAnimSpeedUp_) * SPEED_UP_DECAY;
}

void SwingingLogo::onTouch(const TouchEvent& event) {
    if (event.getTouch(*this, TouchPhase::Began) != nullptr) {
        logoAnimSpeedUp_ += SPEED_UP_PER_TOUCH;
    }
    c.engine->ec.gameState->gsc.achievements->update(AchievementTypes::SWING_LOGO);
}

} // namespace qv

#include "screens/home/SwingingLogo.h"

#include "app/Context.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/AtlasNames.h"
#include "app/content/Content.h"
#include "engine/Engine.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"

namespace qv {

SwingingLogo::SwingingLogo(Context& context)
    : Skeleton(
          context.skeletonAssets->getSkeletonData(context.cnt->cntAtlasNames->priv.logoJsonName)),
      c(context) {
    setAnimation(1, "animation", true);
    on(TOUCH, this, &SwingingLogo::onTouch);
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

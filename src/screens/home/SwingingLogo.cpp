/*
 * Plays a looping skeleton animation that speeds up when touched and settles back frame by frame.
 * The constructor sets the loop and measures, on a separate skeleton, how far its parts reach;
 * start() then hooks swingOn() to the frames, which moves the animation on by the clock.
 */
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
    measureSwing(logoData(context));
}

void SwingingLogo::measureSwing(std::shared_ptr<const SkeletonData> data) {
    // Stepping a probe through the loop leaves this sign's own animation at its start.
    Skeleton probe(std::move(data));
    probe.setAnimation(1, SWING, true);
    const TrackEntry* loop = probe.current(1);
    std::optional<Rect> rope;
    std::optional<Rect> board;
    std::optional<Rect> sign;
    const auto unite = [](std::optional<Rect>& into, const std::optional<Rect>& more) {
        if (more) {
            into = into ? into->united(*more) : *more;
        }
    };
    // Without a track the loop is skipped and the three bounds stay default rectangles.
    for (double played = 0; loop != nullptr && played <= loop->duration();
         played += ROPE_SAMPLING) {
        unite(rope, probe.slotBoundsUnder(LEFT_ROPE, {}));
        for (const std::string_view slot : BOARD) {
            unite(board, probe.slotBoundsUnder(slot, {}));
        }
        unite(sign, probe.boundsUnder({}));
        probe.advanceTime(ROPE_SAMPLING);
    }
    leftRopeSwing_ = rope.value_or(Rect{});
    boardSwing_ = board.value_or(Rect{});
    swing_ = sign.value_or(Rect{});
}

void SwingingLogo::start() {
    // Otherwise the first frame would count all the time since the last update as elapsed.
    lastTimeUpdate_ = c.clock.millis();
    on(ENTER_FRAME, this, &SwingingLogo::swingOn);
}

void SwingingLogo::swingOn() {
    const Millis now = c.clock.millis();
    const auto elapsed = static_cast<double>(now - std::exchange(lastTimeUpdate_, now));
    // At speed 1, a frame of 16 ms advances the animation by 16 / 1600 = 0.01 seconds.
    advanceTime(elapsed / MILLIS_PER_ANIMATION_SECOND * logoAnimSpeedUp_);
    // One touch at rest gives 1.75, and the next frame brings it to 1.73875; further touches add
    // up.
    logoAnimSpeedUp_ += (1 - logoAnimSpeedUp_) * SPEED_UP_DECAY;
}

void SwingingLogo::onTouch(const TouchEvent& event) {
    if (event.getTouch(*this, TouchPhase::Began) != nullptr) {
        logoAnimSpeedUp_ += SPEED_UP_PER_TOUCH;
    }
    c.engine->ec.gameState->gsc.achievements->update(AchievementTypes::SWING_LOGO);
}

} // namespace qv

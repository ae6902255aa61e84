/*
 * Advances counts held in the player's record and reports them through the hub. init() works out
 * completion from the stored count, and each advance() then decides whether the count moves before
 * or after the hub has accepted a step. The order matters: counting first keeps deeds that the hub
 * refuses, while posting first drops them.
 */
#include "progress/achievements/CountedAchievements.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentPowerUps.h"
#include "platform/core/Numbers.h"
#include "progress/Player.h"

#include <algorithm>

namespace qv {

void CountedAchievement::init() {
    isComplete_ = isReached();
}

// Returns a reference into the record. A missing or empty entry becomes 0 on first use, so even
// init() leaves an entry behind.
double& CountedAchievement::count() {
    std::optional<double>& stored = player_.achievements[getTypeId()];
    return stored ? *stored : stored.emplace(0);
}

void CountedAchievement::completeIfReached() {
    if (isReached()) {
        post(threshold_);
        isComplete_ = true;
    }
}

void PostThenCount::advance(double /*value*/) {
    if (post(1)) {
        ++count();
        completeIfReached();
    }
}

void CountThenPost::advance(double /*value*/) {
    ++count();
    if (post(1)) {
        completeIfReached();
    }
}

// Catches up one step at a time: with 3 counted and 5 in play it posts twice. A lower level posts
// no steps and never reduces the count.
void UnlockPowerUps::advance(double level) {
    const ContentPowerUps& powerUps = *c.cnt->cntPowerUp;
    const LevelEntry::Ids& inPlay = c.cnt->cntLevelUp->level(truncate(level)).collectables;
    const auto available = std::ranges::count_if(powerUps.collectablePowerUps, [&](int id) {
        const PowerUpEntry* const entry = powerUps.getById(id);
        return entry && std::ranges::find(inPlay, entry->name) != inPlay.end();
    });
    for (; count() < static_cast<double>(available); ++count()) {
        post(1);
    }
    completeIfReached();
}

void UseSecondChanceXTimes::init() {
    thisRunVal_ = 0;
    CountedAchievement::init();
}

void UseSecondChanceXTimes::advance(double /*value*/) {
    // The stored count is the best run so far. With a best of 2, the first two chances of a run
    // change nothing and the third posts a step and raises it to 3.
    if (++thisRunVal_ > count()) {
        ++count();
        if (!post(1)) {
            return;
        }
    }
    completeIfReached();
}

void FlyForXMetres::advance(double metres) {
    count() += metres;
    if (isReached() && post(truncate(metres))) {
        completeIfReached();
    }
}

void SocialChicken::advance(double /*value*/) {
    // The count rises only if the hub accepts the step, as && stops at a refusal.
    if (postInstantly(1) && ++count() >= threshold_) {
        postInstantly(threshold_);
        isComplete_ = true;
    }
}

void UseTornadoXTimes::advance(double /*value*/) {
    ++count();
    isComplete_ = isReached() && unlock();
}

void SellEggXTimes::advance(double /*value*/) {
    if (post(1) && ++count() >= threshold_) {
        unlock();
        isComplete_ = true;
    }
}

} // namespace qv

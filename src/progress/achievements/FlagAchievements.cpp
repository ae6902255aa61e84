/*
 * Marks completion by the mere presence of an entry without a number in the player's record, which
 * complete() writes and init() looks for. The kinds call complete() only after the hub has
 * accepted a report, so a refused one leaves the achievement open for the next deed.
 */
#include "progress/achievements/FlagAchievements.h"

#include "progress/Player.h"

namespace qv {

void FlagAchievement::init() {
    isComplete_ = player_.achievements.contains(getTypeId());
}

void FlagAchievement::complete() {
    isComplete_ = true;
    player_.achievements[getTypeId()] = std::nullopt;
}

void StatisticSteps::advance(double /*value*/) {
    if (post(1) && player_.statistics.getIntValue(statistic_) >= threshold_) {
        post(threshold_);
        complete();
    }
}

void ConditionalUnlock::advance(double value) {
    if (condition_(player_, value, threshold_) && unlock()) {
        complete();
    }
}

void InstantUnlock::advance(double /*value*/) {
    if (unlockInstantly()) {
        complete();
    }
}

} // namespace qv

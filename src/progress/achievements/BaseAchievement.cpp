/*
 * Lets a deed through to the kind's advance() only while the achievement is incomplete, and adds
 * the type, id and threshold to the reports that the kind sends to the hub. The hub's answer is
 * handed back, so a kind can hold its progress until a report is accepted.
 */
#include "progress/achievements/BaseAchievement.h"

#include "app/Context.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementKinds.h"
#include "progress/achievements/Achievements.h"

namespace qv {

// The main model must exist by now, because player_ stays bound to the player inside it.
BaseAchievement::BaseAchievement(const Setup& setup)
    : c(setup.context), player_(c.mainModel->player), threshold_(setup.threshold), hub_(setup.hub),
      type_(setup.type), id_(achievementId(setup.type)) {}

void BaseAchievement::update(double value) {
    if (!isComplete_) {
        advance(value);
    }
}

bool BaseAchievement::post(int steps) {
    return hub_.postAchievement(type_, steps, id_, threshold_);
}

bool BaseAchievement::postInstantly(int steps) {
    return hub_.postInstantlyAchievement(type_, steps, id_, threshold_);
}

bool BaseAchievement::unlock() {
    return hub_.unlockAchievement(id_);
}

bool BaseAchievement::unlockInstantly() {
    return hub_.unlockInstantlyAchievement(id_);
}

} // namespace qv

/*
 * Routes game events to the achievement objects and their reports to the platform's game service.
 * The constructor builds one object per type that has a threshold; update forwards an event to it,
 * and the object reports back through the post and unlock methods. On iOS a report goes out at
 * once, elsewhere it waits in a batch until flush. While isConnected_ is false the achievement
 * reports are refused, which the caller sees as a false result.
 */
#include "progress/achievements/Achievements.h"

#include "app/BuildSettings.h"
#include "app/Console.h"
#include "app/Context.h"
#include "app/content/AchievementTable.h"
#include "app/content/Content.h"
#include "app/content/ContentEnums.h"
#include "platform/Runtime.h"
#include "platform/host/Device.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementKinds.h"
#include "progress/achievements/AchievementService.h"

#include <utility>

namespace qv {

Achievements::Achievements(Context& context)
    : c(context), iOS_(context.iOS),
      isConnected_(c.device.isOnline() || c.achievementService->worksOffline()) {
    const AchievementTable& content = c.cnt->cntAchievements->priv;
    for (const AchievementKind& kind : achievementKinds()) {
        if (const auto threshold = achievementThreshold(kind.type, content)) {
            achievements_[kind.type] = kind.make({c, *this, kind.type, *threshold});
        } else {
            // Reports of that type then count toward nothing.
            Console::logError("No achievement with given type in",
                              std::string(ContentEnums::ACHIEVEMENTS) + ":", kind.type);
        }
    }
    c.mainModel->player.on(Player::EVENT_COINS_EARNED, this, &Achievements::onCoinsEarned);
    // The save counts a batched report as sent, so a batch must not end with the application.
    c.mainModel->on(MainModel::BEFORE_EXIT_SAVE, this, &Achievements::flush);
}

Achievements::~Achievements() = default;

// Sends what is still waiting before the achievements run their own init, so reports made there
// start a new batch.
void Achievements::init() {
    flush();
    for (const auto& achievement : achievements_) {
        if (achievement) {
            achievement->init();
        }
    }
}

void Achievements::update(int type, double value) {
    // Rejects numbers outside the array, and also those inside it that have no object, such as 2
    // or a type the content lacks.
    if (type >= 0 && type < AchievementTypes::LIMIT && achievements_[type]) {
        achievements_[type]->update(value);
    }
}

// True means that the report was taken over, not that the service has accepted it. A caller that
// needs the service's own answer uses postInstantlyAchievement.
bool Achievements::postAchievement(int type, int increment, std::string_view id, double max) {
    if (!isConnected_) {
        return false;
    }
    if (iOS_) {
        postInstantlyAchievement(type, increment, id, max);
    } else {
        // Steps for one id add up, so reports of 1 and 2 leave as a single update of 3.
        incrementAchievements_[id] += increment;
    }
    return true;
}

bool Achievements::postInstantlyAchievement(int type, int increment, std::string_view id,
                                            double max) {
    return isConnected_ &&
           c.achievementService->updateAchievement(std::to_string(type), increment, id, max);
}

bool Achievements::unlockAchievement(std::string_view id) {
    if (!isConnected_) {
        return false;
    }
    if (iOS_) {
        unlockInstantlyAchievement(id);
    } else {
        unlockAchievements_.insert(id);
    }
    return true;
}

bool Achievements::unlockInstantlyAchievement(std::string_view id) {
    return isConnected_ && c.achievementService->unlockAchievement(id);
}

void Achievements::doPostAchievements() {
    // The batch is swapped for an empty one before sending, so a report made meanwhile lands in
    // the new batch and is not sent twice. Just the id and the sum were kept, hence the empty type
    // and the 0 for max.
    for (const auto& [id, sum] : std::exchange(incrementAchievements_, {})) {
        c.achievementService->updateAchievement("", sum, id, 0);
    }
}

void Achievements::doUnlockAchievements() {
    for (const std::string_view id : std::exchange(unlockAchievements_, {})) {
        c.achievementService->unlockAchievement(id);
    }
}

// Leaderboard scores go straight to the service: they are neither batched nor held back by
// isConnected_.
void Achievements::postOnDistanceBoard(int metres) {
    c.achievementService->updateLeaderboard(DISTANCE_LEADERBOARD, metres,
                                            BuildSettings::DISTANCE_LEADERBOARD_ID);
    Console::logInfo("Posting on Distance leaderboard value: ", metres);
}

void Achievements::postOnCoinsBoard(int coins) {
    c.achievementService->updateLeaderboard(COINS_LEADERBOARD, coins,
                                            BuildSettings::COINS_LEADERBOARD_ID);
    Console::logInfo("Posting on Coinst leaderboard value: ", coins);
}

void Achievements::initService() {
    // Signs in without being asked just when the last sign-in succeeded. The two show methods call
    // doInitService directly and so skip this condition.
    if (c.mainModel->settings.loggedToGameCenter) {
        doInitService();
    }
}

void Achievements::doInitService() {
    // A window calls this as it opens, and must open whatever the service does.
    c.runtime.errors.guard([this] { c.achievementService->init(); });
}

void Achievements::showAchievements() {
    // The sign-in is started first, and since its errors are guarded, the service is asked to show
    // its screen even if that start throws.
    doInitService();
    c.achievementService->showAchievements();
}

void Achievements::showLeaderBoard() {
    doInitService();
    c.achievementService->showLeaderBoard();
}

// Steps go out before unlocks. On iOS both batches stay empty, so this sends nothing there.
void Achievements::flush() {
    doPostAchievements();
    doUnlockAchievements();
}

void Achievements::onCoinsEarned() {
    // No amount is passed on, because the condition for this type reads the total of collected
    // coins from the statistics.
    update(AchievementTypes::COLLECT_X_COINS);
}

} // namespace qv

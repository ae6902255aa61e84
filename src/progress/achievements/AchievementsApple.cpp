/*
 * Turns achievement steps into percentages and sends them, with scores, to Game Center while the
 * player is signed in. init() creates the controller, registers the handlers and then
 * authenticates; the sign-in handlers set isLoggedIn_ and the stored setting together. Steps and
 * unlocks both end in report(), whose result tells the caller whether the service was called. Both
 * screens go through show().
 */
#include "progress/achievements/AchievementsApple.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "platform/host/GameCenter.h"
#include "progress/MainModel.h"
#include "run/ports/HudPort.h"

namespace qv {

AchievementsApple::AchievementsApple(Context& context)
    : c(context), service_(context.runtime.host.services.gameCenter) {}

void AchievementsApple::init() {
    if (!service_ || isLoggedIn_) {
        return;
    }
    service_->createController();
    hasController_ = true;
    // The handlers are in place before authenticate(), so an outcome announced during that call is
    // not missed.
    service_->on(GameCenter::PLAYER_AUTHENTICATED, this, &AchievementsApple::onSignedIn);
    service_->on(GameCenter::PLAYER_NOT_AUTHENTICATED, this, &AchievementsApple::onSignInFailed);
    service_->on(GameCenter::SCORE_SUBMIT_SUCCEEDED, this,
                 &AchievementsApple::onScoreSubmitSucceded);
    service_->on(GameCenter::SCORE_SUBMIT_FAILED, this, &AchievementsApple::onScoreSubmitFailed);
    service_->authenticate();
}

// The step is sent as a share of the maximum: 3 of 12 gives 25 percent. Since max is a double, the
// division keeps its fraction; it must not be 0.
bool AchievementsApple::updateAchievement(std::string_view /*type*/, int increment,
                                          std::string_view id, double max) {
    return report(id, increment / max * UNLOCKED_PERCENT);
}

bool AchievementsApple::unlockAchievement(std::string_view id) {
    return report(id, UNLOCKED_PERCENT);
}

void AchievementsApple::updateLeaderboard(std::string_view /*name*/, int value,
                                          std::string_view id) {
    if (isLoggedIn_) {
        service_->submitScore(id, value);
    }
}

void AchievementsApple::showLeaderBoard() {
    show(&GameCenter::showLeaderboard);
}

void AchievementsApple::showAchievements() {
    show(&GameCenter::showAchievements);
}

bool AchievementsApple::report(std::string_view id, double percent) {
    if (isLoggedIn_) {
        service_->reportAchievement(id, percent);
    }
    return isLoggedIn_;
}

// Without a sign-in, the request starts authentication again and the screen itself is not opened.
// Before init() has made a controller, or where the service is null, hasController_ is false and
// nothing happens.
void AchievementsApple::show(void (GameCenter::*screen)()) {
    if (isLoggedIn_) {
        std::invoke(screen, service_);
    } else if (hasController_) {
        service_->authenticate();
    }
}

void AchievementsApple::onSignedIn(const std::string& event) {
    Console::logInfo("On signed in succeded: ", event);
    isLoggedIn_ = c.mainModel->settings.loggedToGameCenter = true;
}

// The stored setting is cleared as well, so a sign-in that depends on the last one having
// succeeded is not repeated.
void AchievementsApple::onSignInFailed(const std::string& event) {
    c.engine->ec.hudPort->enterStatusWindow(c.i18n->tr("GAME CENTER UNAVAILABLE"));
    Console::logInfo("On signed in failed: ", event);
    isLoggedIn_ = c.mainModel->settings.loggedToGameCenter = false;
}

void AchievementsApple::onScoreSubmitSucceded(const std::string& event) {
    Console::logInfo("Score submited succeded: ", event);
}

void AchievementsApple::onScoreSubmitFailed(const std::string& event) {
    Console::logInfo("Score submited failed: ", event);
}

} // namespace qv

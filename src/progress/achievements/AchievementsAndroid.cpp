/*
 * Passes reports on to the Play Games service while the player is signed in, and tells the caller
 * through the returned flag whether an achievement report went out. init() creates the client and
 * asks for a sign-in, whose outcome comes back through event handlers that set isLoggedIn_. The
 * reporting methods test that flag and not the pointer, because only a non-null service can call
 * the handler that raises it.
 */
#include "progress/achievements/AchievementsAndroid.h"

#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/host/Device.h"
#include "platform/host/PlayGames.h"
#include "progress/MainModel.h"

namespace qv {

AchievementsAndroid::AchievementsAndroid(Context& context)
    : c(context), service_(context.runtime.host.services.playGames) {
    // An unsupported service becomes a null pointer, so later code has one condition to test
    // instead of two.
    if (service_ && !service_->isSupported()) {
        service_ = nullptr;
    }
}

void AchievementsAndroid::init() {
    if (!service_ || isLoggedIn_) {
        return;
    }
    // The client and its handlers are set up once. A later init(), after a failed sign-in or a
    // sign-out, goes straight to signIn().
    if (!hasClient_) {
        service_->createClient();
        service_->on(PlayGames::SIGN_IN_SUCCEEDED, this, &AchievementsAndroid::onSignedIn);
        service_->on(PlayGames::SIGN_IN_FAILED, this, &AchievementsAndroid::onSignInFailed);
        service_->on(PlayGames::SIGNED_OUT, this, &AchievementsAndroid::onSignedOut);
        hasClient_ = true;
    }
    service_->signIn();
}

bool AchievementsAndroid::updateAchievement(std::string_view /*type*/, int increment,
                                            std::string_view id, double /*max*/) {
    if (isLoggedIn_) {
        service_->incrementAchievement(id, increment);
    }
    return isLoggedIn_;
}

bool AchievementsAndroid::unlockAchievement(std::string_view id) {
    if (isLoggedIn_) {
        service_->unlockAchievement(id);
    }
    return isLoggedIn_;
}

void AchievementsAndroid::updateLeaderboard(std::string_view /*name*/, int value,
                                            std::string_view id) {
    if (isLoggedIn_) {
        service_->submitScore(id, value);
    }
}

void AchievementsAndroid::showLeaderBoard() {
    if (canShowScreens()) {
        service_->showLeaderboards();
    }
}

void AchievementsAndroid::showAchievements() {
    if (canShowScreens()) {
        service_->showAchievements();
    }
}

// May be asked before any sign-in, so it checks the pointer itself.
bool AchievementsAndroid::worksOffline() const {
    return service_ && service_->worksOffline();
}

// A sign-out does not come through here: it lowers isLoggedIn_ but leaves the stored settings,
// which keep the result of the last attempt.
void AchievementsAndroid::recordSignIn(bool succeeded) {
    isLoggedIn_ = succeeded;
    c.mainModel->settings.loggedToGameCenter = succeeded;
    c.mainModel->settings.loggedToGameCenterDuringStart = true;
}

bool AchievementsAndroid::canShowScreens() const {
    return isLoggedIn_ && (c.device.isOnline() || worksOffline());
}

} // namespace qv

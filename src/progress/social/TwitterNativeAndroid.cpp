#include "progress/social/TwitterNativeAndroid.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "platform/host/SocialKit.h"
#include "progress/social/FbService.h"

namespace qv {

TwitterNativeAndroid::TwitterNativeAndroid(Context& context)
    : c(context), kit_(context.runtime.host.services.social) {
    if (!kit_) {
        return;
    }
    kit_->listen(SocialKit::SHEET_FINISHED, *this, [this] {
        answer(true);
        track("twitter", "dialog_success");
    });
    kit_->listen(SocialKit::SHEET_CANCELED, *this, [this] {
        answer(false);
        track("twitter", "dialog_canceled");
    });
    kit_->listen(SocialKit::SHEET_FAILED, *this, [this](const SocialReport& report) {
        answer(false);
        track("twitter_failed", "dialog_failed: " + report.errorMessage);
    });
}

void TwitterNativeAndroid::postOnWall(const RunSummary& stats, Answer callback) {
    callback_ = std::move(callback);
    if (!kit_ || !kit_->canShowMessageSheet()) {
        Console::logInfo("Twitter: Not available");
        // Installing an app is no help where there is no kit at all, as on a desktop.
        answer(false,
               c.i18n->tr(kit_ ? "YOU NEED TO INSTALL TWITTER APP" : FbService::NO_KIT_TEXT));
        track("twitter", "app_not_installed");
        return;
    }
    const std::string text =
        FbService::getShareDescriptionOnGameOver(c, stats.distance, stats.exp, stats.coins) + " " +
        FbService::getShareLinkWithText(c);
    kit_->showMessageSheet(text, c.engine && c.engine->bmp ? &*c.engine->bmp : nullptr);
    track("twitter", "api_call");
}

void TwitterNativeAndroid::answer(bool shared, const std::string& message) {
    // A copy, since the callback may start another share.
    if (const Answer callback = callback_) {
        callback(shared, message);
    }
}

void TwitterNativeAndroid::track(const std::string& action, const std::string& label) {
    c.gstats->trackEvent("sharing", action, label);
}

} // namespace qv

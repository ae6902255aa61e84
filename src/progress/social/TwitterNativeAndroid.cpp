#include "progress/social/TwitterNativeAndroid.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "platform/host/Device.h"
#include "platform/host/SocialKit.h"
#include "progress/social/FbService.h"
#include "progress/social/SharePage.h"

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
    const std::string text =
        FbService::getShareDescriptionOnGameOver(c, stats.distance, stats.exp, stats.coins) + " " +
        FbService::getShareLinkWithText(c);
    if (!kit_) {
        // As on a desktop: installing an app is no help, but the network's own page takes the
        // message, in the browser. Whether it went out is not known here, so nothing is claimed.
        c.device.openUrl(SharePage::message(text));
        answer(false);
        return;
    }
    if (!kit_->canShowMessageSheet()) {
        Console::logInfo("Twitter: Not available");
        answer(false, c.i18n->tr("YOU NEED TO INSTALL TWITTER APP"));
        track("twitter", "app_not_installed");
        return;
    }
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

/*
 * Turns a share into a request to the social kit, or into a browser page where there is no kit. A
 * share is stored first, then posted at once if the player is logged in with the posting
 * permission; otherwise a login starts and its success event picks the post up. The kit's later
 * events end the share by calling the stored callback. Run and callback have one slot each, so a
 * new share replaces one that is still pending.
 */
#include "progress/social/FbNativeService.h"

#include "app/BuildSettings.h"
#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "platform/Runtime.h"
#include "platform/core/JsonWriter.h"
#include "platform/host/Device.h"
#include "platform/host/SocialKit.h"
#include "progress/social/SharePage.h"

namespace qv {

FbNativeService::FbNativeService(Context& context)
    : c(context), kit_(context.runtime.host.services.social) {
    // A null kit is a normal state: no listeners are set, and postOnWall tests the same pointer to
    // choose the browser.
    if (!kit_) {
        return;
    }
    kit_->create();
    if (kit_->supportsNetwork()) {
        kit_->initNetwork(BuildSettings::SOCIAL_APPLICATION_ID, "");
    }
    listenToKit();
}

void FbNativeService::postOnWall(const RunSummary& stats, Answer callback) {
    stats_ = stats;
    callback_ = std::move(callback);
    if (!kit_) {
        // As on a desktop: the network's own page takes the post, in the browser. Whether it went
        // out is not known here, so the button is offered again and nothing is claimed.
        c.device.openUrl(SharePage::feed(
            BuildSettings::SOCIAL_PAGE_URL,
            getShareDescriptionOnGameOver(c, stats.distance, stats.exp, stats.coins)));
        answer(false);
        return;
    }
    if (!kit_->supportsNetwork()) {
        Console::logInfo("Facebook: Not available");
        answer(false);
        return;
    }
    // Both conditions are needed to skip the login. The login asks only for READ_PERMISSION; the
    // posting permission travels with the request that post() makes.
    if (kit_->isLoggedIn() && kit_->isGranted(PERMISSIONS)) {
        post();
    } else {
        // Set before logIn, so a login that finished within the call would already find the post
        // waiting.
        isExplicitPost_ = true;
        kit_->logIn(READ_PERMISSION);
    }
}

// Connects each way a share can end. Cancellations and failures of login, request, permission and
// dialog all go through fail(), so the caller gets its false whichever step stopped.
void FbNativeService::listenToKit() {
    kit_->on(SocialKit::LOGGED_IN, this, &FbNativeService::onLoggedIn);
    kit_->on(SocialKit::REQUEST_RESPONSE, this, &FbNativeService::onResponse);

    kit_->listen(SocialKit::LOGIN_CANCELED, *this, [this] { fail("login_canceled"); });
    kit_->listen(SocialKit::LOGIN_FAILED, *this, [this](const SocialReport& report) {
        fail("login_failed: " + report.errorMessage);
    });
    kit_->listen(SocialKit::REQUEST_FAILED, *this, [this](const SocialReport& report) {
        fail("request_failed: " + report.errorMessage + " " + report.graphPath);
    });
    kit_->listen(SocialKit::PUBLISH_PERMISSION_FAILED, *this, [this](const SocialReport& report) {
        fail("permissions_failed: " + report.response + " " + report.graphPath);
    });
    kit_->listen(SocialKit::DIALOG_CANCELED, *this, [this](const SocialReport& report) {
        fail("dialog_canceled: " + report.dialogType);
    });
    kit_->listen(SocialKit::DIALOG_FAILED, *this, [this](const SocialReport& report) {
        fail("dialog_failed: " + report.errorMessage);
    });

    // These events change nothing and are only logged. The lambda keeps the name, not the event,
    // because the event is a copy in this temporary list and is gone after the loop.
    for (const SocialKit::Report& event :
         {SocialKit::LOGGED_OUT, SocialKit::PUBLISH_PERMISSION_UPDATED,
          SocialKit::DIALOG_FINISHED}) {
        kit_->listen(event, *this, [name = event.name()] { Console::logInfo("Facebook:", name); });
    }
}

void FbNativeService::post() {
    Console::logInfo("Posting on wall");
    const std::string caption = getShareTitleOnGameOver(c);
    const std::string link = BuildSettings::SOCIAL_PAGE_URL;
    // The title is picked at random on each call, so it is kept here for onResponse to report the
    // same caption that this request carried.
    lastCaption_ = caption;
    kit_->request({
        .path = FEED_PATH,
        .method = "POST",
        .members =
            {
                {"picture", c.defaults().photo_url},
                {"caption", caption},
                {"message", ""},
                {"description",
                 getShareDescriptionOnGameOver(c, stats_.distance, stats_.exp, stats_.coins)},
                {"link", link},
                {"name", "Quorvel!"},
                {"actions", JsonWriter().text("link", link).text("name", "Play now 4 free").str()},
            },
        .permission = PERMISSIONS,
    });
    c.gstats->trackEvent("sharing", "facebook_call_gameOver", caption);
    // The waiting post has now been sent. Left set, the flag would make the next login post the
    // same run again.
    isExplicitPost_ = false;
}

// A login with no post waiting still fetches the profile; that answer arrives in onResponse under
// another path.
void FbNativeService::onLoggedIn() {
    Console::logInfo("Logged in to facebook!");
    if (isExplicitPost_) {
        post();
    }
    kit_->requestProfile();
}

void FbNativeService::onResponse(const SocialReport& report) {
    Console::logInfo("Facebook response:", report.graphPath, report.response);
    // The profile request is answered too, which says nothing about the post.
    if (report.graphPath == FEED_PATH) {
        answer(true);
        c.gstats->trackEvent("sharing", "facebook_call_success",
                             lastCaption_.value_or("noPostParams"));
    }
}

// The reason goes to the log and the statistics only; the callback gets false with an empty
// message.
void FbNativeService::fail(const std::string& reason) {
    Console::logWarning("Facebook:", reason);
    answer(false);
    c.gstats->trackEvent("sharing", "facebook_call_failed", reason);
}

void FbNativeService::answer(bool shared, const std::string& message) {
    // A copy, since the callback may start another share.
    if (const Answer callback = callback_) {
        callback(shared, message);
    }
}

} // namespace qv

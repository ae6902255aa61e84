/*
 * Passes usage hits to the platform's analytics on Android and iOS. The constructor decides once
 * whether there is a tracker, and the other methods check for null before using it.
 */
#include "app/GStats.h"

#include "app/BuildSettings.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/host/Analytics.h"

namespace qv {

GStats::GStats(Context& c) : c(c) {
    const bool android = c.device.manufacturer().find("Android") != std::string::npos;
    if (android || c.iOS) {
        tracker_ = c.runtime.host.services.analytics;
    }
    // Null on other platforms, and also where the host offers no analytics.
    if (tracker_ != nullptr) {
        tracker_->useTracker(android ? BuildSettings::ANDROID_TRACKER_ID
                                     : BuildSettings::IOS_TRACKER_ID);
    }
}

void GStats::trackEvent(const std::string& category, const std::string& action,
                        const std::string& label, int value) {
    if (takesHits()) {
        tracker_->sendEvent(category, action, label, value);
    }
}

void GStats::trackView(const std::string& screen) {
    if (takesHits()) {
        tracker_->sendView(screen);
    }
}

void GStats::switchManualDispatching(bool on) {
    manual_ = on;
    if (tracker_ != nullptr) {
        tracker_->setManualDispatch(on);
    }
}

void GStats::dispatch() {
    if (tracker_ != nullptr && c.device.isOnline()) {
        tracker_->dispatch();
    }
}

bool GStats::takesHits() const {
    // In manual mode the hits are held for dispatch, so being offline is no reason to drop them.
    return tracker_ != nullptr && (manual_ || c.device.isOnline());
}

} // namespace qv

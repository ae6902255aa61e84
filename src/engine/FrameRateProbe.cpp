/*
 * Waits until the run loop has been on for 30 seconds, then counts frames for just over one
 * second.
 */
#include "engine/FrameRateProbe.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "progress/MainModel.h"

namespace qv {

void FrameRateProbe::calculateFps(Millis now, Millis launchedAt) {
    if (notifiedGstats_ || now - launchedAt < NOTIFY_DELAY) {
        return;
    }
    if (!startTime_) {
        startTime_ = now;
        return;
    }
    ++fpsNum_;
    // Frames 25 ms apart close the window at 1025 ms with a count of 41, just enough for
    // screenshots.
    if (now - *startTime_ <= WINDOW) {
        return;
    }

    notifiedGstats_ = true;
    c_.gstats->trackEvent("fps", "engine", "count", fpsNum_);
    if (fpsNum_ > MIN_FPS_TO_TAKE_SCREENSHOT) {
        c_.mainModel->settings.screenshotsOff = false;
    }
}

} // namespace qv

/*
 * Shows readings averaged over at least a second in a panel that listens to `ENTER_FRAME`. Frames
 * and seconds add up until a reading is due, then the text is replaced and both counts restart.
 */
#include "platform/display/StatsOverlay.h"

#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/host/Device.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr double PANEL_WIDTH = 104;
constexpr double PANEL_HEIGHT = 62;
constexpr double PANEL_MARGIN = 6;
constexpr double PANEL_ALPHA = 0.6;
constexpr double FIGURES_SIZE = 14;
constexpr double SECONDS_PER_READING = 1;
constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

} // namespace

StatsOverlay::StatsOverlay(Runtime& runtime) : runtime_(runtime) {
    setTouchable(false);
    // The backing goes in first so that the text is drawn over it. The alpha is set on the backing
    // alone, which keeps the figures at full strength.
    add<Quad>(PANEL_WIDTH, PANEL_HEIGHT, 0x000000)->setAlpha(PANEL_ALPHA);
    // Moved right by the margin and narrower by as much, the field ends at the panel's edge: 6 +
    // 98 = 104.
    figures_ = add<TextField>(PANEL_WIDTH - PANEL_MARGIN, PANEL_HEIGHT, "", builtInFont(runtime),
                              FIGURES_SIZE);
    figures_->setX(PANEL_MARGIN);
    figures_->setHAlign(HAlign::Left);
    // Fills the panel before the first reading; `figures_` must exist by now.
    show(0);
    on(ENTER_FRAME, this, &StatsOverlay::onFrame);
}

void StatsOverlay::onFrame(double seconds) {
    ++frames_;
    seconds_ += seconds;
    if (seconds_ >= SECONDS_PER_READING) {
        // Dividing by the time really passed allows for overshoot: 51 frames in 1.02 seconds read
        // as 50, not 51.
        show(frames_ / seconds_);
        frames_ = 0;
        seconds_ = 0;
    }
}

void StatsOverlay::show(double framesPerSecond) {
    const auto bytes = static_cast<double>(runtime_.host.device.residentBytes());
    figures_->setText(fmt::format("{:.0f} fps\n{:.1f} MB\n{} draws", framesPerSecond,
                                  bytes / BYTES_PER_MEGABYTE, runtime_.drawCalls()));
}

} // namespace qv

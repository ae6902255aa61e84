/*
 * Carries the host's calls to timers, tweens, the stage and the listeners. Time enters through
 * `runTurns` and `advanceFrame`, input through `touch` and `keyDown`, and `render` paints the
 * result. Once `exited_` is set, timers, frames and input are no longer passed on.
 */
#include "platform/Runtime.h"

#include "platform/host/Clock.h"

namespace qv {
namespace {

// Chained loads run back to back, but not for so long that the splash freezes.
constexpr Millis TURNS_TIME_LIMIT = 16;
// Ends the loop even if the clock stands still while new timers keep coming due.
constexpr int TURNS_COUNT_LIMIT = 1000;
constexpr Rgb STAGE_COLOR = 0x000000;

} // namespace

// Members are built in the order of their declaration, so `errors` exists before the timers,
// tweens and stage receive it.
Runtime::Runtime(const Host& hostServices, int stageWidth, int stageHeight)
    : host(hostServices), timers(host.clock, errors), tweens(errors), painter_(host.renderer),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight, errors)),
      overlay_(stage_->add<Container>()), lastFrame_(host.clock.millis()) {}

Runtime::~Runtime() = default;

void Runtime::setRoot(std::shared_ptr<Node> root) {
    stage_->addChildAt(std::move(root), 0);
}

Bitmap Runtime::renderToBitmap(int width, int height) {
    host.renderer.beginPicture(width, height);
    painter_.paint(*stage_, width, height);
    return host.renderer.endPicture();
}

void Runtime::exit() {
    // The flag is set before the dispatch, so an `exit` called by a listener does nothing.
    if (!std::exchange(exited_, true)) {
        errors.guard([&] { dispatch(EXITING); });
    }
}

void Runtime::runTurns() {
    const Millis limit = host.clock.millis() + TURNS_TIME_LIMIT;
    for (int turn = 0; turn < TURNS_COUNT_LIMIT && !exited_; ++turn) {
        // The time is checked after firing, so one turn runs in any case, and a long one may
        // overrun the limit.
        if (!timers.fireDue() || host.clock.millis() >= limit) {
            return;
        }
    }
}

void Runtime::advanceFrame() {
    if (exited_) {
        return;
    }
    const Millis now = host.clock.millis();
    // Taken even while the display is stopped, so that the first frame afterwards does not cover
    // the whole gap.
    const auto passed = static_cast<double>(now - std::exchange(lastFrame_, now));
    // Tweens go first, so frame listeners find their values already moved on.
    tweens.advance(passed / MILLIS_PER_SECOND);
    if (displayRunning_) {
        stage_->broadcastFrame(passed / MILLIS_PER_SECOND);
    }
}

void Runtime::render() {
    errors.guard([&] {
        host.renderer.beginFrame(stage_->stageWidth(), stage_->stageHeight(), STAGE_COLOR);
        drawCalls_ = painter_.paint(*stage_, stage_->stageWidth(), stage_->stageHeight());
    });
    // Outside the guard, so that a frame is closed even when painting it threw.
    host.renderer.endFrame();
}

void Runtime::touch(int finger, TouchPhase phase, Point position) {
    // A finger that was down when the display stopped may still lift.
    if (!exited_ && (displayRunning_ || phase == TouchPhase::Ended)) {
        stage_->touch(finger, phase, position);
    }
}

void Runtime::keyDown(Key key, char character) {
    if (exited_) {
        return;
    }
    errors.guard([&] {
        // One object goes through both events, so a listener's `preventDefault` on the overlay
        // event holds back `KEY_DOWN` and the exit alike.
        const KeyPress press(key, character);
        dispatch(OVERLAY_KEY_DOWN, press);
        if (!press.isDefaultPrevented()) {
            dispatch(KEY_DOWN, press);
        }
        if (key == Key::Back && !press.isDefaultPrevented()) {
            exit();
        }
    });
}

void Runtime::resize(int stageWidth, int stageHeight) {
    errors.guard([&] { stage_->resize(stageWidth, stageHeight); });
}

void Runtime::setActive(bool active) {
    // The new state is stored before the dispatch, so listeners that ask `isActive` get the new
    // answer.
    if (std::exchange(active_, active) != active && !exited_) {
        errors.guard([&] { dispatch(active ? ACTIVATE : DEACTIVATE); });
    }
}

} // namespace qv

/*
 * Counts a reward into the displayed total through a chain of timers: slide in, repeated steps,
 * slide out, then `onDone`.
 */
#include "screens/CoinTransfer.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "platform/core/Numbers.h"
#include "screens/CommonHudComponents.h"

#include <algorithm>

namespace qv {

void CoinTransfer::start(int from, int amount, std::function<void(int left)> onStep,
                         Callback onDone) {
    // Drops the timers of an earlier run, which would otherwise step the same counters twice as
    // fast.
    cancelCallbacks();
    left_ = amount;
    total_ = from;
    lastStepAt_.reset();
    onStep_ = std::move(onStep);
    onDone_ = std::move(onDone);

    counters_.showCoinsTotal(total_);
    counters_.coinsIntroLower.restart();
    c.timers.after(*this, CommonHudComponents::LOWER_SLIDE_TIME, [this] { step(); });
}

void CoinTransfer::step() {
    const Millis now = c.clock.millis();
    // A late step makes up for the ones it missed.
    const Millis periods = lastStepAt_ ? (now - *lastStepAt_) / STEP_PERIOD : 1;
    lastStepAt_ = now;
    // At least 1, so the count always ends. With 100 left, a draw of 0.5 gives 11. An amount of 0
    // still makes one step, which moves nothing.
    const int helping = 1 + truncate(c.random.next() * left_ * LARGEST_SHARE);
    const int moved = static_cast<int>(std::min<Millis>(helping * periods, left_));
    left_ -= moved;
    total_ = saturatedSum(total_, moved);

    counters_.showCoinsTotal(total_);
    onStep_(left_);
    c.s->p(SoundsEnum::UiCoinAdded);
    if (left_ > 0) {
        c.timers.after(*this, STEP_PERIOD, [this] { step(); });
    } else {
        counters_.coinsOutroLower.restart();
        c.timers.after(*this, CommonHudComponents::LOWER_SLIDE_TIME, onDone_);
    }
}

} // namespace qv

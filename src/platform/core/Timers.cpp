/*
 * Keeps pending timers in a map ordered by deadline, then serial, so its first entry is the next
 * to fire.
 */
#include "platform/core/Timers.h"

#include "platform/core/UncaughtErrors.h"
#include "platform/host/Clock.h"

#include <algorithm>

namespace qv {

TimerId Timers::after(const Owner& owner, Millis delay, Callback callback) {
    const TimerId id{clock_.millis() + std::max<Millis>(delay, 0), ++lastSerial_};
    pending_.emplace(id, Timer{owner.lifetime(), std::move(callback)});
    return id;
}

bool Timers::isPending(TimerId id) const {
    const auto found = pending_.find(id);
    return found != pending_.end() && found->second.life.alive();
}

bool Timers::fireDue() {
    // A timer posted by a callback has a higher serial: with the bound at {100, 7}, a new {100, 8}
    // waits for the next turn.
    const TimerId last{clock_.millis(), lastSerial_};
    bool fired = false;
    while (!pending_.empty() && pending_.begin()->first <= last) {
        // Taken out before the call, so the callback may freely add or cancel timers.
        const Timer timer = std::move(pending_.extract(pending_.begin()).mapped());
        fired = true;
        if (timer.life.alive()) {
            errors_.guard(timer.callback);
        }
    }
    return fired;
}

std::optional<Millis> Timers::nextDeadline() const {
    if (pending_.empty()) {
        return std::nullopt;
    }
    return pending_.begin()->first.deadline;
}

} // namespace qv

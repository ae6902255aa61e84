#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <map>
#include <optional>
#include <utility>

namespace qv {

class Clock;
class UncaughtErrors;

/// Names a pending timer; the default value names none.
struct TimerId {
    Millis deadline = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const TimerId&) const = default;
};

/// One-shot timers. They fire between frames, never early, and first in first out at equal
/// deadlines.
class Timers final {
public:
    Timers(const Clock& clock, UncaughtErrors& errors) : clock_(clock), errors_(errors) {}

    TimerId after(const Owner& owner, Millis delay, Callback callback);
    /// Calls back in a later turn, without waiting for a frame.
    TimerId post(const Owner& owner, Callback callback) {
        return after(owner, 0, std::move(callback));
    }
    /// Does nothing for a timer that has fired or was cancelled.
    void cancel(TimerId id) { pending_.erase(id); }
    bool isPending(TimerId id) const;

    /// One turn: fires the timers that were due when it began. Returns whether there were any.
    bool fireDue();
    std::optional<Millis> nextDeadline() const;

private:
    struct Timer {
        Lifetime life;
        Callback callback;
    };

    const Clock& clock_;
    UncaughtErrors& errors_;
    std::map<TimerId, Timer> pending_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace qv

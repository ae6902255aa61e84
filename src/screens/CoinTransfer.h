#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <optional>

namespace qv {

class CommonHudComponents;
class Context;

/// Brings the shared coin total up, pours a reward into it in random helpings and parks it again.
/// It is only a show: the player has the coins already, or gets them when it is over.
class CoinTransfer final : public Owner {
public:
    CoinTransfer(Context& context, CommonHudComponents& counters)
        : c(context), counters_(counters) {}

    /// Counts `amount` into a total that starts at `from`. `onStep` is told what is left after each
    /// helping; `onDone` follows the slide-out.
    void start(int from, int amount, std::function<void(int left)> onStep, Callback onDone);

private:
    static constexpr Millis STEP_PERIOD = 30;
    static constexpr double LARGEST_SHARE = 0.2;

    void step();

    Context& c;
    CommonHudComponents& counters_;
    int left_ = 0;
    int total_ = 0;
    std::optional<Millis> lastStepAt_;
    std::function<void(int)> onStep_;
    Callback onDone_;
};

} // namespace qv

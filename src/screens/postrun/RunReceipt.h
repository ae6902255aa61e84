#pragma once

#include <string_view>

namespace qv {

class Context;
class EngineContext;

/// The figures that the windows after a run show of the player. A run's earnings are the player's
/// from the moment it ends, but those windows show them arriving one window at a time: the
/// missions' rewards as their stars fly, the run's own coins and experience in the results. Until
/// then they show the player's figures less what is still to come. This is the one place that knows
/// what that is; everywhere else, and here too once the windows have shown everything, the player's
/// figures are shown as they stand.
class RunReceipt final {
public:
    RunReceipt(Context& context, EngineContext& engineContext) : c(context), ec_(engineContext) {}

    int coins() const;
    int exp() const;
    /// Judged by the experience shown, so that a ceremony waits for what it celebrates to arrive.
    bool levelUpAvailable() const;
    /// A run's best, one of the `RUN_BEST_` statistics, as it stood before the run.
    int recordBefore(std::string_view key) const;

    /// The results have shown the run's own coins and experience arriving.
    void showRun() { runShown_ = true; }
    /// The windows after the run are over, and the next run's will show that one.
    void close() { runShown_ = false; }

private:
    Context& c;
    EngineContext& ec_;
    bool runShown_ = false;
};

} // namespace qv

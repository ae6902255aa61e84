#pragma once

#include "platform/core/Owner.h"

#include <map>
#include <string_view>

namespace qv {

class Context;
struct GameStateContext;

/// Makes what a run earns the player's, and saves it, at the moments when it is earned: when the
/// run is over, and whenever an egg opened after it adds to it. It keeps one record of what it has
/// credited so far, so that each of those moments adds only what is new and nothing is paid twice.
/// A run that is left before its end keeps only what was the player's as it happened: the jabs
/// picked up, the missions' progress and whatever was bought (docs/architecture.md).
class RunCredit final : public Owner {
public:
    /// What the run itself has added to the player's figures so far.
    struct Credited {
        int coins = 0;
        int exp = 0;
    };

    RunCredit(Context& context, GameStateContext& gsc);

    /// Prepares a run.
    void init();
    /// The run has ended: its offer of a second chance was declined or lapsed, or the player gave
    /// it up. After an egg's extra life the run goes on, and its next end adds what it earned
    /// since.
    void runOver();
    /// An egg is off the stand, sold or broken, and whatever it held has been granted.
    void eggOpened();
    /// An extra life has set the run going again.
    void runGoesOn() { over_ = false; }
    /// From its end until an extra life sets it going again. The scene goes on moving behind the
    /// windows, but the hero takes nothing more: what the run earned was paid at its end.
    bool isOver() const { return over_; }

    const Credited& credited() const { return credited_; }
    /// A run's best, one of the `RUN_BEST_` statistics, as it stood before this run.
    int recordBefore(std::string_view key) const;

private:
    void credit();
    void creditRecords();

    Context& c;
    GameStateContext& gsc_;
    Credited credited_;
    bool over_ = false;
    /// Taken at the first credit of a run.
    std::map<std::string_view, int> recordsBefore_;
};

} // namespace qv

#pragma once

#include "platform/core/Units.h"
#include "run/RunCounters.h"

#include <optional>

namespace qv {

class Context;
struct CollectableEntry;
struct GameStateContext;

/// The counters and the clock of one run. Distance also drives the run's speed-up from here.
class GameStats final : public RunCounters {
public:
    GameStats(Context& c, GameStateContext& gsc);

    /// Golden eggs that were left unopened are there again, for the end of this run.
    void init();
    /// Takes the hero's world x after a physics step.
    void currDistance(double x);
    /// The clock power-up's cut: a speed-up above 1 ends up a little below 1.
    void timeSpeedUpCut(double cut);
    /// A collectable is taken, `times` times over.
    void grab(const CollectableEntry& record, int times = 1);
    /// Adds the finished run to the player's lasting statistics. Called again, it adds only what
    /// has changed since: the run may go on after an egg's extra life.
    void updateStatistics();

    void timeStart();
    void timeEnd();
    /// Ending a pause also restarts the clock of a run that had ended.
    void pause(bool on);
    /// Without the pauses, not even one that still lasts. The frame clock stands still in the
    /// background, so the pause that opens on coming back covers the whole absence.
    Millis getRunTime() const;

    /// World pixels per metre.
    const int PIXELS_TO_METERES;

private:
    static constexpr double SPEED_UP_EXPONENT = 0.75;

    struct RunClock {
        Millis start = 0;
        std::optional<Millis> end;
        Millis pauseDuration = 0;
        std::optional<Millis> pauseStartedAt;
    };

    /// What the lasting statistics hold of this run already.
    struct Counted {
        RunCounters counters;
        Millis runTime = 0;
    };

    void speedUp(double metres);
    void slowDown(double metres);
    void applyCollectable(const CollectableEntry& record);
    void eat(const CollectableEntry& food);
    void recordDistance(const Counted& before);
    void recordBests();
    void recordTotals(const Counted& before);

    Context& c_;
    GameStateContext& gsc_;
    RunClock clock_;
    std::optional<Counted> counted_;
};

} // namespace qv

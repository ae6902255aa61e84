#pragma once

#include "platform/display/Container.h"

#include <vector>

namespace qv {

class Context;
class GameState;
class ResultColumn;

/// The paper card of the game results, placed by its centre. It counts distance, coins and
/// experience up in turn, and each then goes to its leaderboard and is held against its record.
class ResultsCard final : public Container {
public:
    ResultsCard(Context& context, GameState& run);

    /// Calls back once the last value has come to rest.
    void countUp(Callback onCounted);

    std::shared_ptr<ResultColumn> distance;
    std::shared_ptr<ResultColumn> coins;
    std::shared_ptr<ResultColumn> experience;

private:
    static constexpr Point SIZE{1450, 660};
    static constexpr Point UPPER_COLUMN{310, -232};
    static constexpr double LOWER_COLUMN_Y = 42;
    static constexpr Millis TICK = 16;
    static constexpr int TICKS_BEFORE_A_STAGE = 4;
    static constexpr int TICKS_PER_STEP = 3;

    struct Stage {
        ResultColumn* column;
        const int* target;
        /// A step is the larger of these shares, of the target and of what is left to count.
        double shareOfTarget;
        double shareOfRest;
        /// May be null.
        Callback submit;
    };

    void onFrame();
    bool isStepDue(int ticks);
    void step(const Stage& stage);

    Context& c;
    GameState& run_;
    std::vector<Stage> stages_;
    std::size_t curStage_ = 0;
    /// Counts ticks down, and on below 0 while a stage runs.
    int curStagePause_ = 0;
    Millis frameTimestamp_ = 0;
    Callback onCounted_;
};

} // namespace qv

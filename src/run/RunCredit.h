#pragma once

#include "platform/core/Owner.h"

#include <map>
#include <string_view>

namespace qv {

class Context;
class EngineContext;
struct GameStateContext;

/// Makes what a run has earned the player's, on disk, the moment the run ends, and again whenever
/// the windows after it add to it: a player who leaves there loses nothing. The windows still show
/// it arriving; until they have, the player's `Arriving` holds it back from what they show.
class RunCredit final : public Owner {
public:
    RunCredit(Context& context, EngineContext& engineContext, GameStateContext& gsc);

    /// Prepares a run.
    void init();
    /// Credits whatever the run has earned since the last call, and saves. Not while a golden egg
    /// stands opened halfway: it is counted among those waiting only when it is off the stand.
    void credit();
    /// A run's best, one of the `RUN_BEST_` statistics, as it stood before this run.
    int recordBefore(std::string_view key) const;

private:
    void creditRecords();

    Context& c;
    GameStateContext& gsc_;
    int creditedCoins_ = 0;
    int creditedExp_ = 0;
    /// Taken at the first credit of a run.
    std::map<std::string_view, int> recordsBefore_;
};

} // namespace qv

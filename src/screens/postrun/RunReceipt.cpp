/*
 * Works out the coins and experience to show by taking from the player's figures what the windows
 * have yet to present.
 */
#include "screens/postrun/RunReceipt.h"

#include "app/Context.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "world/missions/Missions.h"

namespace qv {

int RunReceipt::coins() const {
    const int runCoins = runShown_ ? 0 : ec_.gameState->credit->credited().coins;
    return c.mainModel->player.getCoins() - runCoins;
}

int RunReceipt::exp() const {
    const int runExp = runShown_ ? 0 : ec_.gameState->credit->credited().exp;
    // With 500 experience, 80 of it from the run and 50 in rewards still to show, this gives 370,
    // then 450 after showRun, and 500 once the rewards are shown too.
    return c.mainModel->player.exp - runExp - ec_.gameState->gsc.missions->rewardsStillToShow();
}

bool RunReceipt::levelUpAvailable() const {
    return c.mainModel->player.levelUpAvailable(exp());
}

int RunReceipt::recordBefore(std::string_view key) const {
    return ec_.gameState->credit->recordBefore(key);
}

} // namespace qv

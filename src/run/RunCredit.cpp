#include "run/RunCredit.h"

#include "app/Context.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "world/missions/Missions.h"

namespace qv {

RunCredit::RunCredit(Context& context, EngineContext& engineContext, GameStateContext& gsc)
    : c(context), gsc_(gsc) {
    // Before any window hears of it, so that each finds the run credited already.
    engineContext.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                             &RunCredit::credit);
}

void RunCredit::init() {
    creditedCoins_ = creditedExp_ = 0;
    recordsBefore_.clear();
    // Whatever the last run's windows did not get round to showing is simply there.
    c.mainModel->player.showArrived();
}

void RunCredit::credit() {
    Player& player = c.mainModel->player;
    GameStats& stats = gsc_.gameState->stats;
    // A golden egg adds to the run's coins and experience even after the run has ended.
    if (stats.coins > creditedCoins_) {
        player.addArrivingCoins(stats.coins - std::exchange(creditedCoins_, stats.coins));
    }
    if (stats.exp > creditedExp_) {
        player.addArrivingExp(stats.exp - std::exchange(creditedExp_, stats.exp));
    }
    creditRecords();
    stats.updateStatistics();
    gsc_.missions->creditFinishedMissions();
    player.goldenEggs = stats.eggs;
    c.mainModel->saveManager.saveData();
}

void RunCredit::creditRecords() {
    const GameStats& stats = gsc_.gameState->stats;
    PlayerStatistics& lasting = c.mainModel->player.statistics;
    const std::pair<std::string_view, int> bests[] = {
        {PlayerStatsTypes::RUN_BEST_DIST, stats.distance},
        {PlayerStatsTypes::RUN_BEST_COIN, stats.coins},
        {PlayerStatsTypes::RUN_BEST_EXP, stats.exp},
        {PlayerStatsTypes::RUN_BEST_EGG, stats.eggsCollected},
    };
    for (const auto& [key, value] : bests) {
        recordsBefore_.try_emplace(key, lasting.getIntValue(key));
        lasting.setIntValueIfBigger(key, value);
    }
}

int RunCredit::recordBefore(std::string_view key) const {
    const auto found = recordsBefore_.find(key);
    return found != recordsBefore_.end() ? found->second
                                         : c.mainModel->player.statistics.getIntValue(key);
}

} // namespace qv

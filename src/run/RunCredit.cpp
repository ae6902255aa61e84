#include "run/RunCredit.h"

#include "app/Context.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "world/items/Collectables.h"
#include "world/missions/Missions.h"

namespace qv {

RunCredit::RunCredit(Context& context, GameStateContext& gsc) : c(context), gsc_(gsc) {}

void RunCredit::init() {
    credited_ = {};
    over_ = false;
    recordsBefore_.clear();
}

void RunCredit::runOver() {
    // An item grabbed just before the end is counted when it reaches its counter, and the player
    // may give the run up sooner than that.
    gsc_.collectables->finishGrabs();
    over_ = true;
    credit();
}

void RunCredit::eggOpened() {
    credit();
}

void RunCredit::credit() {
    Player& player = c.mainModel->player;
    GameStats& stats = gsc_.gameState->stats;
    // An egg adds to the run's coins and experience after the run has ended.
    if (stats.coins > credited_.coins) {
        player.addCoins(stats.coins - std::exchange(credited_.coins, stats.coins));
    }
    if (stats.exp > credited_.exp) {
        player.addExp(stats.exp - std::exchange(credited_.exp, stats.exp));
    }
    creditRecords();
    stats.updateStatistics();
    gsc_.missions->creditFinishedMissions();
    // Those still waiting; one on the stand is counted among them until it is opened.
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

/*
 * Prepares a run whose end the tests can stage: content is patched first, then the game is booted
 * into a run, and shortcuts complete missions or give the run up. The order matters, because
 * beginRun boots the game and then starts counting game overs, and giveUpRun waits on that count.
 */
#pragma once

#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "screens/WindowsManager.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "ui/UiTexturesEnum.h"
#include "world/missions/BaseMission.h"
#include "world/missions/Missions.h"

#include <nlohmann/json.hpp>

namespace qv {

/// A run on bare ground by a player of level 5, with missions that only the test completes.
class PostRunTest : public GameTest {
protected:
    static constexpr int LEVEL = 5;
    static constexpr int BALANCE = 100;

    PostRunTest() {
        useBareFlatWorld(host);
        useMissions({4, 5, 6, 7, 8, 9});
    }

    /// One mission for each reward, called "TASK 1" and so on.
    void useMissions(const std::vector<int>& rewards) {
        auto list = nlohmann::json::array();
        for (const int reward : rewards) {
            // Ids count from 1, because the list is still one short when the id is made.
            const std::size_t id = list.size() + 1;
            list.push_back({{"id", id},
                            {"type", "Jump"},
                            {"count", 1000},
                            {"reward", reward},
                            {"asset", "JUMP"},
                            {"description", "TASK " + std::to_string(id)}});
        }
        patchContent(host, "missions.json", nlohmann::json{{"missions", list}}.dump());
    }

    void fillEggsWith(const std::string& id, int amount) {
        // A list of one reward, so that the test knows beforehand what a broken egg gives.
        const nlohmann::json reward{{"collectableId", id}, {"amount", amount}, {"probPwr", 1}};
        nlohmann::json patch;
        patch["1"]["eggRewards"] = nlohmann::json::array({reward});
        patchContent(host, "worlds.json", patch.dump());
    }

    void beginRun() {
        boot(veteran(LEVEL, BALANCE));
        startRun();
        advance(500);
        ec().hudMediator->stateToWnd.listen(GameStateToWndMediator::GAME_OVER, *this,
                                            [this] { ++gameOvers; });
    }

    // Marks each mission as completed and also hands it to the finished ones, starting from the
    // first active slot. The count must not exceed the number of active missions.
    void completeMissions(int count) {
        for (int slot = 0; slot < count; ++slot) {
            missions().active.at(slot)->stage = BaseMission::Stage::Completed;
            missions().addMissionToFinished(missions().active.at(slot));
        }
    }

    void giveUpRun() {
        tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
        tapPicture(UiTexturesEnum::RELOAD_IMG);
        // The count is copied after both taps, so the game over has to come while time advances.
        // If it does not, the assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(advanceUntil([this, before = gameOvers] { return gameOvers > before; }));
    }

    // Each call goes through the current context, so the result follows a reboot; a reference kept
    // from before one would not.
    GameStats& stats() { return ec().gameState->stats; }
    Missions& missions() { return *gsc().missions; }
    const LevelEntry& level(int number) { return c().cnt->cntLevelUp->level(number); }

    int gameOvers = 0;
};

} // namespace qv

/*
 * Puts a run straight into a named situation. `arrange` looks the name up in a table whose entries
 * write the run's state or call the game's own methods, and then runs the one that matches. The
 * amount means what the entry makes of it: a value, a count, an id or a slot.
 */
#include "drive/Situations.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "screens/WindowsManager.h"
#include "support/GameRig.h"
#include "world/missions/BaseMission.h"
#include "world/missions/Missions.h"

#include <map>
#include <stdexcept>

namespace qv {
namespace {

// Finishes the first `count` active missions. With a larger count than there are missions, `at`
// throws, but only after those before it have been finished.
void completeMissions(Missions& missions, std::size_t count) {
    for (std::size_t slot = 0; slot < count; ++slot) {
        missions.active.at(slot)->stage = BaseMission::Stage::Completed;
        missions.addMissionToFinished(missions.active.at(slot));
    }
}

/// She catches the hero where it is, standing just behind it, as she would have run up to it;
/// waiting where the run began, she may have fallen through the ground left behind the view.
void catchHero(GameStateContext& run) {
    constexpr double BEHIND = 60;
    HeroState& hero = *run.hero;
    NpcPrimaryState& woman = *run.npcs->primaryNpc;
    woman.x = hero.x - BEHIND;
    // Lines up their feet, as y grows downwards: a hero at 300 who is 80 tall stands on 380, so a
    // woman 120 tall goes to 260.
    woman.y = hero.y + hero.sizeY - woman.sizeY;
    woman.vy = 0;
    // Comes last because the catch should find her in her new place.
    hero.possibleGameOverByNpc();
}

} // namespace

void arrange(GameRig& game, const std::string& situation, int amount) {
    GameStateContext& run = game.gsc();
    GameStats& stats = run.gameState->stats;
    GameStateToWndMediator& hud = game.ec().hudMediator->stateToWnd;
    // The script passes 0 when no number is given: `missionbanner` then shows the first mission,
    // and `missionsdone` finishes none.
    const auto slot = static_cast<std::size_t>(amount);
    const std::map<std::string_view, Callback> situations{
        {"coins", [&] { stats.coins = amount; }},
        {"exp", [&] { stats.exp = amount; }},
        {"eggs", [&] { stats.eggs = amount; }},
        {"distance", [&] { stats.distance = amount; }},
        {"indicators",
         [&] {
             game.ec().hudMediator->wndToWnd.refreshUpgradesIndicator();
             game.ec().hudMediator->wndToWnd.refreshMissionsIndicator();
         }},
        {"missionsdone", [&] { completeMissions(*run.missions, slot); }},
        {"rating", [&] { game.c().windowsManager->enterRateUs(); }},
        {"tutorialend", [&] { game.c().windowsManager->enterTutorialFinished(); }},
        {"energy", [&] { run.hero->energy = amount; }},
        {"powerup", [&] { run.powerUp->useCollectablePowerUp(amount); }},
        {"jab", [&] { run.powerUp->addPowerUp(amount); }},
        {"usejab", [&] { run.powerUp->usePowerUp(amount); }},
        {"caught", [&] { catchHero(run); }},
        {"recordbanner", [&] { hud.hopNotify(amount); }},
        {"missionbanner", [&] { hud.missionComplete(run.missions->active.at(slot)->baseId); }},
        {"watchout", [&] { hud.showLeftNpcIndicator(); }},
        {"holdhint", [&] { hud.showTutorialJump_2(); }},
        {"boxhint", [&] { hud.showTutorialJump_3(); }},
        {"flyhint", [&] { hud.showTutorialFly_1(); }},
    };
    const auto found = situations.find(situation);
    if (found == situations.end()) {
        throw std::runtime_error("Unknown situation " + situation);
    }
    // The entries only hold references until this call, so an unknown name changes nothing.
    found->second();
}

} // namespace qv

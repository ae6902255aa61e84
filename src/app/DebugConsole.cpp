/*
 * Turns key presses into changes of the running game's state, followed in most cases by the window
 * or message that shows the result. Presses are ignored until the HUD window exists, and perform
 * relies on that check because it reaches deep into the engine. The state is changed before the
 * window is entered, so that the window has something to show. Changes go straight into the
 * player's model and the run's statistics.
 */
#include "app/DebugConsole.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "app/content/WorldContent.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "platform/core/Numbers.h"
#include "platform/skeleton/Skeleton.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "screens/WindowsManager.h"
#include "view/WorldView.h"
#include "view/characters/HeroSubLayer.h"
#include "view/characters/HeroView.h"
#include "view/layers/GroundLayer.h"
#include "world/missions/Missions.h"

namespace qv {

DebugConsole::DebugConsole(Context& context) : c(context) {
    c.runtime.on(Runtime::KEY_DOWN, this, &DebugConsole::onKeyDown);
}

void DebugConsole::onKeyDown(const KeyPress& press) {
    // The windows are the last thing that start-up builds.
    if (c.windowsManager != nullptr && c.windowsManager->hudWnd) {
        perform(press.character);
    }
}

void DebugConsole::perform(char key) {
    // These are dereferenced before the key is looked at, so even an unassigned key needs the
    // model, the engine and the windows to exist. Calling this without the check in onKeyDown
    // would break that.
    Player& player = c.mainModel->player;
    GameState& state = *c.engine->ec.gameState;
    Mediator& buses = *c.engine->ec.hudMediator;
    WindowsManager& windows = *c.windowsManager;
    switch (key) {
    case '1':
        state.gsc.hero->energy = state.world.heroMaxEnergy;
        break;
    case 'z':
        wearAnother("hats", player.hat);
        break;
    case 'x':
        wearAnother("bodies", player.body);
        break;
    case 'c':
        wearAnother("shoes", player.shoes);
        break;
    case 'e':
        state.stats.eggs = EGG_COUNT;
        windows.enterGoldenEggs();
        break;
    case 'g':
        inventResults();
        windows.enterGameOver();
        break;
    case 'i':
        buses.wndToWnd.refreshMissionsIndicator();
        buses.wndToWnd.refreshUpgradesIndicator();
        break;
    case 'l':
        player.levelId = LEVEL;
        windows.enterLevelUp();
        break;
    case 'm':
        // Finishes three missions before the window opens, whereas 'n' finishes one and reports it
        // to the windows through the bus.
        for (const int id : {1, 2, 3}) {
            finishMission(id);
        }
        windows.enterMissionFinished();
        break;
    case 'n':
        finishMission(1);
        buses.stateToWnd.missionComplete(1);
        break;
    case 's':
        buses.stateToWnd.blockPlayingHud();
        break;
    case 'r':
        windows.enterRateUs();
        break;
    case 'q':
        c.engine->screenShot();
        break;
    default:
        break;
    }
}

// Puts on a random item of the given type other than the worn one. The worn field is passed by
// reference, so the assignment changes the player directly.
void DebugConsole::wearAnother(std::string_view type, std::optional<std::string>& worn) {
    std::vector<std::string> others;
    for (const CustomizationEntry& entry : c.cnt->cntCustomizations->customizations) {
        // An empty optional differs from any string, so a player wearing nothing can get any item
        // of the type. With "a" worn and "a" and "b" on offer, only "b" is left.
        if (entry.type == type && entry.asset != worn) {
            others.push_back(entry.asset);
        }
    }
    // Nothing changes if the worn item is the sole one of its type.
    if (!others.empty()) {
        worn = c.random.pick(others);
        c.engine->ec.worldView->ground->heroSubLayer->heroView->skeleton->setToSetupPose();
    }
}

void DebugConsole::inventResults() {
    GameStats& stats = c.engine->ec.gameState->stats;
    // Fractions are cut off: a draw of 57.9 gives 57 coins.
    stats.coins = truncate(c.random.between(10, 110));
    stats.distance = truncate(c.random.between(50, 150));
    stats.exp = truncate(c.random.between(1, 5));
}

void DebugConsole::finishMission(int id) {
    // Replaces whatever progress was stored under this id with an empty entry, then adds a newly
    // created mission to the finished ones.
    c.mainModel->player.missions.activeMissions[id] = {};
    Missions& missions = *c.engine->ec.gameState->gsc.missions;
    missions.addMissionToFinished(missions.createMissionByBaseId(id));
}

} // namespace qv

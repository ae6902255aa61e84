/*
 * Sets up scenes in a run that is under way. `putInTheWay` places a thing ahead of the hero at
 * once, whereas `meet` and `waitForState` let the game play on until something holds. Both wait
 * through `playUntil`, which throws when the time limit passes first.
 */
#include "drive/Staging.h"

#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/content/PlatformEntry.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/WorldViewPort.h"
#include "run/pursuers/NpcCollection.h"
#include "support/GameRig.h"
#include "world/ground/Blocks.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace qv {
namespace {

constexpr Millis SCENE_WAIT_LIMIT = 60'000;
/// Obstacles are placed from a slot, which on level ground lies this far under the surface.
constexpr double SLOT_DEPTH = 56;
/// Just out of sight on the widest screen.
constexpr double WOMAN_ENTERS_BEHIND = 1100;

void playUntil(GameRig& game, const std::function<bool()>& condition, const std::string& what) {
    if (!game.advanceUntil(condition, SCENE_WAIT_LIMIT)) {
        throw std::runtime_error("Waited in vain for " + what);
    }
}

} // namespace

void putInTheWay(GameRig& game, const std::string& id, double ahead, double height) {
    GameStateContext& run = game.gsc();
    const Content& content = *game.c().cnt;
    const double x = run.hero->downPoints.front().x + ahead;
    // The height is subtracted because y grows downwards. Where there is no ground the level is
    // NaN, which survives the subtraction and is caught below.
    const double y = run.blocks->getGroundLevelForX(x, false) - height;
    if (std::isnan(y)) {
        throw std::runtime_error("There is no ground yet to put " + id + " on");
    }
    // The kinds are tried in this order, so an id found among the obstacles is never looked for
    // further.
    if (const auto* obstacle = content.cntObstacles->getById(id)) {
        // With the ground at 400, no height and an offset of 10, the obstacle goes to 400 + 56 +
        // 10 = 466.
        run.obstacles->putObstacleAtPoint(*obstacle, x, y + SLOT_DEPTH + obstacle->runtime.offsetY,
                                          0, 1);
    } else if (const auto* item = content.cntCollectables->getById(id)) {
        run.collectables->putCollectableAtPoint(*item, x, y, 0, 0);
    } else if (const auto* platform = content.cntPlatforms->getById(id)) {
        run.platforms->putPlatformAtPoint(platform, x, y, 1);
    } else {
        throw std::runtime_error("Nothing is called " + id);
    }
    game.ec().worldViewPort->updateElementViews();
}

void meet(GameRig& game, const std::string& npcId, double ahead) {
    NpcCollection& npcs = *game.gsc().npcs;
    const HeroState& hero = *game.gsc().hero;
    const auto isNear = [&](const auto& npc) {
        // For an `ahead` of 400, a character 100 in front gives 0.25 and counts as near; one 500
        // in front gives 1.25, and one behind gives less than 0. A negative `ahead` asks for
        // somebody behind the hero in the same way. With 0 nobody is ever near, and the wait runs
        // out.
        const double share = (npc->x - hero.x) / ahead;
        return npc->baseId == npcId && share > 0 && share <= 1;
    };
    if (npcId == npcs.primaryNpc->baseId) {
        npcs.primaryNpc->x = hero.x - WOMAN_ENTERS_BEHIND;
        npcs.primaryNpc->waitTimeDuration = 0;
    }
    // Only the wanted kind may turn up. For the primary character both chances are 0, as she is
    // already in the run.
    npcs.setChances(npcId == NpcState::BOY_ID ? 1 : 0, npcId == NpcState::FOX_ID ? 1 : 0);
    playUntil(
        game,
        [&] {
            // Checked while the game plays: once the wanted one is there, the chances drop to 0 to
            // keep more from joining. They stay at 0 afterwards.
            if (std::ranges::count(npcs.activeNpcs, npcId, &NpcState::baseId) > 0) {
                npcs.setChances(0, 0);
            }
            return isNear(npcs.primaryNpc) || std::ranges::any_of(npcs.activeNpcs, isNear);
        },
        npcId);
}

void waitForState(GameRig& game, const std::string& state) {
    static const std::map<std::string_view, FSM::State> STATES{
        {"RUNNING", FSM::RUNNING},
        {"FALLING", FSM::FALLING},
        {"GLIDING", FSM::GLIDING},
        {"TORNADO", FSM::TORNADO},
        {"BULLET", FSM::BULLET},
        {"RUN_BANANA", FSM::RUN_BANANA},
        {"BANGED_BY_BRANCH", FSM::BANGED_BY_BRANCH},
        {"HIT_BY_RAKE", FSM::HIT_BY_RAKE},
        {"IN_MUD", FSM::IN_MUD},
        {"IN_FIRE", FSM::IN_FIRE},
        {"TRAPPED", FSM::TRAPPED},
        {"CATCHING", FSM::CATCHING},
        {"CATCHING_BY_PRIM_NPC", FSM::CATCHING_BY_PRIM_NPC},
    };
    // Looked up before any time passes, so a misspelt name fails at once instead of after the
    // whole wait.
    const auto wanted = STATES.find(state);
    if (wanted == STATES.end()) {
        throw std::runtime_error("Unknown state " + state);
    }
    playUntil(
        game, [&] { return game.gsc().hero->fsm->is(wanted->second); }, state);
}

} // namespace qv

/*
 * Moves boys and foxes between a hidden pool and the list in play, so that a run reuses the
 * pursuers made at its start. Boys come by a draw whenever the hero has covered a certain
 * distance, foxes when a bush asks for one. A pursuer that is no longer visible returns to the
 * pool, and its game id is queued for the views. The primary pursuer stands apart from both lists
 * and is stepped before the others.
 */
#include "run/pursuers/NpcCollection.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/NpcEntry.h"
#include "app/content/WorldContent.h"
#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "world/NumberGenerator.h"

#include <algorithm>

namespace qv {

// Members are initialised in the order of their declaration, so `world_`, `defaults_` and
// `spawning_` must stay declared in that order.
NpcCollection::NpcCollection(Context& c, GameStateContext& gsc, EngineContext& ec)
    : c_(c), gsc_(gsc), ec_(ec), world_(gsc.gameState->world), defaults_(spawningOf(world_)),
      spawning_(defaults_) {}

// A value that the world leaves out falls back to the struct's own; without a running gap, for
// example, 5000 applies.
NpcCollection::Spawning NpcCollection::spawningOf(const RunTuning& world) {
    const Spawning builtIn;
    return {
        .npcRunningChance = world.npcRandomAppereance.value_or(builtIn.npcRunningChance),
        .npcInBushChance = world.npcRandomAppereanceInBush.value_or(builtIn.npcInBushChance),
        .npcRunningTimeGap = world.npcGapAppereance.value_or(builtIn.npcRunningTimeGap),
        .npcInBushTimeGap = world.npcGapAppereanceInBush.value_or(builtIn.npcInBushTimeGap),
    };
}

void NpcCollection::init() {
    activeNpcs.clear();
    hiddenNpcs.clear();
    npcsIdsToRemove.clear();
    createPursuers();
    // The hero must already stand at its start, because the first running gap is measured from
    // here. The bush gap is measured from 0 instead.
    heroStartRun_ = truncate(gsc_.hero->x);
    lastBushAppearX_ = 0;
    restoreDefaultChances();
}

void NpcCollection::createPursuers() {
    const int level = c_.mainModel->player.levelId;
    const auto& enemies = c_.cnt->cntLevelUp->level(level).enemies;
    for (const std::string& id : enemies) {
        if (!c_.cnt->cntNpc->priv.contains(id)) {
            Console::logError("No pursuer with given id in levelUp:", id, ". LevelId:", level);
        }
    }
    int lastGameId = 0;
    // Only kinds in the world's table are made, and secondary ones only if the level lists them
    // too. The table must yield a primary pursuer, because `forEachInPlay` dereferences it.
    // Secondary game ids start at 1; the primary one has 0.
    for (const auto& [id, tuning] : world_.npc) {
        for (int made = 0; made < tuning.count; ++made) {
            if (c_.cnt->cntNpc->priv.at(id).primary) {
                primaryNpc = std::make_unique<NpcPrimaryState>(c_, gsc_, ec_, id);
                primaryNpc->init();
            } else if (std::ranges::find(enemies, id) != enemies.end()) {
                hiddenNpcs.push_back(
                    std::make_unique<NpcSecondaryState>(c_, gsc_, ec_, id, ++lastGameId));
            }
        }
    }
}

void NpcCollection::setChances(double running, double inBush) {
    spawning_.npcRunningChance = std::isnan(running) ? defaults_.npcRunningChance : running;
    spawning_.npcInBushChance = std::isnan(inBush) ? defaults_.npcInBushChance : inBush;
}

void NpcCollection::physicsUpdate(double step, double gravity, double maxVy) {
    forEachInPlay([=](NpcState& npc) { npc.physicsUpdate(step, gravity, maxVy); });
}

// Hiding comes first, so that a pursuer that has just left makes room and can be drawn again at
// once. A newcomer is updated in the same step.
void NpcCollection::update() {
    hideInvisible();
    drawRunningNpc();
    forEachInPlay([](NpcState& npc) { npc.update(); });
}

void NpcCollection::hideInvisible() {
    for (auto& npc : activeNpcs) {
        if (!npc->isVisible) {
            npc->clean();
            npcsIdsToRemove.push_back(npc->gameId);
            // The move leaves a null in the active list; erasing it after the loop keeps the
            // iteration valid.
            hiddenNpcs.push_back(std::move(npc));
        }
    }
    std::erase(activeNpcs, nullptr);
}

void NpcCollection::drawRunningNpc() {
    // With a gap of 5000 and a start at 100, x = 5100 is still too near and 5101 allows a draw.
    if (truncate(gsc_.hero->x - heroStartRun_) <= truncate(spawning_.npcRunningTimeGap)) {
        return;
    }
    // Moved on before the draw, so a failed draw also costs a whole gap.
    heroStartRun_ = truncate(gsc_.hero->x);
    if (!hiddenNpcs.empty() && gsc_.generator->random() <= spawning_.npcRunningChance) {
        putRandomNpc();
    }
}

NpcSecondaryState* NpcCollection::putRandomNpc(bool fromBush, Point position) {
    const std::string_view kind = fromBush ? NpcState::FOX_ID : NpcState::BOY_ID;
    const auto pooled =
        std::ranges::find_if(hiddenNpcs, [kind](const auto& npc) { return npc->baseId == kind; });
    // The limit counts boys and foxes only, not the primary pursuer.
    if (std::ssize(activeNpcs) >= world_.maxNpcAtOnce || pooled == hiddenNpcs.end()) {
        return nullptr;
    }
    // The reference is to the pursuer and not to its slot, so it outlives the erasing of the
    // emptied slot below.
    NpcSecondaryState& npc = *activeNpcs.emplace_back(std::move(*pooled));
    hiddenNpcs.erase(pooled);
    npc.x = position.x;
    npc.y = position.y;
    npc.init();
    npc.reverse(fromBush);
    return &npc;
}

bool NpcCollection::isItTimeToCreateNpcInBush() const {
    return gsc_.hero->x - lastBushAppearX_ > spawning_.npcInBushTimeGap;
}

bool NpcCollection::createNpcInBush(double x, double y, double animX, double animY) {
    // A failed attempt uses up the gap too: after one at 1600 with a gap of 1500, the next is due
    // beyond 3100. The gap is not tested here; that is `isItTimeToCreateNpcInBush`.
    lastBushAppearX_ = truncate(gsc_.hero->x);
    if (hiddenNpcs.empty() || gsc_.generator->random() > spawning_.npcInBushChance) {
        return false;
    }
    NpcSecondaryState* const fox = putRandomNpc(true, {x, y});
    if (!fox) {
        return false;
    }
    // Shifts the fox from its corner to its feet: with a first down offset of (30, 80), a fox
    // asked for at (500, 300) gets x = 470 and y = 220. The collision points must then be computed
    // anew.
    fox->x -= fox->downOffsets.front().x;
    fox->y -= fox->downOffsets.front().y;
    fox->updateCollisionPoints();
    fox->animX = animX;
    fox->animY = animY;
    return true;
}

void NpcCollection::appendFollowAction(NpcAction type, double heroX) {
    forEachInPlay([=](NpcState& npc) { npc.appendFollowAction(type, heroX); });
}

void NpcCollection::removePreviousAction() {
    forEachInPlay([](NpcState& npc) { npc.removePreviousFollowAction(); });
}

} // namespace qv

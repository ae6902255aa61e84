/*
 * Builds the parts of a run once, then resets them for each run and steps them in a fixed order.
 * The parts reach each other through `gsc`, so the constructor fills it from the top down, with
 * the seeded generator first. `init` draws a new seed before it resets anything, then `update`
 * moves the characters before the other parts look at them. The stats and the credit sit beside
 * `gsc` and are reset with it.
 */
#include "run/GameState.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/PhysicsContent.h"
#include "app/content/WorldContent.h"
#include "platform/core/Numbers.h"
#include "platform/host/Random.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/Collision.h"
#include "run/Physics.h"
#include "run/RunCredit.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcInteractions.h"
#include "world/ElementsGeneratorProxy.h"
#include "world/NumberGenerator.h"
#include "world/WorldPhases.h"
#include "world/ground/Blocks.h"
#include "world/items/Collectables.h"
#include "world/items/GoldenEggShuffler.h"
#include "world/items/Platforms.h"
#include "world/missions/Missions.h"
#include "world/obstacles/Obstacles.h"
#include "world/tutorial/Tutorial.h"

namespace qv {

// Defined here, where every part is a complete type.
GameStateContext::GameStateContext(GameState& owner) : gameState(&owner) {}
GameStateContext::~GameStateContext() = default;

// `stats` and the egg shuffler are made before `gsc` has any parts, so their constructors may keep
// references to it but not reach through it.
GameState::GameState(Context& context, EngineContext& engineContext)
    : c(context), ec(engineContext), world(*c.mainModel->currentWorld.content), gsc(*this),
      stats(c, gsc), goldenEggDrawMachine(std::make_unique<GoldenEggShuffler>(c, *this)) {
    gsc.generator = std::make_unique<NumberGenerator>(c.random);
    drawSeed();

    gsc.hero = std::make_unique<HeroState>(c, gsc, ec);
    gsc.collision = std::make_unique<Collision>(c, gsc);
    gsc.blocks = std::make_unique<Blocks>(c, gsc);
    gsc.collectables = std::make_unique<Collectables>(c, gsc);
    gsc.obstacles = std::make_unique<Obstacles>(c, gsc);
    gsc.platforms = std::make_unique<Platforms>(c, gsc);
    gsc.elementsGeneratorProxy = std::make_unique<ElementsGeneratorProxy>(c, gsc);
    gsc.worldPhases = std::make_unique<WorldPhases>(c, gsc);
    gsc.npcs = std::make_unique<NpcCollection>(c, gsc, ec);
    gsc.physics = std::make_unique<Physics>(c.cnt->cntPhysics->priv, gsc);
    gsc.npcInteractions = std::make_unique<NpcInteractions>();
    gsc.powerUp = std::make_unique<PowerUpCollection>(c, gsc, ec);
    gsc.missions = std::make_unique<Missions>(c, ec, gsc);
    gsc.tutorial = std::make_unique<Tutorial>(c, gsc, ec);
    gsc.achievements = std::make_unique<Achievements>(c);
    credit = std::make_unique<RunCredit>(c, gsc);
}

// The header only forward-declares `GoldenEggShuffler` and `RunCredit`, so the destructor that
// deletes them must stand where both are complete.
GameState::~GameState() = default;

// Scales a random draw to 32 bits: 0.5 gives 2147483647. The seed is stored in the world's shared
// content as well as in the generator, so the two must change together.
void GameState::drawSeed() {
    constexpr double LARGEST_SEED = std::numeric_limits<std::uint32_t>::max();
    world.seed = truncate<std::uint32_t>(LARGEST_SEED * c.random.next());
    gsc.generator->init(world.seed);
}

void GameState::init() {
    drawSeed();
    stats.init();
    credit->init();
    // Must follow `drawSeed`, as the world it receives carries the new seed.
    goldenEggDrawMachine->initForWorld(world);

    gsc.physics->init();
    gsc.collision->init();
    gsc.blocks->init();
    gsc.collectables->init();
    gsc.obstacles->init();
    gsc.platforms->init();
    gsc.elementsGeneratorProxy->init();
    gsc.npcInteractions->init();
    gsc.powerUp->init();
    gsc.missions->init();
    gsc.hero->init();
    gsc.npcs->init();
    gsc.worldPhases->init();
    gsc.tutorial->init();
    gsc.achievements->init();
}

void GameState::update(double k) {
    gsc.physics->update(k);
    // Needs the positions that the physics step has just produced.
    gsc.collision->update();
    gsc.collectables->update(k);
    gsc.obstacles->update(k);
    gsc.platforms->update(k);
    gsc.npcs->update();
    gsc.hero->update();
    gsc.powerUp->update();
    gsc.tutorial->update();
}

void GameState::finish() {
    gsc.powerUp->reclaimPowerUps();
}

} // namespace qv

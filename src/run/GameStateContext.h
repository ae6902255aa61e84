#pragma once

#include <memory>

namespace qv {

class Achievements;
class Blocks;
class Collectables;
class Collision;
class ElementsGeneratorProxy;
class GameState;
class HeroState;
class Missions;
class NpcCollection;
class NpcInteractions;
class NumberGenerator;
class Obstacles;
class Physics;
class Platforms;
class PowerUpCollection;
class Tutorial;
class WorldPhases;

/// The record through which the parts of a run reach each other. `GameState` makes them once, in
/// this order, so a part's constructor may use only those above it.
struct GameStateContext {
    explicit GameStateContext(GameState& owner);
    ~GameStateContext();

    GameState* const gameState;
    std::unique_ptr<NumberGenerator> generator;
    std::unique_ptr<HeroState> hero;
    std::unique_ptr<Collision> collision;
    std::unique_ptr<Blocks> blocks;
    std::unique_ptr<Collectables> collectables;
    std::unique_ptr<Obstacles> obstacles;
    std::unique_ptr<Platforms> platforms;
    std::unique_ptr<ElementsGeneratorProxy> elementsGeneratorProxy;
    std::unique_ptr<WorldPhases> worldPhases;
    std::unique_ptr<NpcCollection> npcs;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<NpcInteractions> npcInteractions;
    std::unique_ptr<PowerUpCollection> powerUp;
    std::unique_ptr<Missions> missions;
    std::unique_ptr<Tutorial> tutorial;
    std::unique_ptr<Achievements> achievements;
};

} // namespace qv

#pragma once

#include <string>

namespace qv {

class GameRig;

// These set up the world's scenes in a run, and throw `std::runtime_error` when they cannot.

/// Puts an obstacle, collectable or platform `ahead` of the hero's foot, `height` above the ground.
void putInTheWay(GameRig& game, const std::string& id, double ahead, double height);

/// Calls up a pursuer, and plays on until it is within `ahead` of the hero; negative is behind.
void meet(GameRig& game, const std::string& npcId, double ahead);

/// Plays on until the hero is in the state of this name, such as "IN_MUD".
void waitForState(GameRig& game, const std::string& state);

} // namespace qv

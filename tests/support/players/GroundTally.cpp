/*
 * Adds up the plain blocks, branches and mud that the hero has left behind, over many runs. look
 * remembers what it has counted by block number and by obstacle and place, so startRun must come
 * before each run's first look to clear both.
 */
#include "support/players/GroundTally.h"

#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "world/ground/BlockGroundElement.h"
#include "world/ground/Blocks.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/Obstacles.h"

#include <algorithm>

namespace qv {

void GroundTally::startRun() {
    nextBlock_ = 0;
    passed_.clear();
}

void GroundTally::look(const GameStateContext& gsc) {
    const Blocks& ground = *gsc.blocks;
    const double heroX = gsc.hero->x;
    nextBlock_ = std::max(nextBlock_, ground.currIdx);
    // currIdx is the run-wide number of the first block still held. With currIdx 5 and nextBlock_
    // 7 the search starts at index 2.
    for (auto index = static_cast<std::size_t>(nextBlock_ - ground.currIdx);
         index < ground.blocks.size() && ground.blocks[index]->x <= heroX; ++index, ++nextBlock_) {
        // The start blocks stay bare.
        plainBlocks += nextBlock_ >= gsc.gameState->world.startBlockCount &&
                       !ground.blocks[index]->generatedFromModules;
    }
    for (const ObstacleElement* obstacle : gsc.obstacles->obstaclesActive()) {
        // The order matters: an obstacle still ahead must not be recorded as passed, or it would
        // never be counted.
        if (obstacle->x > heroX || !passed_.emplace(obstacle, obstacle->x, obstacle->y).second ||
            !isOnPlainGround(gsc, obstacle->x)) {
            continue;
        }
        branches += obstacle->cntId == "Konar";
        mud += obstacle->cntId == "Bloto";
    }
}

bool GroundTally::isOnPlainGround(const GameStateContext& gsc, double x) const {
    for (const BlockGroundElement* block : gsc.blocks->blocks) {
        // The right edge is excluded, so a place on a seam belongs to the block that starts there.
        if (block->x <= x && x < block->x + block->endX) {
            return !block->generatedFromModules;
        }
    }
    return false;
}

} // namespace qv

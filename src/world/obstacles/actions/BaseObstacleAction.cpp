/*
 * Holds the geometry tests and consequences that obstacle behaviours share. The tests compare the
 * character's outline points with the edges of the obstacle's body, with y growing downwards; the
 * consequences reach the run's hero, statistics and missions through the character's state. The
 * tests read the outline points unchecked, so those lists must not be empty.
 */
#include "world/obstacles/actions/BaseObstacleAction.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/content/ObstacleEntry.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/ports/EnginePort.h"
#include "world/missions/Missions.h"
#include "world/obstacles/ObstacleElement.h"

#include <algorithm>

namespace qv {

void BaseObstacleAction::setContentEntity(const ObstacleActionEntry& entry) {
    // A zero in the entry stands for the default, so content cannot ask for a time or strength of
    // 0.
    releaseTime_ = entry.time != 0 ? entry.time : DEFAULT_TIME_TO_RELEASE;
    hitStrength_ = entry.hitStrength != 0 ? entry.hitStrength : DEFAULT_HIT_STRENGTH;
}

double BaseObstacleAction::footX(const CharacterState& character) {
    return character.downPoints.front().x;
}

double BaseObstacleAction::bottomY(const CharacterState& character) {
    // The lowest point of the character is the one with the largest y.
    return std::ranges::max(character.downPoints, {}, &Point::y).y;
}

bool BaseObstacleAction::isHeadBelow(const ObstacleElement& obstacle,
                                     const CharacterState& character) {
    return character.upPoints.front().y > obstacle.y;
}

bool BaseObstacleAction::hasShield(const CharacterState& character) {
    // The flag is read from the run's hero, so without the type check every other character would
    // share the hero's shield.
    return character.getType() == CharacterState::HERO && character.gsc.hero->hasRessurectShield;
}

bool BaseObstacleAction::executeVerticalTest(const ObstacleElement& obstacle,
                                             const CharacterState& character) {
    // True while the character's own point is no lower than the obstacle's and its lowest point
    // has sunk past the top edge. With a top of 440, a lowest point of 441 counts and 440 does
    // not.
    return character.y <= obstacle.y && bottomY(character) > obstacle.top();
}

bool BaseObstacleAction::executeHorizontalTest(const ObstacleElement& obstacle,
                                               const CharacterState& character) {
    const auto [rearmost, foremost] = std::ranges::minmax(character.rightPoints, {}, &Point::x);
    // Moving forward, contact lasts from the foremost point crossing the left edge until the foot
    // reaches the right one. For a body from 100 to 200, a foremost point at 110 with the foot at
    // 60 counts. Standing still takes the mirrored test below.
    if (character.vx > 0) {
        return foremost.x > obstacle.left() && footX(character) < obstacle.right();
    }
    return rearmost.x < obstacle.right() && footX(character) > obstacle.left();
}

bool BaseObstacleAction::executeHorizontalTestSimplier(const ObstacleElement& obstacle,
                                                       const CharacterState& character) {
    // Only the foot counts here, whatever the direction, and a foot exactly on an edge is outside.
    return obstacle.left() < footX(character) && footX(character) < obstacle.right();
}

void BaseObstacleAction::countPass(const ObstacleElement& obstacle, CharacterState& character) {
    // Other characters pass obstacles too, but only the hero's passes feed missions and
    // statistics.
    if (character.getType() == CharacterState::HERO) {
        character.gsc.missions->dispatch(MissionTypes::OMIT_OBSTACLE, obstacle.entity->id);
        ++character.gsc.gameState->stats.obstaclesOmited;
    }
}

void BaseObstacleAction::dazeCharacterWithDefaultValues(CharacterState& character,
                                                        ObstacleElement& obstacle) {
    character.daze(releaseTime_, hitStrength_, &obstacle);
    character.gsc.gameState->ec.enginePort->screenShotWithChance(SCREENSHOT_CHANCE);
}

void BaseObstacleAction::stopRun(CharacterState& character) const {
    // Content decides whether an obstacle may end the run; with the setting at 0 this does
    // nothing.
    if (obstacleMakesGameOver()) {
        character.gsc.hero->possibleGameOverByObstacle();
    }
}

bool BaseObstacleAction::obstacleMakesGameOver() const {
    return c_.defaults().obstacleMakesGameOver != 0;
}

} // namespace qv

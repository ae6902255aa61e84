/*
 * Decides when a character lands on a platform and what that sets off. simpleCheck is the coarse
 * box test that comes before triggerAction, which compares the character's foot with the surface
 * and either counts a pass above it or lands the character. y grows downwards, so a positive depth
 * means that the foot is below the surface.
 */
#include "world/items/PlatformElement.h"

#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/EnginePort.h"
#include "world/missions/Missions.h"

#include <cmath>

namespace qv {

void PlatformElement::setType(const PlatformEntry& entity, double newSize) {
    entity_ = &entity;
    cntId = entity.id;
    size = newSize;
    airPlatform = false;
    data = {};
    left_ = entity.surfaceOffsetX * size;
    right_ = (entity.surfaceOffsetX + entity.surfaceWidth) * size;
    top_ = entity.surfaceOffsetY;
}

bool PlatformElement::simpleCheck(const CharacterState& character) const {
    return std::abs(character.getSimpleCollisionPointX() - x) < HALF_WIDTH * size &&
           std::abs(character.getSimpleCollisionPointY() - y) < HALF_HEIGHT;
}

void PlatformElement::triggerAction(CharacterState& character) {
    // A hero knocked down by a cloud has its shield on, and must fall all the way to the ground.
    if (airPlatform && &character == gsc_.hero.get() && gsc_.hero->hasRessurectShield) {
        return;
    }
    // There must be at least one down point; the first alone stands for the foot.
    const Point foot = character.downPoints.front();
    if (!(foot.x > x + left_ && foot.x < x + right_)) {
        return;
    }
    // A foot 100 below after a step of 50 was 50 below before it, within the 120 allowed, so it
    // lands. At 200 below after the same step it falls on through.
    const double depth = foot.y - (y + top_);
    if (depth < 0) {
        if (!data.visitedByHero) {
            countVisit();
            ++gsc_.gameState->stats.platformsJumpedOn;
        }
    } else if (character.vy > 0 && depth - (character.y - character.lastY) <= Y_TOLERANCE) {
        land(character, depth);
    }
}

void PlatformElement::land(CharacterState& character, double depth) {
    character.y -= depth;
    character.vy = 0;
    // Comes before countVisit, so for the hero that method sees the state the landing has left.
    character.fsm->verticalHit(*this);
    if (!data.visitedByHero) {
        gsc_.gameState->ec.enginePort->screenShotWithChance(SCREENSHOT_CHANCE);
        countVisit();
    }
    if (data.view && !data.hitLastTime) {
        data.view->hit();
        data.hitLastTime = true;
    }
}

void PlatformElement::countVisit() {
    data.visitedByHero = true;
    // In these states the visit is still marked, but no mission hears of it.
    if (!gsc_.hero->fsm->is(FSM::GLIDING, FSM::FLYING_UP, FSM::BULLET)) {
        gsc_.missions->dispatch(MissionTypes::JUMP_OVER_PLATFORMS);
    }
}

} // namespace qv

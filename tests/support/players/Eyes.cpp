/*
 * Translates the running game into a Sight: the ground's outline, boxes around hazards, platforms,
 * and prizes. The boxes are shifted and widened for the hero's foot, so that ImaginedHero can test
 * that single point against them. look refills the same Sight each time, and the ground has to
 * come first because seePursuer reads it. What lies off the screen is left out, and hazards must
 * also pass notices, which remembers its verdict from look to look.
 */
#include "support/players/Eyes.h"

#include "app/content/ObstacleEntry.h"
#include "engine/EngineContext.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/pursuers/NpcCollection.h"
#include "support/GameRig.h"
#include "support/players/Wishes.h"
#include "world/ground/Blocks.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

#include <cmath>

namespace qv {
namespace {

/// The room that a player leaves around whatever hurts.
constexpr double BERTH = 20;
/// Models are reused, so one that turns up this far from where it was seen is a new hazard.
constexpr double NEW_ENCOUNTER_DISTANCE = 3000;
// More than any coin, which counts 10 at most, so a wished item is worth a detour.
constexpr double WISHED_ITEM_WORTH = 15;

// The boy gains a quarter of the way that the hero makes. A player soon learns when he will grab.
constexpr double BOY_GAIN = 0.25;
// To either side of the expected place, so the box is 260 wide.
constexpr double BOY_GRAB_SPREAD = 130;

// In the coins that ImaginedHero scores in. A coin item of value 25 counts 10, food of value 25
// counts 7.5.
double worthOf(const CollectableEntry& item) {
    switch (item.type) {
    case CollectableType::TYPE_COIN:
        return std::min(item.value, 10);
    case CollectableType::TYPE_FOOD:
        return 0.3 * item.value;
    case CollectableType::TYPE_EXP:
        return 3;
    default:
        return 10;
    }
}

} // namespace

Sight& Eyes::look(const Wishes& wishes) {
    const GameStateContext& gsc = rig_.gsc();
    sight_.view = rig_.ec().cameraPort->getVisibleArea();
    sight_.things.clear();
    seeGround();
    seePlatforms();
    for (const ObstacleElement* obstacle : gsc.obstacles->obstaclesActive()) {
        seeObstacle(*obstacle);
    }
    // A pursuer whose grab is wished for stays out of the sight, so the player makes no move to
    // dodge him.
    for (const auto& npc : gsc.npcs->activeNpcs) {
        if (!wishes.grabbedBy.contains("") && !wishes.grabbedBy.contains(npc->baseId)) {
            seePursuer(*npc);
        }
    }
    seePrizes(wishes);
    return sight_;
}

void Eyes::seeGround() {
    const Rect& view = sight_.view;
    Blocks& blocks = *rig_.gsc().blocks;
    sight_.ground.clear();
    // Takes one sample at the middle of each column. Since y grows downwards, the smaller value is
    // the higher one, and std::fmin also gives the bottom edge if the level is NaN.
    for (double x = view.x + Sight::GROUND_PITCH / 2; x < view.right(); x += Sight::GROUND_PITCH) {
        // Of ground below the screen a player knows only that it is down there.
        sight_.ground.push_back(std::fmin(blocks.getGroundLevelForX(x, false), view.bottom()));
    }
}

// Obstacles wholly behind the foot or off the screen are dropped before notices is asked, so no
// verdict is drawn for them yet.
void Eyes::seeObstacle(const ObstacleElement& obstacle) {
    const HeroState& hero = *rig_.gsc().hero;
    const Rect& view = sight_.view;
    const double footX = hero.x + hero.downOffsets.front().x;
    if (obstacle.left() > view.right() || obstacle.right() < footX ||
        obstacle.top() > view.bottom() || obstacle.y < view.top()) {
        return;
    }
    const std::string& action = obstacle.entity->runtime.action;
    // The beak goes ahead of the foot and is what hits a wall. With a beak 93 ahead, a block whose
    // left side is at 1000 stops the foot at 907.
    const double beak = hero.rightOffsets.front().x - hero.downOffsets.front().x;
    // A block that went unnoticed is seen after all once the beak is within 20 pixels of it.
    const bool isUpAgainst = action == "block" && obstacle.left() - beak - footX < BERTH;
    if (!notices(&obstacle, obstacle.x) && !isUpAgainst) {
        return;
    }
    // A foot below the obstacle can still mean a hit higher up the body, so the box reaches down
    // by the hero's height.
    const double bottom = obstacle.y + hero.sizeY;
    if (action == "block") {
        sight_.things.push_back(
            {Sight::Kind::Block, obstacle.left() - beak, obstacle.right(), obstacle.top(), bottom});
        return;
    }
    const bool fatal = action == "trap" || action == "fire";
    sight_.things.push_back({fatal ? Sight::Kind::Fatal : Sight::Kind::Daze,
                             obstacle.left() - BERTH - (action == "branch" ? beak : 0),
                             obstacle.right() + BERTH, obstacle.top() - BERTH, bottom + BERTH});
}

void Eyes::seePlatforms() {
    // Platforms are never overlooked; one end of the surface on the screen is enough. Top and
    // bottom are equal, so ImaginedHero can land on one but is never blocked by it from the side.
    for (const PlatformElement* platform : rig_.gsc().platforms->vec()) {
        const PlatformEntry& entry = platform->getEntity();
        const Point corner{platform->x + entry.surfaceOffsetX * platform->size,
                           platform->y + entry.surfaceOffsetY};
        const double right = corner.x + entry.surfaceWidth * platform->size;
        if (sight_.view.contains(corner) || sight_.view.contains(Point{right, corner.y})) {
            sight_.things.push_back({Sight::Kind::Platform, corner.x, right, corner.y, corner.y});
        }
    }
}

// One that has already attacked is no longer a hazard.
void Eyes::seePursuer(const NpcSecondaryState& npc) {
    const Point at{npc.getSimpleCollisionPointX(), npc.getSimpleCollisionPointY()};
    if (npc.didAttackHero || !sight_.view.contains(at) || !notices(&npc, at.x)) {
        return;
    }
    const HeroState& hero = *rig_.gsc().hero;
    const Point foot = hero.downPoints.front();
    const double reach = npc.sizeY / 2.0 + BERTH;
    if (npc.isReversed) {
        // Moves the pursuer's height from the hero's collision point to his foot, the point that
        // the boxes are tested against.
        const double level = at.y + foot.y - hero.getSimpleCollisionPointY();
        sight_.things.push_back({Sight::Kind::Daze, at.x - npc.sizeX - BERTH, at.x + 2 * BERTH,
                                 level - reach, level + 2 * reach});
        return;
    }
    // The grab is expected where the lead is used up. A lead of 100, closed by a quarter of the
    // hero's way, lasts for 400 pixels, so the box runs from 270 to 530 ahead of the foot.
    const double lead = hero.getSimpleCollisionPointX() - at.x - npc.sizeX / 2.0;
    const double grabX = foot.x + lead / BOY_GAIN;
    const double ground = sight_.groundAt(grabX);
    sight_.things.push_back({Sight::Kind::Daze, grabX - BOY_GRAB_SPREAD, grabX + BOY_GRAB_SPREAD,
                             ground - 2 * reach, ground + reach});
}

void Eyes::seePrizes(const Wishes& wishes) {
    sight_.prizes.clear();
    for (const CollectableElement* item : rig_.gsc().collectables->active()) {
        const Point at{item->x, item->y};
        if (sight_.view.contains(at) && item->view && !item->view->isGrabbed()) {
            const bool isCoin = item->cntId == CollectableEntry::COIN_ID;
            const bool wished = !isCoin && wishes.items.contains(item->cntId);
            sight_.prizes.push_back({at, wished ? WISHED_ITEM_WORTH : worthOf(*item->entity)});
        }
    }
    // ImaginedHero walks through the prizes with an index that only goes forward, so they must be
    // in order from left to right.
    std::ranges::stable_sort(sight_.prizes, {}, [](const auto& prize) { return prize.at.x; });
}

// Chance is drawn once per encounter and then kept, so a hazard does not flicker in and out of
// sight. The place is updated at each look, so only a leap counts as new: last seen at 1200 and
// now at 4300, it is drawn again. The pointer serves as a key and is never followed.
bool Eyes::notices(const void* hazard, double x) {
    auto [found, isNew] = encounters_.try_emplace(hazard);
    Encounter& encounter = found->second;
    if (isNew || std::abs(x - encounter.x) > NEW_ENCOUNTER_DISTANCE) {
        encounter.noticed = random_.next() >= missChance_;
    }
    encounter.x = x;
    return encounter.noticed;
}

} // namespace qv

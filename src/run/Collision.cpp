/*
 * Keeps the characters on the ground chain and supplies the collision pictures of its block kinds.
 * Each update first handles pursuers near or beyond the ends of the chain, then tests hero and
 * pursuers against every block. The first pass sets the enableCollisions flag that the second
 * reads, so their order matters. The chain must hold at least one block, because its front and
 * back are used unchecked.
 */
#include "run/Collision.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "world/ground/BlockGroundElement.h"
#include "world/ground/Blocks.h"

namespace qv {
namespace {

void standOnBlock(CharacterState& npc, const Element& block) {
    // The position is the box's top-left corner, so this puts its lower edge on the block: a block
    // at 500 and a height of 80 give 420.
    npc.y = block.y - npc.sizeY;
    npc.enableCollisions = true;
}

/// A pursuer beyond the ends of the ground falls freely, and is put on top once it is over a block.
void keepPursuerOnGround(CharacterState& npc, const Element& first, const Element& last) {
    const double right = npc.x + npc.sizeX;
    const double firstEnd = first.x + first.sizeX;
    const double lastEnd = last.x + last.sizeX;

    // The first matching case wins. Here the whole width lies over the first block and the feet
    // are below its top, so the pursuer is lifted, and set running if it had gone idle.
    if (npc.x > first.x && right < firstEnd && npc.y + npc.sizeY > first.y) {
        standOnBlock(npc, first);
        if (npc.fsm->is(FSM::IDLE)) {
            npc.fsm->run();
        }
    } else if (npc.x < first.x) {
        // Left of the chain the block tests stay off, until a later step finds the pursuer over
        // the ground again.
        npc.enableCollisions = false;
        // With nothing to land on, a jump would hold it to its slower jumping speed for good.
        if (npc.fsm->is(FSM::JUMPING) && npc.vy > 0) {
            npc.fsm->run();
        }
    } else if (npc.x > firstEnd) {
        npc.enableCollisions = true;
    } else if (npc.x > last.x && npc.x < lastEnd && npc.y > last.y) {
        // The last block lifts a pursuer only once its upper edge has sunk below the block's top.
        standOnBlock(npc, last);
    } else if (right < last.x) {
        npc.enableCollisions = true;
    }
}

void collideWithBlock(CharacterState& character, BlockGroundElement& block) {
    // For a pursuer switched off by keepPursuerOnGround neither check runs; otherwise the deep
    // check follows only when the simple one succeeds.
    if (character.enableCollisions && block.simpleCheck(character)) {
        block.deepCheck(character);
    }
}

} // namespace

void Collision::init() {
    for (const int id : gsc_.gameState->world.blocks) {
        // The ground chain has reported a kind that assets.json lacks, and never lays it.
        const GroundEntry* entry = c_.cnt->cntAssets->groundById(id);
        // The world may list a kind more than once; its bitmap is built the first time only.
        if (!entry || collisionMap_.contains(id)) {
            continue;
        }
        const std::string pictureId = std::to_string(entry->collisionBmpId);
        if (const Bitmap* picture = c_.collisionsData->getResourceBitmapData(pictureId)) {
            collisionMap_.emplace(id, *picture);
        } else {
            Console::logError("No collision bitmap", pictureId, "for ground block:", id);
        }
    }
}

void Collision::update() {
    const auto& blocks = gsc_.blocks->blocks;
    const NpcCollection& npcs = *gsc_.npcs;

    // The primary pursuer is held apart from activeNpcs, so both passes handle it separately. The
    // hero takes no part in this first pass.
    keepPursuerOnGround(*npcs.primaryNpc, *blocks.front(), *blocks.back());
    for (const auto& npc : npcs.activeNpcs) {
        keepPursuerOnGround(*npc, *blocks.front(), *blocks.back());
    }

    for (const auto& block : blocks) {
        collideWithBlock(*gsc_.hero, *block);
        collideWithBlock(*npcs.primaryNpc, *block);
        for (const auto& npc : npcs.activeNpcs) {
            collideWithBlock(*npc, *block);
        }
    }
}

// The pointer leads into collisionMap_, which keeps ownership. It is null for a kind that init
// skipped or found no picture for, so callers must check it.
const CollisionBitmap* Collision::getBitmapData(int blockId) const {
    const auto found = collisionMap_.find(blockId);
    return found == collisionMap_.end() ? nullptr : &found->second;
}

} // namespace qv

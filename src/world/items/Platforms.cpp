/*
 * Draws platforms by weight, places them from a pool and tests them against the characters. init
 * returns all of them to the pool and seeds the draws from the world. Every placement goes through
 * place, which sets up a pooled element and lists it in justGenerated, and update then offers the
 * hero and the pursuers to each platform in the world.
 */
#include "world/items/Platforms.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "world/ground/BlockGroundElement.h"

namespace qv {

Platforms::Platforms(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), generator_(c.random), pool_(c, gsc, MODELS_IN_POOL_AT_START) {
    for (const WorldPlatformRow& row : gsc.gameState->world.platforms) {
        if (const PlatformEntry* entity = c.cnt->cntPlatforms->getById(row.id)) {
            // A weight of 3 adds three copies, so the row comes up three times as often as one of
            // weight 1. Negative weights add none.
            lots_.insert(lots_.end(), std::max(row.probPwr, 0), {entity, row.sizeModifier});
        } else {
            Console::logError("Can't find platform with id", row.id,
                              "given at world's 'platforms' settings");
        }
    }
}

void Platforms::init() {
    pool_.putAllBack();
    justGenerated.clear();
    generator_.init(gsc_.gameState->world.seed + SEED_OFFSET);
}

int Platforms::putPlatform(const BlockGroundElement& block, int slotIndex, int emptySlotsBefore) {
    for (int i = 0; i < MAX_DRAWS && !lots_.empty(); ++i) {
        const Lot& lot = generator_.pick(lots_);
        // A lot that needs more empty slots than there are is passed over and another is drawn.
        if (lot.entity->emptySlotsNeededBefore <= emptySlotsBefore) {
            const GroundSlot slot = block.slotAt(slotIndex);
            // A random of 0.5 gives 420 + 300 = 720, taken off the slot's y because y grows
            // downwards.
            const double height =
                PLATFORM_MIN_OFFSET_Y + generator_.random() * PLATFORM_RANDOMIZE_OFFSET_Y;
            place(lot, slot.x, slot.y - height);
            return lot.entity->releaseSlots;
        }
    }
    return 0;
}

PlatformElement* Platforms::putPlatformAtPoint(const PlatformEntry* entity, double x, double y,
                                               double size) {
    if (entity) {
        return &place({entity, size}, x, y);
    }
    // The drawn lot brings its own size; the caller's counts only with a given entity or in the
    // fallback below.
    if (!lots_.empty()) {
        return &place(generator_.pick(lots_), x, y);
    }
    const std::vector<PlatformEntry>& all = c_.cnt->cntPlatforms->array;
    return all.empty() ? nullptr : &place({&generator_.pick(all), size}, x, y);
}

PlatformElement& Platforms::place(const Lot& lot, double x, double y) {
    PlatformElement& platform = pool_.take();
    // Clears what the element kept from an earlier placement, so airPlatform and the view must be
    // set after this.
    platform.setType(*lot.entity, lot.size);
    platform.setCoordinates(x, y);
    // A random of 0.25 tilts by (0.5 - 1) * 3 = -1.5 degrees. The landing tests do not read the
    // tilt.
    platform.rotation = (generator_.random() * 2 - 1) * MAX_TILT_DEGREES;
    justGenerated.push_back(&platform);
    return platform;
}

void Platforms::update(double /*k*/) {
    for (PlatformElement* platform : vec()) {
        const auto actOn = [platform](CharacterState& character) {
            if (platform->simpleCheck(character)) {
                platform->triggerAction(character);
            }
        };
        actOn(*gsc_.hero);
        actOn(*gsc_.npcs->primaryNpc);
        for (const auto& npc : gsc_.npcs->activeNpcs) {
            actOn(*npc);
        }
    }
}

} // namespace qv

/*
 * Counts owned power-ups by numeric id and saves them as the "powerUp" object. An id without an
 * entry counts as 0, and loading drops entries that are not above 0.
 */
#include "progress/PowerUpsInventory.h"

#include "platform/core/JsonWriter.h"
#include "platform/core/Numbers.h"
#include "progress/save/SaveReader.h"

namespace qv {

void PowerUpsInventory::addPowerUp(int id) {
    powerUps_[id] = saturatedSum(getPowerUpCount(id), 1);
}

void PowerUpsInventory::removePowerUp(int id) {
    // Keeps the count from going below 0, and keeps operator[] from creating an entry for a kind
    // never owned.
    if (hasPowerUp(id)) {
        --powerUps_[id];
    }
}

int PowerUpsInventory::getPowerUpCount(int id) const {
    const auto found = powerUps_.find(id);
    return found == powerUps_.end() ? 0 : found->second;
}

void PowerUpsInventory::serializeToJson(JsonWriter& player) const {
    JsonWriter counts;
    for (const auto& [id, count] : powerUps_) {
        // Null reads back as 0 and is not stored, so a used-up kind vanishes from the map after
        // the next load.
        if (count > 0) {
            counts.number(std::to_string(id), count);
        } else {
            counts.null(std::to_string(id));
        }
    }
    player.object("powerUp", counts);
}

void PowerUpsInventory::deserializeFromJson(const SaveReader& player) {
    initDefault();
    for (const auto& [id, value] : player["powerUp"].numberedMembers()) {
        if (const int count = value.integer().value_or(0); count > 0) {
            powerUps_[id] = count;
        }
    }
}

} // namespace qv

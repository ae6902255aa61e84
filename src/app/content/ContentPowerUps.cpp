/*
 * Builds the table of power-up kinds and the lists that refer to it by id. Loading takes the
 * numbered members first, then resolves the names and the two id lists, checking each id against
 * the finished table.
 */
#include "app/content/ContentPowerUps.h"

#include <cstdlib>

namespace qv {

const PowerUpEntry* ContentPowerUps::getById(int id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

int ContentPowerUps::idOf(std::string_view name) const {
    const auto found = namesToIds.find(name);
    return found == namesToIds.end() ? 0 : found->second;
}

void ContentPowerUps::onLoaded(const Json& root) {
    // The kinds are the members named by a number; the others are indexes and section labels.
    for (const auto& [key, member] : root.members()) {
        // A key that does not start with a number gives 0 and is skipped: "12" is stored as kind
        // 12, "namesToIds" is not. Keeping 0 out of the table lets idOf return it for an unknown
        // name.
        if (const int id = std::atoi(key.c_str()); id > 0) {
            entries[id] = member.as<PowerUpEntry>();
            entries[id].id = id;
        }
    }
    for (const auto& [name, id] : root["namesToIds"].members()) {
        namesToIds[name] = readKnownId(id);
    }
    inventoryPowerups = readKnownIds(root["inventoryPowerups"]);
    collectablePowerUps = readKnownIds(root["collectablePowerUps"]);
    root.read("count", count);
}

int ContentPowerUps::readKnownId(const Json& id) const {
    // Goes through text, as the kinds' own keys do, so both sides are converted by the same call.
    const int number = std::atoi(id.as<std::string>().c_str());
    if (!entries.contains(number)) {
        id.fail("names no power-up");
    }
    return number;
}

std::vector<int> ContentPowerUps::readKnownIds(const Json& list) const {
    std::vector<int> ids;
    for (const Json& id : list.items()) {
        ids.push_back(readKnownId(id));
    }
    return ids;
}

} // namespace qv

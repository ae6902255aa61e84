/*
 * Builds one mission from JSON, leaving defaults for the fields its type does not need.
 */
#include "app/content/MissionEntry.h"

#include "platform/core/Json.h"

namespace qv {

MissionEntry MissionEntry::fromJson(const Json& json) {
    MissionEntry entry;
    json.read("id", entry.id);
    json.read("type", entry.type);
    json.readIfPresent("reward", entry.reward);
    json.readIfPresent("count", entry.count);
    // Written as a number: any value but 0 means true, and an absent key means false.
    entry.inOneGame = json.get("inOneGame", 0.0) != 0;
    json.readIfPresent("itemName", entry.itemName);
    json.readIfPresent("npcId", entry.npcId);
    // Both bounds are optional members, so an unset bound differs from 0.
    json.read("Begin", entry.Begin);
    json.read("End", entry.End);
    json.readIfPresent("description", entry.description);
    json.readIfPresent("asset", entry.asset);
    return entry;
}

} // namespace qv

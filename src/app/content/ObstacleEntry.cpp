/*
 * Reads the two kinds of entry in the obstacle file: obstacles, with their bounds and behaviour
 * type in a nested runtime object, and the settings of the behaviours themselves.
 */
#include "app/content/ObstacleEntry.h"

#include "platform/core/Json.h"

namespace qv {

namespace {

ObstacleEntry::Runtime readObstacleRuntime(const Json& entry) {
    const Json json = entry["runtime"];
    ObstacleEntry::Runtime runtime;
    json.read("action", runtime.action);
    json.readIfPresent("leftBound", runtime.leftBound);
    json.readIfPresent("rightBound", runtime.rightBound);
    json.readIfPresent("topBound", runtime.topBound);
    json.readIfPresent("offsetX", runtime.offsetX);
    json.readIfPresent("offsetY", runtime.offsetY);
    // Two levels are involved: a non-zero collRX on the entry itself decides whether the value is
    // taken, and the value comes from the runtime object. Otherwise the member keeps its default.
    // collRY works the same way.
    if (entry.get("collRX", 0.0) != 0) {
        json.read("collRX", runtime.collRX);
    }
    if (entry.get("collRY", 0.0) != 0) {
        json.read("collRY", runtime.collRY);
    }
    return runtime;
}

} // namespace

ObstacleEntry ObstacleEntry::fromJson(const Json& json) {
    ObstacleEntry entry;
    json.read("id", entry.id);
    entry.runtime = readObstacleRuntime(json);
    json["assets"]["idle"].read("elementId", entry.elementId);
    json.readIfPresent("pool", entry.pool);
    // A written 0 is treated like an absent key, so the member's default stands in both cases.
    if (const int slots = json.get("leaveEmptySlotsAfter", 0); slots != 0) {
        entry.leaveEmptySlotsAfter = slots;
    }
    json.readIfPresent("emptySlotsNeededBefore", entry.emptySlotsNeededBefore);
    // A numeric flag: any value but 0 is true, and absence is false.
    entry.big = json.get("big", 0.0) != 0;
    json.readIfPresent("disabledAtRandomSlot", entry.disabledAtRandomSlot);
    json.readIfPresent("uiAsset", entry.uiAsset);
    json.read("uiScale", entry.uiScale);
    json.readIfPresent("title", entry.title);
    json.readIfPresent("description", entry.description);
    return entry;
}

ObstacleActionEntry ObstacleActionEntry::fromJson(const Json& json) {
    ObstacleActionEntry entry;
    json.read("id", entry.id);
    // The whole object may be missing, and so may either key in it; what is not given keeps its
    // default.
    if (json.has("defaultValues")) {
        json["defaultValues"].readIfPresent("time", entry.time);
        json["defaultValues"].readIfPresent("hitStrength", entry.hitStrength);
    }
    return entry;
}

} // namespace qv

/*
 * Fills a platform record from JSON; an entry without surface keys gets a walkable line from -100
 * to 300 (-100 + 400) beside its point, at the height of the point.
 */
#include "app/content/PlatformEntry.h"

#include "platform/core/Json.h"

namespace qv {

PlatformEntry PlatformEntry::fromJson(const Json& json) {
    PlatformEntry entry;
    json.read("id", entry.id);
    json.read("elementId", entry.elementId);
    json.readIfPresent("surfaceOffsetX", entry.surfaceOffsetX);
    json.readIfPresent("surfaceWidth", entry.surfaceWidth);
    json.readIfPresent("surfaceOffsetY", entry.surfaceOffsetY);
    json.readIfPresent("releaseSlots", entry.releaseSlots);
    json.readIfPresent("emptySlotsNeededBefore", entry.emptySlotsNeededBefore);
    json.readIfPresent("pool", entry.pool);
    return entry;
}

} // namespace qv

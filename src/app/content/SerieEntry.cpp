/*
 * Reads coin patterns and works out the last step of each, so that users of a pattern need not
 * scan its points.
 */
#include "app/content/SerieEntry.h"

#include "app/content/ContentKeys.h"

#include <algorithm>

namespace qv {

SeriePoint SeriePoint::fromJson(const Json& json) {
    // The values are positional and must follow the struct's order s, x, y, r.
    return {json.get<int>("s"), json.get("x", 0), json.get("y", 0), json.get("r", 0.0)};
}

SerieEntry SerieEntry::fromJson(const Json& json) {
    SerieEntry entry;
    json.read("id", entry.id);
    json.read("points", entry.points);
    // Points may come in any order: steps 1, 3, 2 give 3. Without points lastStep stays 0.
    for (const SeriePoint& point : entry.points) {
        entry.lastStep = std::max(entry.lastStep, point.s);
    }
    entry.onlyFlat = isSet(json, "onlyFlat");
    entry.dontAlignToGround = isSet(json, "dontAlignToGround");
    return entry;
}

} // namespace qv

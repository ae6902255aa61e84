/*
 * Builds a hero from JSON: the shape shared with the pursuers, then the hero's own fields.
 */
#include "app/content/HeroEntry.h"

#include "platform/core/Json.h"

namespace qv {

HeroEntry HeroEntry::fromJson(const Json& source) {
    HeroEntry entry;
    // Assigns the base part only, leaving the hero's own defaults in place.
    static_cast<CharacterShape&>(entry) = CharacterShape::fromJson(source);
    source.read("json", entry.json);
    source.read("setFreePointsPerTouch", entry.setFreePointsPerTouch);
    source.read("shadowAssetName", entry.shadowAssetName);
    source.readIfPresent("shadowScale", entry.shadowScale);
    return entry;
}

} // namespace qv

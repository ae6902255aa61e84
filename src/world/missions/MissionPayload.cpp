/*
 * Fills a payload's id with a view of the collectable's.
 */
#include "world/missions/MissionPayload.h"

#include "app/content/CollectableEntry.h"

namespace qv {

MissionPayload::MissionPayload(const CollectableEntry& collectable) : id(collectable.id) {}

} // namespace qv

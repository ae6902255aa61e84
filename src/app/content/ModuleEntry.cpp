/*
 * Reads modules and the items they place, turning each item's numeric code into a type.
 */
#include "app/content/ModuleEntry.h"

#include "app/content/ContentKeys.h"
#include "platform/core/Numbers.h"

namespace qv {

ModuleItem ModuleItem::fromJson(const Json& json) {
    ModuleItem item;
    json.read("t", item.t);
    const int code = truncate(item.t);
    // Only whole codes within the enum are cast: 2 gives Collectable, while 2.5 (truncated to 2,
    // so unequal) and 6 stay Unknown.
    if (code == item.t && code >= 0 && code < static_cast<int>(Type::Unknown)) {
        item.type = static_cast<Type>(code);
    }
    json.read("id", item.id);
    // Only a block's id has to be a number; other items keep blockId 0.
    if (item.type == Type::Block) {
        item.blockId = numericId(item.id, json);
    }
    json.readIfPresent("x", item.x);
    json.readIfPresent("y", item.y);
    json.readIfPresent("rot", item.rot);
    json.readIfPresent("sX", item.sX);
    json.readIfPresent("sY", item.sY);
    return item;
}

ModuleEntry ModuleEntry::fromJson(const Json& json) {
    ModuleEntry entry;
    json.read("id", entry.id);
    json.read("firstBlockId", entry.firstBlockId);
    json.read("assets", entry.assets);
    return entry;
}

} // namespace qv

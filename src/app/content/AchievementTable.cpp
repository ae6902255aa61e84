#include "app/content/AchievementTable.h"

#include "app/content/ContentEnums.h"
#include "platform/core/FileError.h"
#include "platform/core/Json.h"

namespace qv {

AchievementTable AchievementTable::fromJson(const Json& json) {
    AchievementTable table;
    for (const auto& [type, entry] : json.members()) {
        if (entry.isObject()) {
            table.entries[type] = {entry.get<std::string>("name"),
                                   entry.get<std::string>("description"), entry.get("count", 0)};
        }
    }
    return table;
}

const AchievementTable::Entry& AchievementTable::entry(int type) const {
    const auto found = entries.find(std::to_string(type));
    if (found == entries.end()) {
        throw FileError(ContentEnums::ACHIEVEMENTS, "lacks \"" + std::to_string(type) + "\"");
    }
    return found->second;
}

} // namespace qv

/*
 * Builds the achievement table from JSON and looks entries up by number.
 */
#include "app/content/AchievementTable.h"

#include "platform/core/Json.h"

namespace qv {

AchievementTable AchievementTable::fromJson(const Json& json) {
    AchievementTable table;
    for (const auto& [type, entry] : json.members()) {
        // Members that are not objects are skipped. A missing count becomes 0.
        if (entry.isObject()) {
            table.entries[type] = {entry.get<std::string>("name"),
                                   entry.get<std::string>("description"), entry.get("count", 0)};
        }
    }
    return table;
}

const AchievementTable::Entry* AchievementTable::find(int type) const {
    // Keys are compared as text, so type 7 finds "7" but not "07".
    const auto found = entries.find(std::to_string(type));
    return found == entries.end() ? nullptr : &found->second;
}

} // namespace qv

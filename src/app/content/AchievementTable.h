#pragma once

#include <map>
#include <string>

namespace qv {

class Json;

/// achievements.json: each achievement's threshold, and how the local game service words it.
struct AchievementTable {
    struct Entry {
        std::string name;
        /// "%0" stands for the threshold.
        std::string description;
        /// The threshold; 0 where there is none.
        int count = 0;
    };

    static AchievementTable fromJson(const Json& json);

    /// Null for a type that the file lacks.
    const Entry* find(int type) const;

    /// By the type's number, as text.
    std::map<std::string, Entry> entries;
};

} // namespace qv

#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv {

class Json;

/// What the local game service keeps in its file, by identifier.
struct GameServiceRecord {
    struct Progress {
        static Progress fromJson(const Json& json);

        int steps = 0;
        bool unlocked = false;
    };

    static GameServiceRecord fromJson(const Json& json);
    std::string toJson() const;

    std::map<std::string, Progress> achievements;
    /// The best scores, highest first.
    std::map<std::string, std::vector<int>> leaderboards;
};

} // namespace qv

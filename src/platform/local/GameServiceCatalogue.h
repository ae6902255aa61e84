#pragma once

#include <string>
#include <vector>

namespace qv {

/// What an application has registered with a game service.
struct GameServiceCatalogue {
    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
        /// How many steps unlock it; 0 for one that is only ever unlocked outright.
        int steps = 0;
    };

    struct Leaderboard {
        std::string id;
        std::string title;
        /// Written after a score.
        std::string unit;
    };

    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;
};

} // namespace qv

#pragma once

#include <string>
#include <vector>

namespace qv {

class Json;

/// One level of levelUp.json. Its four lists of what is in play repeat those of the levels below.
struct LevelEntry {
    using Ids = std::vector<std::string>;

    static LevelEntry fromJson(const Json& json);

    /// The total experience at which the level is reached.
    int reqExp = 0;
    int coinReward = 0;
    Ids collectables;
    Ids obstacles;
    Ids JABs;
    Ids enemies;
    /// Pictures to show on reaching this very level.
    Ids infos;
};

} // namespace qv

#pragma once

#include <string>

namespace qv {

class SaveReader;

/// Which of the two bonuses for liking a social page have been paid.
struct Store {
    std::string serializeToJson() const;
    void deserializeFromJson(const SaveReader& data);

    bool likedVandrelgames = false;
    bool likedQuorvel = false;
};

} // namespace qv

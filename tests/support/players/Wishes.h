#pragma once

#include <set>
#include <string>

namespace qv {

/// What a scripted player is after besides staying alive, as its missions tell it.
struct Wishes {
    /// Ids of collectables that are worth a detour.
    std::set<std::string> items;
    /// Ids of pursuers to run into; an empty id stands for any.
    std::set<std::string> grabbedBy;
    bool jumps = false;
    bool doubleJumps = false;
    bool flight = false;
    /// Stands at an obstacle until the woman is near enough for a banana.
    bool luresWoman = false;
    /// Stays out of the sky, where the things of the ground cannot be had.
    bool ground = false;
};

} // namespace qv

#pragma once

#include "support/players/Gesture.h"
#include "support/players/ImaginedHero.h"

#include <optional>
#include <unordered_map>

namespace qv {

/// Finds the best way through what is in sight, by trying gestures on an imagined hero.
class Planner final {
public:
    struct Plan {
        Gesture gesture;
        /// Frames from now.
        int wait = 0;
    };

    /// `horizon` is the world x up to which the way is thought through.
    Planner(const ImaginedHero& hero, double horizon, bool wantsToFly);

    /// The gesture to begin within `frames`, if one is better than waiting. It is judged by the
    /// worst that comes of beginning it up to `slack` frames late.
    std::optional<Plan> choose(int frames, int slack);

private:
    /// The score of the gesture and of the best way on from there.
    double follow(ImaginedHero hero, const Gesture& gesture);
    double bestFrom(ImaginedHero hero);
    const std::vector<Gesture>& gesturesFor(const ImaginedHero& hero) const;

    const ImaginedHero start_;
    const double horizon_;
    std::vector<Gesture> jumps_;
    std::vector<Gesture> beats_;
    /// `bestFrom` by place, since many ways lead through each.
    std::unordered_map<long, double> known_;
};

} // namespace qv

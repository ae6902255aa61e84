#pragma once

#include "platform/core/Units.h"
#include "support/players/Eyes.h"
#include "support/players/Gesture.h"
#include "support/players/Wishes.h"

#include <functional>

namespace qv {

class HeroState;
struct Motives;

/// How well a scripted player plays.
struct Skill {
    /// Every touch lands this much after it was meant to, unknown to the player...
    Millis lateness = 0;
    /// ...and up to this much more, which the player allows for.
    Millis unsteadiness = 0;
    /// The share of hazards that go unnoticed.
    double missChance = 0;
    bool taps = true;
};

inline constexpr Skill SKILLED{.unsteadiness = 50};
inline constexpr Skill AVERAGE{.lateness = 150, .unsteadiness = 100, .missChance = 0.125};
inline constexpr Skill CLUMSY{.lateness = 300, .missChance = 0.2};
inline constexpr Skill NEVER_TAPPING{.taps = false};

/// Plays a run as a person does: by touches, from what is on the screen. It jumps, flies, shakes
/// off dazes and uses the run's buttons, and knows nothing of windows.
class RunPlayer final {
public:
    enum class Ending { Goal, Caught, Trapped, Burnt, Stuck };

    /// The seed is for the player's own slips.
    explicit RunPlayer(GameRig& rig, const Skill& skill = SKILLED, std::uint64_t seed = 1);

    /// Touches the screen if the moment has come. Call it once before each frame.
    void act();
    /// Acts and advances until the hero is stopped or gets to `metres`, or neither it nor the woman
    /// has got anywhere for long. `eachFrame` may be empty.
    Ending playTo(int metres, const std::function<void()>& eachFrame = {});
    void liftFinger();

    Wishes wishes;

private:
    HeroState& hero() const;
    void think();
    bool useButtons();
    void plan();
    bool isLuring() const;
    bool wantsToFly() const;
    Motives motives() const;
    void begin(const Gesture& gesture, int wait);

    GameRig& rig_;
    const Skill skill_;
    SeededRandom random_;
    Eyes eyes_;

    Gesture gesture_;
    /// Counts from the gesture's first touch, so it is negative before that.
    int gestureFrame_ = 0;
    int framesUntilThought_ = 0;
    bool fingerDown_ = false;
};

} // namespace qv

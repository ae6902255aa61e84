#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <functional>
#include <optional>

namespace qv {

class GameRig;

/// Two fingers, each of which stays down for some frames and may slide meanwhile.
class Fingers final {
public:
    explicit Fingers(GameRig& game) : game_(game) {}

    /// Does nothing while both are down.
    void press(Point at, int frames, Point slidePerFrame = {});
    /// Moves each finger on by a frame, and calls `afterLift` for each that lifts.
    void update(const std::function<void()>& afterLift);
    /// Lifts them at the next update.
    void letGo();
    /// For a new launch, which knows nothing of them.
    void forget() { down_ = {}; }
    bool bothDown() const { return down_[0] && down_[1]; }
    bool anyDown() const { return down_[0] || down_[1]; }

private:
    /// Finger 0 is the scripted player's.
    static constexpr int FIRST_NUMBER = 1;

    struct Finger {
        Point at;
        Point slide;
        int framesLeft = 0;
    };

    GameRig& game_;
    std::array<std::optional<Finger>, 2> down_;
};

} // namespace qv

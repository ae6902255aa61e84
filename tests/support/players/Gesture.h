#pragma once

#include <algorithm>
#include <array>

namespace qv {

/// A few touches of one finger, in frames from the first.
struct Gesture {
    struct Touch {
        int press = -1;
        int release = -1;

        bool operator==(const Touch&) const = default;
    };

    bool operator==(const Gesture&) const = default;
    bool pressesAt(int frame) const {
        return frame == touches[0].press || frame == touches[1].press || frame == touches[2].press;
    }
    bool releasesAt(int frame) const {
        return frame == touches[0].release || frame == touches[1].release ||
               frame == touches[2].release;
    }
    int lastPress() const {
        return std::max({touches[0].press, touches[1].press, touches[2].press});
    }
    /// The frame after the last release; 0 for no touch at all.
    int length() const {
        return 1 + std::max({touches[0].release, touches[1].release, touches[2].release});
    }

    std::array<Touch, 3> touches;
};

} // namespace qv

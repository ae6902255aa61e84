#pragma once

#include "platform/core/Owner.h"

#include <vector>

namespace qv {

/// Something that moves only as far as it is told.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

/// Advances a set of animations together, at whatever pace its caller chooses.
class AnimationScheduler final {
public:
    /// The animation, an `Owner`, leaves when it is destroyed. Adding it again changes nothing.
    template <class Animation>
    void add(Animation& animation) {
        add(animation, animation.lifetime());
    }
    void remove(const Animatable& animation);
    bool contains(const Animatable& animation) const;
    void purge();
    void advanceTime(double seconds);

private:
    struct Entry {
        Animatable* animation;
        Lifetime life;
    };

    void add(Animatable& animation, Lifetime life);

    std::vector<Entry> entries_;
};

} // namespace qv

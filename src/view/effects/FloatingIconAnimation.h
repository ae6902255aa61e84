#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

namespace qv {

class Context;
class Node;
struct CollectableEntry;

/// Flies the picture of a grabbed item from its place in the world to its counter in the header.
class FloatingIconAnimation final {
public:
    explicit FloatingIconAnimation(Context& c) : c_(c) {}

    /// The icon, whose pivot must be its centre, is moved onto the run's overlay and left there.
    /// Returns false, doing nothing, for an item that does harm or has no counter.
    bool play(Node& icon, const CollectableEntry& entity, Callback onComplete);
    /// Ends a flight under way, without its callback.
    void cancel() { flight_.cancelCallbacks(); }

private:
    static constexpr double ICON_SHRINK = 0.8;
    static constexpr double SECONDS_PER_UNIT = 0.17 / 500;

    Context& c_;
    Owner flight_;
};

} // namespace qv

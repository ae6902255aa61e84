#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"
#include "platform/core/Units.h"
#include "platform/tween/Tween.h"

namespace qv {

class Context;
class Node;
struct CollectableEntry;

/// Flies the picture of a grabbed item from its place in the world to its counter in the header.
class FloatingIconAnimation final : private Owner {
public:
    explicit FloatingIconAnimation(Context& c);

    /// The icon, whose pivot must be its centre, is moved onto the run's overlay and left there; it
    /// must outlast the flight.
    /// Returns false, doing nothing, for an item that does harm or has no counter.
    bool play(Node& icon, const CollectableEntry& entity, Callback onComplete);
    /// Ends a flight under way, without its callback.
    void cancel() { flight_.kill(); }
    /// Puts the icon at its counter at once, with the callback, if a flight is under way.
    void land();

private:
    static constexpr double ICON_SHRINK = 0.8;
    static constexpr double SECONDS_PER_UNIT = 0.17 / 500;

    void moveIcon(double share);

    Context& c_;
    // One tween serves every flight, since items are grabbed inside the simulation step.
    Tween flight_;
    Node* icon_ = nullptr;
    Point from_;
    Point to_;
};

} // namespace qv

#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

namespace qv {

class Node;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, from going down to lifting.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage coordinates.
    Point position;
    Point previousPosition;
    /// The node that the finger went down on, then each of its ancestors at that moment.
    std::vector<std::weak_ptr<Node>> path;

    /// Whether it began on the node or on something inside it.
    bool isOn(const Node& node) const;
};

/// Every finger on the screen, oldest first: one has just changed and the others are stationary.
struct TouchEvent {
    std::vector<Touch> touches;

    /// The first touch that began on the node or inside it; null when there is none.
    const Touch* getTouch(const Node& node) const;
    const Touch* getTouch(const Node& node, TouchPhase phase) const;
};

} // namespace qv

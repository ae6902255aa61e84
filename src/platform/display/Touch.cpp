/*
 * Finds touches by the path recorded when the finger went down, so one that slides off a node
 * still counts as on it.
 */
#include "platform/display/Touch.h"

#include <algorithm>

namespace qv {

bool Touch::isOn(const Node& node) const {
    // A node destroyed since then locks to null, which matches no node's address.
    return std::ranges::any_of(path, [&](const auto& step) { return step.lock().get() == &node; });
}

const Touch* TouchEvent::getTouch(const Node& node) const {
    const auto found = std::ranges::find_if(touches, [&](const Touch& t) { return t.isOn(node); });
    return found == touches.end() ? nullptr : &*found;
}

const Touch* TouchEvent::getTouch(const Node& node, TouchPhase phase) const {
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& t) { return t.phase == phase && t.isOn(node); });
    return found == touches.end() ? nullptr : &*found;
}

} // namespace qv

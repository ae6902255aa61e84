/*
 * Keeps an ordered list of shared children, and each child's parent pointer and place on the stage
 * in step with it. Later children are drawn over earlier ones, so drawing walks the list forwards
 * and hit testing backwards. The optional clip rectangle, in the container's own space, limits
 * bounds, hits and drawing alike.
 */
#include "platform/display/Container.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

// Children are shared and may outlive the container, so their plain pointers back to it must be
// cleared.
Container::~Container() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Container::addChild(std::shared_ptr<Node> child) {
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(std::shared_ptr<Node> child, std::size_t index) {
    // A node counts as containing itself, so this also refuses to put a container into itself.
    // Nothing has been changed yet when it throws.
    if (!child || (child->asContainer() != nullptr && child->asContainer()->contains(*this))) {
        throw std::invalid_argument("A child must be a node, and not an ancestor of its parent");
    }
    const bool reordering = child->parent_ == this;
    if (reordering) {
        std::erase(children_, child);
    } else {
        // A listener of its removal may have given it yet another parent.
        while (child->parent_ != nullptr) {
            child->removeFromParent();
        }
    }
    // Worked out after the child has left its old place, so an index counts the others only:
    // moving A in A B C to 1 gives B A C. An index past the end means the end.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, child);
    if (reordering) {
        return;
    }
    child->parent_ = this;
    if (child->wantsFrames_) {
        markWantsFrames();
    }
    // Left until last, so that whatever runs on entering the stage finds the child listed and its
    // parent set.
    if (stage() != nullptr) {
        child->enterStage();
    }
}

void Container::removeChild(Node& child) {
    const auto index = childIndex(child);
    if (!index) {
        return;
    }
    // The list may hold the last reference, and the child is still used after it is erased. It is
    // fully unlinked before it leaves the stage, so code that runs then can already give it a new
    // parent.
    const std::shared_ptr<Node> held = children_[*index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
    child.parent_ = nullptr;
    child.leaveStage();
}

void Container::removeChildren() {
    // The list is looked at afresh each time, since a removal may run code that changes it.
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

std::optional<std::size_t> Container::childIndex(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    if (found == children_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - children_.begin());
}

bool Container::contains(const Node& node) const {
    const Node* step = &node;
    while (step != nullptr && step != this) {
        step = step->parent();
    }
    return step == this;
}

Rect Container::boundsUnder(const Matrix& toSpace) const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        // The child's own matrix acts first, then the way from here to the target space.
        const Rect one = child->boundsUnder(toSpace * child->matrix());
        all = all ? all->united(one) : one;
    }
    const Rect content = all.value_or(toSpace.apply(Rect{}));
    if (!clipRect_) {
        return content;
    }
    // A negative width or height counts as 0.
    const Rect clip{clipRect_->x, clipRect_->y, std::max(0.0, clipRect_->width),
                    std::max(0.0, clipRect_->height)};
    return content.intersection(toSpace.apply(clip));
}

Node* Container::hitTest(Point local) {
    if (clipRect_ && !clipRect_->contains(local)) {
        return nullptr;
    }
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (!(*child)->visible() || !(*child)->touchable()) {
            continue;
        }
        // A child whose matrix cannot be inverted, such as one scaled to 0, cannot be hit.
        const auto toChild = (*child)->matrix().inverse();
        if (Node* hit = toChild ? (*child)->hitTest(toChild->apply(local)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Container::draw(Painter& painter) const {
    if (clipRect_ && !painter.clipTo(*clipRect_)) {
        return;
    }
    for (const auto& child : children_) {
        if (child->visible()) {
            painter.drawNode(*child);
        }
    }
}

} // namespace qv

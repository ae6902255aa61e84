/*
 * Keeps a node's placing, turns it into matrices between the spaces of the tree, and carries stage
 * and frame news through that tree. Most setters just store a value, but rotation and skew also
 * refresh the cached axes from which `matrix` is built. Sizes, bounds and point conversions rest
 * on those matrices. Stage entry and exit run down through the children, while the wish for frames
 * is marked upwards.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Tests the node and then its ancestors, stopping at the first failure. A tree without a stage on
// top gives false even when every test passes.
template <class Test>
bool holdsUpToStage(const Node& start, Test test) {
    for (const Node* node = &start; node != nullptr; node = node->parent()) {
        if (!test(*node)) {
            return false;
        }
    }
    return start.stage() != nullptr;
}

} // namespace

Node::Node() = default;
Node::~Node() = default;

void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setScaleX(double scale) {
    scaleX_ = scale;
}

void Node::setScaleY(double scale) {
    scaleY_ = scale;
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(double radians) {
    if (std::exchange(rotation_, radians) != radians) {
        updateAxes();
    }
}

void Node::setSkewX(double radians) {
    skewX_ = radians;
    updateAxes();
}

void Node::setSkewY(double radians) {
    skewY_ = radians;
    updateAxes();
}

void Node::updateAxes() {
    axisX_ = {std::cos(rotation_ + skewY_), std::sin(rotation_ + skewY_)};
    axisY_ = {-std::sin(rotation_ + skewX_), std::cos(rotation_ + skewX_)};
}

void Node::centrePivot() {
    pivot_ = localBounds().centre();
}

double Node::width() const {
    return bounds().width;
}

double Node::height() const {
    return bounds().height;
}

void Node::setWidth(double width) {
    // Measuring at scale 1 is what lets a node come back from a size of 0.
    scaleX_ = 1;
    // Unrotated content 50 wide that is set to 100 gets a scale of 2. With no width to measure,
    // the scale stays 1.
    if (const double natural = bounds().width; natural != 0) {
        scaleX_ = width / natural;
    }
}

void Node::setHeight(double height) {
    scaleY_ = 1;
    if (const double natural = bounds().height; natural != 0) {
        scaleY_ = height / natural;
    }
}

void Node::setAlpha(double alpha) {
    // The comparison is false for NaN, which therefore becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

bool Node::isVisibleOnStage() const {
    return holdsUpToStage(*this, [](const Node& node) { return node.visible(); });
}

bool Node::isTouchableOnStage() const {
    return holdsUpToStage(*this, [](const Node& node) { return node.touchable(); });
}

Stage* Node::stage() const {
    Container* top = parent_;
    if (top == nullptr) {
        return dynamic_cast<Stage*>(const_cast<Node*>(this));
    }
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return dynamic_cast<Stage*>(top);
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

Matrix Node::matrix() const {
    Matrix m{axisX_.x * scaleX_, axisX_.y * scaleX_, axisY_.x * scaleY_, axisY_.y * scaleY_};
    // The offset makes the pivot land on the position. With scale 2, no rotation, pivot (10, 10)
    // and position (100, 50) it is (80, 30), and 10 * 2 + 80 gives 100 again.
    m.tx = position_.x - m.a * pivot_.x - m.c * pivot_.y;
    m.ty = position_.y - m.b * pivot_.x - m.d * pivot_.y;
    return m;
}

// Goes up from this node and, at each step, searches the line above `space` for the same node.
// Where the two lines meet, the way up is joined to the inverse of the other way. If that has no
// inverse, the identity stands in for it.
Matrix Node::matrixTo(const Node* space) const {
    // Climbing only as far as needed keeps an ancestor's zero scale out of the result.
    Matrix up;
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        Matrix fromSpace;
        for (const Node* other = space; other != nullptr; other = other->parent_) {
            if (other == node) {
                return fromSpace.inverse().value_or(Matrix{}) * up;
            }
            fromSpace = other->matrix() * fromSpace;
        }
        up = node->matrix() * up;
    }
    // With null the inner loop never ran, so `up` already reaches past the top. Nodes without a
    // common ancestor are joined through the tops of their trees.
    return space == nullptr ? up : space->matrixTo(nullptr).inverse().value_or(Matrix{}) * up;
}

Point Node::globalToLocal(Point global) const {
    return matrixTo(nullptr).inverse().value_or(Matrix{}).apply(global);
}

Node* Node::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void Node::listenerAdded(EventKey event) {
    if (event == ENTER_FRAME.key()) {
        markWantsFrames();
    }
}

// The ancestors need the mark too, because the frame broadcast enters a child's subtree only where
// this flag is set.
void Node::markWantsFrames() {
    for (Node* node = this; node != nullptr; node = node->parent_) {
        node->wantsFrames_ = true;
    }
}

void Node::enterStage() {
    // The flag changes before the event goes out, so a nested call from a listener returns here
    // instead of sending it again.
    if (std::exchange(staged_, true)) {
        return;
    }
    dispatch(ADDED_TO_STAGE);
    if (Container* container = asContainer()) {
        // Walk a copy: listeners add and remove children as they go.
        for (const auto& child : std::vector(container->children())) {
            // A listener may have taken this node off the stage or moved the child elsewhere; this
            // walk must then leave the child alone.
            if (staged_ && child->parent_ == container) {
                child->enterStage();
            }
        }
    }
}

void Node::leaveStage() {
    if (!std::exchange(staged_, false)) {
        return;
    }
    dispatch(REMOVED_FROM_STAGE);
    if (Container* container = asContainer()) {
        for (const auto& child : std::vector(container->children())) {
            if (!staged_ && child->parent_ == container) {
                child->leaveStage();
            }
        }
    }
}

} // namespace qv

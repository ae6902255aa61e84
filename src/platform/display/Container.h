#pragma once

#include "platform/display/Node.h"

#include <optional>
#include <vector>

namespace qv {

/// A node that holds other nodes; later children are drawn over earlier ones.
class Container : public Node {
public:
    ~Container() override;

    /// Makes a node and puts it on top.
    template <class Child, class... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Puts a node on top, taking it from its present parent; an own child is just raised.
    void addChild(std::shared_ptr<Node> child);
    /// An index beyond the end means on top.
    void addChildAt(std::shared_ptr<Node> child, std::size_t index);
    /// Does nothing for a node that is no child.
    void removeChild(Node& child);
    void removeChildren();

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    std::optional<std::size_t> childIndex(const Node& child) const;
    /// Whether the node is this one or lies anywhere below it.
    bool contains(const Node& node) const;

    /// In the container's own space. It limits drawing, touches and bounds; one whose width or
    /// height is zero or negative lets nothing through.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<Rect>& rect) { clipRect_ = rect; }

    Rect boundsUnder(const Matrix& toSpace) const override;
    Node* hitTest(Point local) override;
    void draw(Painter& painter) const override;
    Container* asContainer() final { return this; }

private:
    std::vector<std::shared_ptr<Node>> children_;
    std::optional<Rect> clipRect_;
};

} // namespace qv

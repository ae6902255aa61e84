#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Units.h"
#include "platform/display/Touch.h"

#include <memory>
#include <string>

namespace qv {

class ColorMatrixFilter;
class Container;
class Painter;
class Stage;
enum class BlendMode;

/// Anything in the display tree. Nodes are held by `shared_ptr`.
///
/// A node's own space is moved so that its pivot is the origin, then scaled, skewed, rotated and
/// put at its position in its parent. Angles are radians, clockwise.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    /// Sent inside the call that attaches a subtree, to parents before their children.
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Sent to every node on the stage, visible or not, with the seconds since the last frame.
    static constexpr Event<double> ENTER_FRAME{"enterFrame"};
    /// Sent to the node a touch began on and then to each of its ancestors.
    static constexpr Event<TouchEvent> TOUCH{"touch"};

    Node();
    ~Node() override;

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setX(double x) { position_.x = x; }
    virtual void setY(double y) { position_.y = y; }
    Point position() const { return position_; }
    void setPosition(double x, double y);

    virtual double scaleX() const { return scaleX_; }
    virtual double scaleY() const { return scaleY_; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale);

    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double radians);
    void setSkewY(double radians);

    /// In the node's own space: texture pixels for an image.
    double pivotX() const { return pivot_.x; }
    double pivotY() const { return pivot_.y; }
    void setPivotX(double x) { pivot_.x = x; }
    void setPivotY(double y) { pivot_.y = y; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    /// Puts the pivot at the middle of the node's own bounds.
    void centrePivot();

    /// The size of the bounds in the parent's space, invisible children included.
    virtual double width() const;
    virtual double height() const;
    /// These change the scale; a negative size mirrors the node.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return alpha_; }
    /// Held within 0 and 1. Children multiply it with their own.
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Whether this node and all its ancestors are visible, or touchable, and on the stage.
    bool isVisibleOnStage() const;
    bool isTouchableOnStage() const;

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    const std::shared_ptr<const ColorMatrixFilter>& filter() const { return filter_; }
    /// Null removes the filter. Later changes to it show at once.
    void setFilter(std::shared_ptr<const ColorMatrixFilter> filter) { filter_ = std::move(filter); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    /// Null while the node is not attached to one.
    Stage* stage() const;
    /// This destroys a node that only its parent holds.
    void removeFromParent();

    /// From the node's own space to its parent's.
    Matrix matrix() const;
    /// From the node's own space to that of any other node; null means the top of the tree.
    Matrix matrixTo(const Node* space) const;
    Rect boundsIn(const Node* space) const { return boundsUnder(matrixTo(space)); }
    /// In the parent's space.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect localBounds() const { return boundsUnder({}); }
    Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const;

    /// The upright bounds of the content after `toSpace` is applied to the node's own space.
    virtual Rect boundsUnder(const Matrix& toSpace) const = 0;
    /// The topmost node that a finger at this point of the node's own space would touch.
    virtual Node* hitTest(Point local);
    /// Hands the content, in the node's own space, to the painter.
    virtual void draw(Painter& painter) const = 0;
    /// Null for a node that holds no others.
    virtual Container* asContainer() { return nullptr; }

protected:
    void listenerAdded(EventKey event) override;

private:
    friend class Container;
    friend class Stage;

    void enterStage();
    void leaveStage();
    void markWantsFrames();
    void updateAxes();

    Container* parent_ = nullptr;
    Point position_;
    Point pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double skewX_ = 0;
    double skewY_ = 0;
    // The unit axes after skew and rotation, kept so that drawing needs no trigonometry.
    Point axisX_{1, 0};
    Point axisY_{0, 1};
    double alpha_ = 1;
    BlendMode blendMode_{};
    bool visible_ = true;
    bool touchable_ = true;
    bool staged_ = false;
    // True if this node or one below may listen for frames; the broadcast skips the rest.
    bool wantsFrames_ = false;
    std::shared_ptr<const ColorMatrixFilter> filter_;
    std::string name_;
};

} // namespace qv

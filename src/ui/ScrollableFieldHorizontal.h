#pragma once

#include "platform/display/Node.h"

namespace qv {

class Clock;

/// Lets the player drag a wide node sideways through a narrower space. Released, the node glides
/// on; pulled past an end, it resists and springs back. Only the node's x changes.
class ScrollableFieldHorizontal final : public Owner {
public:
    /// The node must outlive the scroller.
    ScrollableFieldHorizontal(const Clock& clock, Node& obj, double contentWidth,
                              double spaceWidth);

    /// Sets the limits and listens to touches. Content that fits its space cannot be scrolled.
    void start(bool remeasure = false);
    /// The node stays where it is.
    void stop();

    /// Whether the latest touch was short or still enough to be a tap on the content.
    bool wasTap() const;
    /// Whether it has pulled the content along, however briefly.
    bool wasDragged() const;

    // Read by `start`; all are in the space of the node's parent.
    double objWidth;
    /// The left edge of the visible space.
    int spaceOffset = 0;
    /// Room to scroll past the content's two ends.
    int objectOffsetLeft = 0;
    int objectOffsetRight = 0;

    /// The depth of the elastic zone beyond each limit.
    int breakSpace = 700;
    /// Hears every change of the node's x.
    std::function<void(double)> scrollUpdateCallback;

    /// The signed travel of the latest touch, and when it began.
    int scrolledDistanceLastTime = 0;
    Millis scrollingStartAt = 0;

private:
    static constexpr int TAP_DISTANCE = 30;
    static constexpr Millis TAP_TIME = 100;
    /// Resistance sets in as if the node were this share of the elastic zone deep already.
    static constexpr double HEAD_START = 0.7;
    static constexpr double SPEED_PER_DRAG = 0.1;
    static constexpr double GLIDE_PER_SPEED = 5;
    static constexpr double FRICTION = 0.95;
    static constexpr double FRICTION_BEYOND_LIMIT = 0.7;
    static constexpr double SPRING_SHARE = 0.2;
    static constexpr double SPRING_REST = 3;

    void onTouch(const TouchEvent& event);
    void drag(double distance);
    void startMotion();
    void stopMotion();
    void glide();
    void springBack();
    void moveBy(double distance);
    double resisted(double outward, double depth) const;
    void shift(double distance);
    /// Negative beyond the right limit, and 0 between the two.
    double overshoot() const;

    const Clock& clock_;
    Node& obj_;
    int spaceWidth_;
    // The node's x with its left end, and with its right end, in view.
    int leftLimit_ = 0;
    int rightLimit_ = 0;
    double vx_ = 0;
    bool listening_ = false;
};

} // namespace qv

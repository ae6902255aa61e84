#pragma once

#include "platform/display/Container.h"

namespace qv {

class AnimatedArrow;
class Context;

/// The arrow and the cloud that teach the choice of a jab. They start hidden and take no touches.
class JabHint final : public Container {
public:
    JabHint(Context& c, Point cloudCentre);

    /// The arrow points up and to the right, and the cloud asks for the tornado.
    void pointAtTornado(Point tip);
    /// The arrow alone, pointing down and to the left.
    void pointAtStart(Point tip);
    void hide();

private:
    static constexpr Point CLOUD_MARGIN{260, 170};
    /// Small enough for the cloud to fit between the next slot's price and the board's edge.
    static constexpr double REQUEST_SIZE = 0.8;
    static constexpr double TORNADO_TURN = PI / 2;
    static constexpr double START_TURN = -PI / 2;

    void pointAt(Point tip, double turn);

    std::shared_ptr<Container> request_;
    std::shared_ptr<AnimatedArrow> arrow_;
};

} // namespace qv

#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// A hand that shows how to tap. Its origin is its bottom centre, and it is hidden while still.
class TappingFinger final : public Container {
public:
    static constexpr Millis QUICK_PRESS = 200;
    static constexpr Millis LONG_PRESS = 1000;

    explicit TappingFinger(Context& c);

    void start(Millis pressTime);
    void stop();
    double fingerHeight() const { return lifted_->height(); }

private:
    static constexpr Millis LIFT_TIME = 200;
    static constexpr double FINGER_SCALE = 1.25;
    static constexpr double MARK_SCALE = 2;
    /// From the middle of the hand to the tip of the pressing finger.
    static constexpr Point TIP{-72, -72};

    std::shared_ptr<Node> addFinger(const char* textureName);
    void press(bool down);
    void onFrame();

    Context& c;
    std::shared_ptr<Node> mark_;
    std::shared_ptr<Node> pressing_;
    std::shared_ptr<Node> lifted_;
    Millis pressTime_ = QUICK_PRESS;
    Millis fingerChangeStart_ = 0;
};

} // namespace qv

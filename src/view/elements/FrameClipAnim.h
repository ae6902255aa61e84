#pragma once

#include "platform/display/Container.h"
#include "view/Clippable.h"

#include <string_view>

namespace qv {

class Context;
class FrameClip;

/// An animation of animations.json, played in the run's animation time. It stands still until
/// `play`; one that the content lacks shows nothing.
class FrameClipAnim final : public Container, public Clippable {
public:
    FrameClipAnim(Context& c, std::string_view animationId);

    /// Starts from the first frame.
    void play();
    /// Stands on the first frame.
    void stop();
    void setLoopable(bool loop);
    /// Turns the clip about its pivot inside this holder.
    void setClipRotation(double radians);

    /// What its user hides stays hidden, in sight or not.
    void setVisible(bool visible) override;
    void updateClipping(const Rect& area) override;

private:
    /// The width of the range of factors, around 1, on a random frame rate.
    static constexpr double RANDOM_FPS_RANGE = 0.3;

    Context& c_;
    std::shared_ptr<FrameClip> clip_;
    double w_ = 0;
    double h_ = 0;
    bool shown_ = true;
};

} // namespace qv

#pragma once

#include "view/layers/BasicLayer.h"

namespace qv {

class Image;

/// The sky: it stands still, covers the screen at every zoom and catches the touches on the world.
class SkyLayer final : public BasicLayer {
public:
    SkyLayer(Context& c, EngineContext& ec, Callback readyCallback);

    void init() override { adjustScale(1); }
    void scrollTo(double /*dx*/, double /*dy*/) override {}
    void adjustScale(double zoom) override;
    /// Leaves out what the mountains hide anyway, below this y of the screen. Touches still land.
    void setHorizon(double y) { horizon_ = y; }
    void draw(Painter& painter) const override;

private:
    void doLoadBasicStage() override { setTouchable(true); }

    std::shared_ptr<Image> picture_;
    double horizon_;
};

} // namespace qv

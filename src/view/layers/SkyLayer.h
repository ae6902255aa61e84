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

private:
    void doLoadBasicStage() override { setTouchable(true); }

    std::shared_ptr<Image> picture_;
};

} // namespace qv

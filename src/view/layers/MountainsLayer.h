#pragma once

#include "view/layers/BasicLayer.h"

namespace qv {

class TiledImage;

/// The endless mountains behind the ground. They keep their size on the screen and follow the
/// camera slowly.
class MountainsLayer final : public BasicLayer {
public:
    MountainsLayer(Context& c, EngineContext& ec, Callback readyCallback);

    void init() override;
    void scrollTo(double dx, double dy) override;
    void adjustScale(double zoom) override { setScale(1 / zoom); }

private:
    static constexpr double SCROLL_RATIO = 12;
    static constexpr double VERTICAL_SCROLL_FACTOR = 0.2;
    /// The share of the picture's height, at its top, that is empty and not drawn.
    static constexpr double TRANSPARENT_SHARE = 250.0 / 1024;

    void doLoadBasicStage() override;

    std::shared_ptr<TiledImage> tiles_;
};

} // namespace qv

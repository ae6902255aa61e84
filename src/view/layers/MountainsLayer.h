#pragma once

#include "view/layers/BasicLayer.h"

namespace qv {

class TiledImage;
struct Bitmap;

/// The endless mountains behind the ground. They keep their size on the screen and follow the
/// camera slowly.
class MountainsLayer final : public BasicLayer {
public:
    MountainsLayer(Context& c, EngineContext& ec, Callback readyCallback);

    void init() override;
    void scrollTo(double dx, double dy) override;
    void adjustScale(double zoom) override { setScale(1 / zoom); }

    /// The y on the screen, in layout units, below which no sky shows through.
    double horizon() const;

private:
    static constexpr double SCROLL_RATIO = 12;
    static constexpr double VERTICAL_SCROLL_FACTOR = 0.2;
    /// The share of the picture's height, at its top, that is empty and not drawn.
    static constexpr double TRANSPARENT_SHARE = 250.0 / 1024;
    /// Rows that both bands draw, so that no seam shows between them.
    static constexpr int BAND_OVERLAP = 2;

    static int firstOpaqueRow(const Bitmap& picture);
    void doLoadBasicStage() override;
    void setTileOffset(double offset);

    /// Carries the fit to the screen and the vertical position.
    std::shared_ptr<Container> wrapper_;
    // The picture is cut in two bands, since the larger, lower one needs no blending.
    std::shared_ptr<TiledImage> skyline_;
    std::shared_ptr<TiledImage> fields_;
};

} // namespace qv

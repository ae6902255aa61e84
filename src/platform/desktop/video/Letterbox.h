/*
 * Fits a stage into a screen once, when constructed; the stored area and scale then map rectangles
 * to the screen and points back. The stage's sides must not be zero, since they divide.
 */
#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Where a stage lies on a screen: as large as fits without changing its shape, and centred.
class Letterbox final {
public:
    Letterbox(PixelSize stage, PixelSize screen) {
        // 800 by 600 on 1920 by 1080 gives min(2.4, 1.8) = 1.8, so an area of 1440 by 1080 at
        // (240, 0).
        const double fit = std::min(static_cast<double>(screen.width) / stage.width,
                                    static_cast<double>(screen.height) / stage.height);
        const double width = std::max(1.0, std::round(stage.width * fit));
        const double height = std::max(1.0, std::round(stage.height * fit));
        area_ = {std::floor((screen.width - width) / 2), std::floor((screen.height - height) / 2),
                 width, height};
        // Taken from the rounded sides rather than `fit`, so that the stage's edges meet the
        // area's; the axes may differ slightly.
        scale_ = {width / stage.width, height / stage.height};
    }

    /// In whole screen pixels.
    const Rect& area() const { return area_; }
    Rect toScreen(const Rect& onStage) const {
        return Matrix{scale_.x, 0, 0, scale_.y, area_.x, area_.y}.apply(onStage);
    }
    // Not clamped: a point left of the area comes out negative.
    Point toStage(Point onScreen) const {
        return {(onScreen.x - area_.x) / scale_.x, (onScreen.y - area_.y) / scale_.y};
    }

private:
    Rect area_;
    Point scale_;
};

} // namespace qv

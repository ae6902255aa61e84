#include "platform/display/TiledImage.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace qv {

TiledImage::TiledImage(Texture texture, double width, double height)
    : Quad(width, height), texture_(std::move(texture)) {}

void TiledImage::draw(Painter& painter) const {
    const double tile = texture_.width();
    if (!(tile > 0) || !std::isfinite(offset_)) {
        return;
    }
    // One quad a tile, so that a picture of any width repeats without the renderer's help.
    for (double left = offset_ - std::ceil(offset_ / tile) * tile; left < rect().width;
         left += tile) {
        const double from = std::max(left, 0.0);
        const double shown = std::min(left + tile, rect().width) - from;
        painter.drawImage({from, 0, shown, rect().height},
                          texture_.part({from - left, 0, shown, texture_.height()}), color());
    }
}

} // namespace qv

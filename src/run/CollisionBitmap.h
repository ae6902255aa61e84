#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Units.h"

namespace qv {

/// The collision picture of one kind of ground block, which must outlive this view of it.
class CollisionBitmap final {
public:
    explicit CollisionBitmap(const Bitmap& picture)
        : width(picture.width), height(picture.height), picture_(picture) {}

    Rgb getPixel(int x, int y, bool mirrored) const {
        const Pixel pixel = picture_.at(mirrored ? width - 1 - x : x, y);
        return static_cast<Rgb>(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }

    const int width;
    const int height;

private:
    const Bitmap& picture_;
};

} // namespace qv

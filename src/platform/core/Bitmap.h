#pragma once

#include <cstdint>
#include <vector>

namespace qv {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, alpha not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// Fully transparent outside the picture.
    Pixel at(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        return inside ? pixels[static_cast<std::size_t>(y) * width + x] : Pixel{};
    }
};

} // namespace qv

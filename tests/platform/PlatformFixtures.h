/*
 * Gives the platform tests readable failure messages, matchers for rectangles and file errors, and
 * short ways to make bitmaps and textures. The functions are inline because several test sources
 * include them.
 */
#pragma once

#include "platform/core/FileError.h"
#include "platform/display/Texture.h"
#include "support/RuntimeTest.h"

#include <ostream>

namespace qv {

// The test library finds this by the argument's type, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " by " << r.height;
}

inline void PrintTo(const Pixel& p, std::ostream* out) {
    *out << "rgba(" << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ")";
}

inline auto isRect(double x, double y, double width, double height) {
    // Rotation and scaling leave rounding errors, so edges are compared to within a millionth.
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-6); };
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

inline auto throwsNaming(const std::string& text) {
    return testing::ThrowsMessage<FileError>(testing::HasSubstr(text));
}

inline Bitmap filledBitmap(int width, int height, Pixel pixel = {255, 255, 255, 255}) {
    // Widening the width first keeps the product from overflowing an int.
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

inline Texture textureOf(Runtime& runtime, Bitmap bitmap, TextureOptions options = {}) {
    return Texture(runtime.host.renderer.createTexture(std::move(bitmap), options));
}

} // namespace qv

#pragma once

#include "platform/core/Units.h"

#include <memory>
#include <string>

namespace qv {

class BitmapFont;

/// What a text field is made from, and the palette of label colours.
struct Font {
    static constexpr Rgb COLOR_WHITE = 0xFFFFFF;
    static constexpr Rgb COLOR_LIGHT = 0xFBF4BA;
    static constexpr Rgb COLOR_LABEL_EVEN = COLOR_LIGHT;
    static constexpr Rgb COLOR_LIGHT_BRONZE = 0xC98953;
    static constexpr Rgb COLOR_GOLDEN_YELLOW = 0xFFDB33;
    static constexpr Rgb COLOR_GOLDEN_YELLOW_DARKEN = 0xFEBA12;
    static constexpr Rgb COLOR_LIGHT_BLUE = 0xCEE6E9;

    std::string fontName;
    std::shared_ptr<const BitmapFont> face;
    /// In layout units.
    unsigned fontSize = 0;
    Rgb fontColor = COLOR_WHITE;
};

} // namespace qv

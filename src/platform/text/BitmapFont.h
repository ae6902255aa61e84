#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace qv {

/// Glyphs cut from one texture, as a BMFont description in its XML form lays them out.
class BitmapFont final {
public:
    struct Glyph {
        Texture texture;
        /// From the pen, at the top of the line, to the texture's corner.
        Point offset;
        double advance = 0;
    };

    /// `scale` is the page's size against the picture that the description was made for. Throws a
    /// `FileError` naming `path`.
    BitmapFont(const Texture& page, std::string_view xml, double scale, const std::string& path);

    /// In the page's pixels, like every other measure here.
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    double size_ = 0;
    double lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

} // namespace qv

#include "platform/text/BitmapFont.h"

#include "platform/core/FileError.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>

namespace qv {
namespace {

// A page cut at a smaller scale is rounded to whole pixels, so the last glyphs may reach past it.
constexpr double ROUNDING = 1;

} // namespace

BitmapFont::BitmapFont(const Texture& page, std::string_view xml, double scale,
                       const std::string& path) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw FileError(path, result.description());
    }
    const auto measure = [scale](pugi::xml_node node, const char* name) {
        return node.attribute(name).as_double() * scale;
    };
    const pugi::xml_node font = document.child("font");
    // The format writes a negative size for "matched to the characters' height".
    size_ = std::abs(measure(font.child("info"), "size"));
    lineHeight_ = measure(font.child("common"), "lineHeight");
    if (!(size_ > 0 && lineHeight_ > 0)) {
        throw FileError(path, "the font has no size or no line height");
    }
    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const Rect region{measure(node, "x"), measure(node, "y"), measure(node, "width"),
                          measure(node, "height")};
        // Beyond its page, a glyph would show whatever lies beside the page in its atlas.
        if (!(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
              region.right() <= page.width() + ROUNDING &&
              region.bottom() <= page.height() + ROUNDING)) {
            throw FileError(path, fmt::format("the character {} lies outside the picture",
                                              node.attribute("id").as_uint()));
        }
        glyphs_[node.attribute("id").as_uint()] = {
            page.part(region),
            {measure(node, "xoffset"), measure(node, "yoffset")},
            measure(node, "xadvance")};
    }
    if (glyphs_.empty()) {
        throw FileError(path, "the font has no characters");
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
        kernings_[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
            measure(node, "amount");
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

} // namespace qv

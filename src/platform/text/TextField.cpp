/*
 * Turns text into placed glyphs within a box and paints them. Layout is lazy: a change that
 * affects it clears `laidOut_`, and the next `draw` or `textBounds` lays out again through
 * `glyphs()`. `layOut` has `placeLine` wrap and align one line at a time, then shifts the whole
 * block vertically. Placed glyphs point at textures inside the font, which `font_` keeps alive.
 */
#include "platform/text/TextField.h"

#include "platform/display/Painter.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace qv {
namespace {

// A box fitted to its own text must not wrap it over a rounding error.
constexpr double WRAP_TOLERANCE = 0.01;

/// The share of the spare room that goes before the text: 0, a half or all of it.
template <class Align>
double leadingShare(Align align) {
    // Counts on both enums listing start, centre and end in this order, as 0, 1 and 2.
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextField::TextField(double width, double height, std::string text,
                     std::shared_ptr<const BitmapFont> font, double fontSize, Rgb color)
    : box_{0, 0, width, height}, text_(std::move(text)), font_(std::move(font)),
      fontSize_(fontSize), color_(color) {}

void TextField::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        laidOut_ = false;
    }
}

void TextField::setFontSize(double size) {
    fontSize_ = size;
    laidOut_ = false;
}

void TextField::setHAlign(HAlign align) {
    hAlign_ = align;
    laidOut_ = false;
}

void TextField::setVAlign(VAlign align) {
    vAlign_ = align;
    laidOut_ = false;
}

void TextField::setWidth(double width) {
    box_.width = width;
    laidOut_ = false;
}

void TextField::setHeight(double height) {
    box_.height = height;
    laidOut_ = false;
}

Rect TextField::textBounds() const {
    // This call also brings `glyphs_` up to date, so the lines below may read it directly.
    if (glyphs().empty()) {
        return {};
    }
    Rect all = glyphs_.front().rect;
    for (const PlacedGlyph& glyph : glyphs_) {
        all = all.united(glyph.rect);
    }
    return all;
}

void TextField::draw(Painter& painter) const {
    for (const PlacedGlyph& glyph : glyphs()) {
        painter.drawImage(glyph.rect, *glyph.texture, color_);
    }
}

const std::vector<TextField::PlacedGlyph>& TextField::glyphs() const {
    if (!std::exchange(laidOut_, true)) {
        layOut();
    }
    return glyphs_;
}

void TextField::layOut() const {
    glyphs_.clear();
    if (!font_) {
        return;
    }
    const double lineHeight = font_->lineHeight() * fontSize_ / font_->size();
    const std::u32string characters = decodeUtf8(text_);
    double bottom = 0;
    // Ends because `placeLine` uses up at least one character each time: it wraps only after a
    // glyph has been placed.
    for (std::u32string_view rest = characters; !rest.empty(); bottom += lineHeight) {
        rest.remove_prefix(placeLine(rest, bottom));
    }
    // Three lines of 20 in a box 100 high leave 40, so centred text moves down by 20. Text taller
    // than the box gives a negative shift.
    const double shift = (box_.height - bottom) * leadingShare(vAlign_);
    for (PlacedGlyph& glyph : glyphs_) {
        glyph.rect.y += shift;
    }
}

/// Places and aligns as much of the text as makes one line; returns the characters it used up.
std::size_t TextField::placeLine(std::u32string_view text, double top) const {
    struct Break {
        std::size_t characters;
        std::size_t glyphs;
    };
    const double scale = fontSize_ / font_->size();
    const std::size_t first = glyphs_.size();
    std::optional<Break> lastBlank;
    Break end{text.size(), 0};
    double pen = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            end.characters = i + 1;
            break;
        }
        const BitmapFont::Glyph* glyph = font_->glyph(text[i]);
        // A character that the font lacks takes up no room.
        if (glyph == nullptr) {
            continue;
        }
        pen += i > 0 ? font_->kerning(text[i - 1], text[i]) * scale : 0;
        const Rect rect{pen + glyph->offset.x * scale, top + glyph->offset.y * scale,
                        glyph->texture.width() * scale, glyph->texture.height() * scale};
        pen += glyph->advance * scale;
        const bool lineBegun = glyphs_.size() > first;
        if (text[i] == ' ') {
            // Breaking here keeps the glyphs before the blank and resumes after it, so the blank
            // does not open the next line. Blanks before the first glyph offer no break, as that
            // would leave an empty line.
            lastBlank = lineBegun ? std::optional(Break{i + 1, glyphs_.size()}) : std::nullopt;
        } else if (lineBegun &&
                   rect.right() - glyphs_[first].rect.x > box_.width + WRAP_TOLERANCE) {
            // In "ab cd" with no room for the d, the blank recorded 3 characters and 2 glyphs: the
            // c is dropped again and the next line starts with "cd". Without a blank, the line
            // breaks right before the character that overflows.
            end = lastBlank.value_or(Break{i, glyphs_.size()});
            glyphs_.resize(end.glyphs);
            break;
        } else if (!rect.empty()) {
            glyphs_.push_back({rect, &glyph->texture});
        }
    }

    if (glyphs_.size() > first) {
        const double left = glyphs_[first].rect.x;
        const double spare = box_.width - (glyphs_.back().rect.right() - left);
        for (std::size_t i = first; i < glyphs_.size(); ++i) {
            // Aligns by the glyphs' edges, not the pen. A line from 3 to 63 in a box of 100 has 40
            // to spare; centred, it moves by 20 - 3 = 17 and spans 20 to 80.
            glyphs_[i].rect.x += spare * leadingShare(hAlign_) - left;
        }
    }
    return end.characters;
}

} // namespace qv

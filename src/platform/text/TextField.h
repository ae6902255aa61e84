#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

#include <vector>

namespace qv {

class BitmapFont;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in a box: wrapped at the box's width, and centred both ways unless told otherwise.
/// Lines that do not fit the height are still drawn. The node's bounds are the box.
class TextField : public Node {
public:
    TextField(double width, double height, std::string text, std::shared_ptr<const BitmapFont> font,
              double fontSize, Rgb color = 0xFFFFFF);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::shared_ptr<const BitmapFont>& font() const { return font_; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color; }
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Around the glyphs as they are drawn, in the field's own space.
    Rect textBounds() const;

    Rect boundsUnder(const Matrix& toSpace) const override { return toSpace.apply(box_); }
    void draw(Painter& painter) const override;

private:
    struct PlacedGlyph {
        Rect rect;
        const Texture* texture;
    };

    const std::vector<PlacedGlyph>& glyphs() const;
    void layOut() const;
    std::size_t placeLine(std::u32string_view text, double top) const;

    Rect box_;
    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    double fontSize_;
    Rgb color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    mutable std::vector<PlacedGlyph> glyphs_;
    mutable bool laidOut_ = false;
};

} // namespace qv

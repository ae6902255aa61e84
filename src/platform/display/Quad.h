#pragma once

#include "platform/display/Node.h"

namespace qv {

/// A rectangle of one colour.
class Quad : public Node {
public:
    Quad(double width, double height, Rgb color = 0xFFFFFF);

    /// For an image, the tint that multiplies its texture.
    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color; }

    Rect boundsUnder(const Matrix& toSpace) const override { return toSpace.apply(rect_); }
    void draw(Painter& painter) const override;

protected:
    const Rect& rect() const { return rect_; }
    void resizeRect(double width, double height) { rect_ = {0, 0, width, height}; }

private:
    Rect rect_;
    Rgb color_;
};

} // namespace qv

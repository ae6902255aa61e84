#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace qv {

/// A window of a given size onto a texture that repeats to the left and right for ever.
class TiledImage : public Quad {
public:
    /// The texture is stretched to the window's height.
    TiledImage(Texture texture, double width, double height);

    /// How far the tiles have moved to the right, in the image's own units.
    double tileOffsetX() const { return offset_; }
    void setTileOffsetX(double offset) { offset_ = offset; }

    void draw(Painter& painter) const override;

private:
    Texture texture_;
    double offset_ = 0;
};

} // namespace qv

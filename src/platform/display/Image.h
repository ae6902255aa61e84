#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace qv {

/// A texture on the screen, one unit to a texture pixel before scaling.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }
    /// The image keeps its size, stretching the new texture, until `readjustSize`.
    void setTexture(Texture texture) { texture_ = std::move(texture); }
    void readjustSize() { resizeRect(texture_.width(), texture_.height()); }

    void draw(Painter& painter) const override;

private:
    Texture texture_;
};

} // namespace qv

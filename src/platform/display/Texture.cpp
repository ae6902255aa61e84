/*
 * Addresses pieces of one shared picture as pixel regions, scaled to texture coordinates only when
 * asked for.
 */
#include "platform/display/Texture.h"

#include "platform/host/Renderer.h"

namespace qv {

Texture::Texture(std::shared_ptr<GpuTexture> page)
    : page_(std::move(page)), region_{0, 0, static_cast<double>(page_->width),
                                      static_cast<double>(page_->height)} {}

Texture Texture::part(const Rect& region) const {
    Texture piece = *this;
    // Offsets add up, so nested parts stay relative to the page: a part at x 5 of a part at x 100
    // starts at page x 105.
    piece.region_ = {region_.x + region.x, region_.y + region.y, region.width, region.height};
    return piece;
}

Rect Texture::uv() const {
    const double perX = 1.0 / page_->width;
    const double perY = 1.0 / page_->height;
    return {region_.x * perX, region_.y * perY, region_.width * perX, region_.height * perY};
}

} // namespace qv

#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace qv {

class GpuTexture;

/// A rectangle of a picture that the renderer holds. Cheap to copy; the default one is no texture.
class Texture final {
public:
    Texture() = default;
    /// The whole picture.
    explicit Texture(std::shared_ptr<GpuTexture> page);

    explicit operator bool() const { return page_ != nullptr; }
    double width() const { return region_.width; }
    double height() const { return region_.height; }
    /// A piece of this texture, given in its own pixels.
    Texture part(const Rect& region) const;

    const GpuTexture* page() const { return page_.get(); }
    /// The region in the page's texture coordinates.
    Rect uv() const;

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<GpuTexture> page_;
    Rect region_;
};

} // namespace qv

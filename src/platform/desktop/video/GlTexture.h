#pragma once

#include "platform/host/Renderer.h"

namespace qv {

/// A picture in GL's memory, with premultiplied alpha.
class GlTexture final : public GpuTexture {
public:
    /// Throws `std::runtime_error` for a picture that GL cannot hold.
    GlTexture(Bitmap bitmap, TextureOptions options);
    /// Room to draw into.
    GlTexture(int pixelsWide, int pixelsHigh);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned name() const { return name_; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const { return opaque_; }
    /// Exchanges a half-size copy for the full picture if a screen this high calls for it.
    void suitScreen(double screenHeight);

private:
    void load(Bitmap bitmap);
    void upload(int pixelsWide, int pixelsHigh, const Pixel* pixels, bool mipmaps);

    TextureOptions options_;
    unsigned name_ = 0;
    bool opaque_ = false;
};

} // namespace qv

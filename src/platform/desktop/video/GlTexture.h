#pragma once

#include "platform/host/Renderer.h"

#include <future>

namespace qv {

class GlUploader;

/// A picture in GL's memory, with premultiplied alpha.
class GlTexture final : public GpuTexture {
public:
    /// Throws `std::runtime_error` for a picture that GL cannot hold.
    GlTexture(Bitmap bitmap, TextureOptions options);
    /// Made ready by the uploader, while the caller goes on; the texture is waited for when it is
    /// first used. A picture that GL cannot hold throws there.
    GlTexture(Bitmap bitmap, TextureOptions options, GlUploader& uploader);
    /// Room to draw into.
    GlTexture(int pixelsWide, int pixelsHigh);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned name() const { return ready().name_; }
    /// Whether no pixel lets anything through.
    bool isOpaque() const { return ready().opaque_; }
    /// Known from the start, while the pixels may still be on their way.
    bool hasMipmaps() const { return mipmaps_; }
    /// Whether each side in GL's memory is a power of two, which a driver may sample otherwise.
    bool hasPowerOfTwoWidth() const { return powerOfTwoWidth_; }
    bool hasPowerOfTwoHeight() const { return powerOfTwoHeight_; }
    /// Whether the uploader still has the pixels.
    bool isUploading() const;
    /// Exchanges a half-size copy for the full picture if a screen this high calls for it.
    void suitScreen(double screenHeight);

private:
    const GlTexture& ready() const;
    /// Sets what kind of texture the pixels make, before they are filled in.
    void shape(int pixelsWide, int pixelsHigh, bool mipmaps);
    void load(Bitmap bitmap);
    void fill(Bitmap bitmap);
    void upload(int pixelsWide, int pixelsHigh, const Pixel* pixels, bool mipmaps);

    TextureOptions options_;
    mutable std::future<void> uploading_;
    unsigned name_ = 0;
    bool opaque_ = false;
    bool mipmaps_ = false;
    bool powerOfTwoWidth_ = false;
    bool powerOfTwoHeight_ = false;
};

} // namespace qv

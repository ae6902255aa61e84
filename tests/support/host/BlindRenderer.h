#pragma once

#include "platform/desktop/video/SdlPictures.h"
#include "platform/host/Renderer.h"

namespace qv {

/// A renderer that draws nothing, and so needs no GL.
class BlindRenderer final : public Renderer {
public:
    std::shared_ptr<GpuTexture> createTexture(Bitmap bitmap, TextureOptions options) override;

    void beginFrame(int, int, Rgb) override {}
    void draw(const DrawState&, std::span<const Vertex>) override {}
    void endFrame() override {}

    void beginPicture(int width, int height) override;
    Bitmap endPicture() override { return std::move(picture_); }

private:
    Bitmap picture_;
};

/// Goes with `BlindRenderer`: of a baked picture it reads the size and leaves the pixels out,
/// which is most of the time that the game takes to start. Collision masks are always decoded.
class BlindPictures final : public SdlPictures {
public:
    Bitmap decode(std::string_view bytes, const std::string& path) const override;
};

} // namespace qv

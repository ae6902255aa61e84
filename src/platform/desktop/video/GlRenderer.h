#pragma once

#include "platform/desktop/video/GlTexture.h"
#include "platform/desktop/video/Letterbox.h"
#include "platform/desktop/video/QuadShader.h"

namespace qv {

class GlWindow;

/// Draws in a window with OpenGL ES 2.0. Showing the frame is left to the window's owner.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(const GlWindow& window);
    ~GlRenderer() override;

    std::shared_ptr<GpuTexture> createTexture(Bitmap bitmap, TextureOptions options) override;

    void beginFrame(int stageWidth, int stageHeight, Rgb background) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;
    void endFrame() override {}

    void beginPicture(int width, int height) override;
    Bitmap endPicture() override;

    /// The frame just drawn, before it is shown.
    Bitmap readFrame() const;

private:
    void beginTarget(PixelSize stage, PixelSize target);
    void suitTexturesToScreen();
    void setClip(const std::optional<Rect>& clip) const;

    const GlWindow& window_;
    // Indexed by whether the draw is textured, then by whether it is filtered.
    QuadShader shaders_[2][2];
    unsigned indexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    std::optional<GlTexture> picture_;
    // The textures that began as half-size copies.
    std::vector<std::weak_ptr<GlTexture>> halved_;

    PixelSize target_;
    Letterbox letterbox_{{1, 1}, {1, 1}};
    Matrix toClipSpace_;
};

} // namespace qv

#pragma once

#include "platform/desktop/video/GlTexture.h"
#include "platform/desktop/video/GlUploader.h"
#include "platform/desktop/video/Letterbox.h"
#include "platform/desktop/video/QuadShader.h"
#include "platform/desktop/video/ShaderWarmer.h"

namespace qv {

class GlWindow;

/// Draws in a window with OpenGL ES 2.0. Showing the frame is left to the window's owner.
class GlRenderer final : public Renderer {
public:
    /// Pictures are uploaded on a thread of their own where the window allows it.
    explicit GlRenderer(GlWindow& window);
    ~GlRenderer() override;

    std::shared_ptr<GpuTexture> createTexture(Bitmap bitmap, TextureOptions options) override;

    void beginFrame(int stageWidth, int stageHeight, Rgb background) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;
    void endFrame() override {}

    void beginPicture(int width, int height) override;
    Bitmap endPicture() override;

    /// The frame just drawn, before it is shown.
    Bitmap readFrame() const;
    bool uploadsOnAThreadOfItsOwn() const { return uploader_ != nullptr; }

    /// Has the driver compile one of the ways of drawing that frames have put off, by a draw that
    /// the next frame clears away; for a moment when nothing waits. Returns whether there was one.
    bool prepareWhatWasPutOff();
    const ShaderWarmer& shaderWarmer() const { return warmer_; }

private:
    BlendMode blendFor(const DrawState& state, std::span<const Vertex> vertices);
    void drawQuads(const GlTexture* texture, const std::optional<ColorRows>& filter,
                   BlendMode blend, std::span<const Vertex> vertices);
    const QuadShader& shader(bool textured, bool filtered);
    void beginTarget(PixelSize stage, PixelSize target);
    void suitTexturesToScreen();
    void setClip(const std::optional<Rect>& clip) const;

    const GlWindow& window_;
    // Indexed by whether the draw is textured, then by whether it is filtered. Each is made when
    // it is first needed, so that the first frame waits for one only.
    std::optional<QuadShader> shaders_[2][2];
    unsigned indexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    std::optional<GlTexture> picture_;
    // Nothing where the textures are uploaded on the window's thread.
    std::unique_ptr<GlUploader> uploader_;
    // The textures that began as half-size copies.
    std::vector<std::weak_ptr<GlTexture>> halved_;

    // Of drawing in the window; a picture's target is another kind, which it does not follow.
    ShaderWarmer warmer_;

    PixelSize target_;
    Letterbox letterbox_{{1, 1}, {1, 1}};
    Matrix toClipSpace_;
};

} // namespace qv

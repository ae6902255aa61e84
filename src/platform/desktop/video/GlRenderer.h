#pragma once

#include "platform/desktop/video/GlTexture.h"
#include "platform/desktop/video/GlUploader.h"
#include "platform/desktop/video/Letterbox.h"
#include "platform/desktop/video/QuadShader.h"

#include <map>
#include <set>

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

    /// Has the driver make ready, by a draw that the next frame clears away, one of the ways of
    /// drawing that frames have put off; for a moment when nothing waits. Returns whether there
    /// was one.
    bool prepareWhatWasPutOff();

private:
    /// What a software driver compiles a shader for, the first time that it is asked to draw it.
    struct Mix {
        bool textured = false;
        bool filtered = false;
        BlendMode blend = BlendMode::Normal;
        bool mipmaps = false;
        bool powerOfTwoWidth = false;
        bool powerOfTwoHeight = false;

        Mix(const GlTexture* texture, const std::optional<ColorRows>& filter, BlendMode blend);
        auto operator<=>(const Mix&) const = default;
    };

    BlendMode blendFor(const DrawState& state, std::span<const Vertex> vertices);
    void drawQuads(const GlTexture* texture, const std::optional<ColorRows>& filter,
                   BlendMode blend, std::span<const Vertex> vertices);
    void prepare(Mix mix);
    const QuadShader& shader(bool textured, bool filtered);
    const GlTexture& sampleTexture(const Mix& mix);

    // A mix waits no longer for a quiet moment: more frames than start-up draws until its windows
    // are built, but few enough that opaque pictures soon go without blending.
    static constexpr std::size_t FRAMES_TO_WAIT_FOR_QUIET = 8;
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

    // Of drawing in the window; a picture's target is another kind, which this does not follow.
    std::set<Mix> drawnMixes_;
    // With the frame in which each was first put off.
    std::map<Mix, std::size_t> putOffMixes_;
    std::size_t frames_ = 0;
    // Small textures of each kind, to draw the mixes that were put off.
    std::map<std::array<bool, 3>, std::optional<GlTexture>> samples_;

    PixelSize target_;
    Letterbox letterbox_{{1, 1}, {1, 1}};
    Matrix toClipSpace_;
};

} // namespace qv

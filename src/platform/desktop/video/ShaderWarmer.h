#pragma once

#include "platform/desktop/video/GlTexture.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace qv {

/// Keeps a software driver's shader compiles off the frames that would wait for them. Such a
/// driver compiles a shader the first time that it is asked to draw each mix of blending, filter,
/// mip levels and whether each side of the texture is a power of two: 20 to 50 ms each, on the
/// drawing thread, which start-up would otherwise spend several times over. So an opaque draw
/// blends, as the rest of its kind does, until its unblended mix has been compiled by a draw that
/// leaves nothing on the screen, at a quiet moment or a few frames later; and a mix whose texture
/// is still uploading is compiled with a small texture of its own while the pixels go up. A driver
/// that compiles quickly is left alone: then every call here returns at once.
class ShaderWarmer final {
public:
    /// Draws quads as the renderer does, with no clip.
    using DrawQuads =
        std::function<void(const GlTexture* texture, const std::optional<ColorRows>& filter,
                           BlendMode blend, std::span<const Vertex> vertices)>;

    /// Whether the driver of the current context is one of the software ones that compile slowly.
    static bool isNeededByCurrentDriver();

    ShaderWarmer(bool needed, DrawQuads drawQuads);

    /// At the start of a frame in the window: compiles a mix that has waited too long for a quiet
    /// moment, before the clear hides it.
    void beginFrame();
    /// Before a draw in the window: a mix not drawn yet, whose texture is still on its way, is
    /// compiled while the pixels go up.
    void beforeDraw(const GlTexture* texture, const std::optional<ColorRows>& filter,
                    BlendMode blend);
    /// How a draw in the window that covers all beneath it should blend: not at all once that mix
    /// is ready, and as the blended draws of its kind until then.
    BlendMode blendOverOpaque(const GlTexture* texture, const std::optional<ColorRows>& filter);
    /// After a draw in the window.
    void drawn(const GlTexture* texture, const std::optional<ColorRows>& filter, BlendMode blend);
    /// For a moment when nothing waits: compiles one of the mixes put off. Returns whether there
    /// was one.
    bool prepareWhatWasPutOff();

    /// Mixes waiting to be compiled.
    std::size_t putOff() const { return putOffMixes_.size(); }
    /// Mixes compiled while their textures were uploading, since the start.
    int compiledWhileUploading() const { return compiledWhileUploading_; }

private:
    /// What the driver compiles a shader for.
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

    // A mix waits no longer for a quiet moment: more frames than start-up draws until its windows
    // are built, but few enough that opaque pictures soon go without blending.
    static constexpr std::size_t FRAMES_TO_WAIT_FOR_QUIET = 8;

    void prepare(Mix mix);
    const GlTexture& sampleTexture(const Mix& mix);

    bool needed_;
    DrawQuads drawQuads_;
    std::set<Mix> drawnMixes_;
    // With the frame in which each was first put off.
    std::map<Mix, std::size_t> putOffMixes_;
    std::size_t frames_ = 0;
    int compiledWhileUploading_ = 0;
    // Small textures of each kind, to draw the mixes with.
    std::map<std::array<bool, 3>, std::optional<GlTexture>> samples_;
};

} // namespace qv

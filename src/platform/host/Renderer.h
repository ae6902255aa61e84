#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/core/Units.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace qv {

enum class BlendMode {
    /// Whatever the parent uses; never reaches the renderer.
    Inherit,
    Normal,
    Add,
    /// Overwrites what lies beneath.
    None,
};

/// A picture of which a small screen needs only a half-size copy.
struct FullPicture {
    /// In pixels: the highest screen for which the copy will do.
    int screenHeight = 0;
    std::function<Bitmap()> read;
};

struct TextureOptions {
    bool mipmaps = false;
    /// The bitmap is the copy of this picture. The texture has the picture's size from the start,
    /// and the renderer reads the picture itself once the screen calls for it.
    std::optional<FullPicture> halfOf;

    /// How many times as wide and high as the bitmap the texture is.
    int enlargement() const { return halfOf ? 2 : 1; }
};

/// A picture held by the renderer, which must outlive it.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    int width = 0;
    int height = 0;
    /// Texture coordinates of an opaque white spot, through which plain quads join a batch.
    std::optional<Point> whiteSpot;
};

/// A corner of a quad: stage position, texture coordinates and a premultiplied tint.
struct Vertex {
    float x;
    float y;
    float u;
    float v;
    Pixel color;
};

/// Three rows (red, green, blue) of factors for red, green and blue and an offset, on a scale of 0
/// to 1. It acts on the tinted colour before premultiplication, and leaves alpha alone.
using ColorRows = std::array<std::array<float, 4>, 3>;

/// What the quads of one draw call share.
struct DrawState {
    /// None draws the tint alone.
    const GpuTexture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::optional<ColorRows> filter;
    /// In stage coordinates.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// Draws batches of quads with premultiplied alpha, on the screen or into a picture.
class Renderer {
public:
    /// The most that one `draw` is given, so that 16-bit indices suffice.
    static constexpr std::size_t MAX_QUADS = 4096;

    virtual ~Renderer() = default;

    virtual std::shared_ptr<GpuTexture> createTexture(Bitmap bitmap, TextureOptions options) = 0;

    /// Starts a frame that shows a stage of this size as large as the screen allows.
    virtual void beginFrame(int stageWidth, int stageHeight, Rgb background) = 0;
    /// Four vertices a quad: top left, top right, bottom left, bottom right.
    virtual void draw(const DrawState& state, std::span<const Vertex> vertices) = 0;
    virtual void endFrame() = 0;

    /// Between frames: sends the draws up to `endPicture` into a cleared picture of this size, one
    /// pixel to a stage unit.
    virtual void beginPicture(int width, int height) = 0;
    virtual Bitmap endPicture() = 0;
};

} // namespace qv

/*
 * Draws batches of quads with OpenGL ES 2, into the window or into an off-screen picture that is
 * read back as a bitmap. `beginFrame` and `beginPicture` both go through `beginTarget`, which sets
 * the letterbox and the transform that later draws and clips use, so one of them must come before
 * `draw`. `endPicture` binds the window again but leaves those values as the picture's, so the
 * next drawing to the window has to start with `beginFrame`. Draws to the window also pass through
 * `warmer_`; draws to a picture do not.
 */
#include "platform/desktop/video/GlRenderer.h"

#include "platform/desktop/video/GlWindow.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr std::size_t QUAD_VERTICES = 4;
// Two triangles that share the edge between corners 1 and 2.
constexpr std::array<GLushort, 6> QUAD_TRIANGLES{0, 1, 2, 2, 1, 3};

// Quad 2 gets 8, 9, 10, 10, 9, 11. The indices have 16 bits, so `MAX_QUADS` may not exceed 16384,
// or they would wrap round to earlier vertices.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < Renderer::MAX_QUADS; ++quad) {
        for (const GLushort corner : QUAD_TRIANGLES) {
            indices.push_back(static_cast<GLushort>(quad * QUAD_VERTICES + corner));
        }
    }
    return indices;
}

/// Calls `glViewport` or `glScissor`, whose rows count from the bottom, with the nearest pixels.
void setWindowRect(decltype(glScissor)& set, const Rect& rect, int targetHeight) {
    // Edges are rounded, not sizes, so that rectangles with a common edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, which is 11 wide. A bottom edge at 100 in a target 480 high
    // becomes row 380.
    const auto pixel = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    set(pixel(rect.left()), targetHeight - pixel(rect.bottom()),
        pixel(rect.right()) - pixel(rect.left()), pixel(rect.bottom()) - pixel(rect.top()));
}

// Quads without a texture need only opaque vertex colours.
bool coversWhatLiesBeneath(const GlTexture* texture, std::span<const Vertex> vertices) {
    return (texture == nullptr || texture->isOpaque()) &&
           std::ranges::all_of(vertices, [](const Vertex& each) { return each.color.a == 255; });
}

void setBlending(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Add) {
        // Adds the colours but keeps the alpha that the target already has.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source factor is one because colours arrive already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

Bitmap readPixels(PixelSize size) {
    const auto width = static_cast<std::ptrdiff_t>(size.width);
    Bitmap bitmap{size.width, size.height, std::vector<Pixel>(width * size.height)};
    Pixel* const pixels = bitmap.pixels.data();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL gives the bottom row first, so rows are swapped from the outside in. Of 5 rows, 0 and
    // 4 then 1 and 3 change places, and 2 stays.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels + top * width, pixels + (top + 1) * width, pixels + bottom * width);
    }
    return bitmap;
}

void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Alpha 0 would divide by zero and has no colour to bring back; alpha 255 changes nothing.
        if (const int alpha = pixel.a; alpha != 0 && alpha != 255) {
            // Half the alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. The limit of 255 catches a channel that is larger than its alpha.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel =
                    static_cast<std::uint8_t>(std::min(255, (*channel * 255 + alpha / 2) / alpha));
            }
        }
    }
}

} // namespace

GlRenderer::GlRenderer(GlWindow& window)
    : window_(window), uploader_(GlUploader::start(window)),
      warmer_(ShaderWarmer::isNeededByCurrentDriver(),
              [this](const GlTexture* texture, const std::optional<ColorRows>& filter,
                     BlendMode blend, std::span<const Vertex> vertices) {
                  // Calls `drawQuads` and not `draw`, which would lead back into `warmer_`.
                  setClip(std::nullopt);
                  drawQuads(texture, filter, blend, vertices);
              }) {
    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    // Stays bound from here on, as `drawQuads` gives only an offset into it. The vertex arrays
    // enabled below stay on in the same way.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
    for (const GLuint each : {QuadShader::POSITION, QuadShader::TEXTURE_POINT, QuadShader::TINT}) {
        glEnableVertexAttribArray(each);
    }
    glGenFramebuffers(1, &framebuffer_);
    glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

std::shared_ptr<GpuTexture> GlRenderer::createTexture(Bitmap bitmap, TextureOptions options) {
    auto texture = uploader_ ? std::make_shared<GlTexture>(std::move(bitmap), options, *uploader_)
                             : std::make_shared<GlTexture>(std::move(bitmap), options);
    if (options.halfOf) {
        // Held weakly, so this list does not keep a texture alive.
        halved_.push_back(texture);
    }
    return texture;
}

void GlRenderer::beginFrame(int stageWidth, int stageHeight, Rgb background) {
    // Takes the lowest byte: 0x336699 shifted by 16 leaves 0x33, which is 51 / 255 = 0.2.
    const auto share = [](Rgb channel) { return static_cast<float>(channel & 0xFF) / 255; };
    // Bound first, because `beginTarget` clears whichever framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    warmer_.beginFrame();
    glClearColor(share(background >> 16), share(background >> 8), share(background), 1);
    beginTarget({stageWidth, stageHeight}, window_.pixelSize());
    // Comes after `beginTarget`, whose letterbox gives the height.
    suitTexturesToScreen();
}

void GlRenderer::draw(const DrawState& state, std::span<const Vertex> vertices) {
    const auto* texture = static_cast<const GlTexture*>(state.texture);
    if (!picture_) {
        warmer_.beforeDraw(texture, state.filter, state.blend);
    }
    const BlendMode blend = blendFor(state, vertices);
    // Set after `beforeDraw`, because the callback that `warmer_` holds turns clipping off.
    setClip(state.clip);
    drawQuads(texture, state.filter, blend, vertices);
    if (!picture_) {
        warmer_.drawn(texture, state.filter, blend);
    }
}

BlendMode GlRenderer::blendFor(const DrawState& state, std::span<const Vertex> vertices) {
    const auto* texture = static_cast<const GlTexture*>(state.texture);
    // Adding is left out: even an opaque pixel then depends on what lies beneath.
    const bool plain = state.blend == BlendMode::Normal || state.blend == BlendMode::None;
    if (!plain || !coversWhatLiesBeneath(texture, vertices)) {
        return state.blend;
    }
    // Over opaque pixels, drawing without blending gives the same, and quicker.
    return picture_ ? BlendMode::None : warmer_.blendOverOpaque(texture, state.filter);
}

// Needs at least one vertex, four to each quad, and no more than `MAX_QUADS` quads, which is as
// far as the index buffer reaches.
void GlRenderer::drawQuads(const GlTexture* texture, const std::optional<ColorRows>& filter,
                           BlendMode blend, std::span<const Vertex> vertices) {
    shader(texture != nullptr, filter.has_value()).use(toClipSpace_, filter);
    if (texture != nullptr) {
        glBindTexture(GL_TEXTURE_2D, texture->name());
    }
    setBlending(blend);

    // The vertices change with every draw, so a buffer of ours would only add a copy.
    const Vertex& first = vertices.front();
    constexpr GLsizei STRIDE = sizeof(Vertex);
    // These point into the caller's memory, which is read during `glDrawElements`, so no buffer
    // may be bound to `GL_ARRAY_BUFFER` here.
    glVertexAttribPointer(QuadShader::POSITION, 2, GL_FLOAT, GL_FALSE, STRIDE, &first.x);
    glVertexAttribPointer(QuadShader::TEXTURE_POINT, 2, GL_FLOAT, GL_FALSE, STRIDE, &first.u);
    glVertexAttribPointer(QuadShader::TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, &first.color);
    // 8 vertices are 2 quads and so 12 indices.
    const std::size_t indices = vertices.size() / QUAD_VERTICES * QUAD_TRIANGLES.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
}

bool GlRenderer::prepareWhatWasPutOff() {
    // While a picture is being drawn its framebuffer is bound, and the warmer's quads would land
    // in it.
    return !picture_ && warmer_.prepareWhatWasPutOff();
}

// Each of the four combinations is built when first needed and then kept.
const QuadShader& GlRenderer::shader(bool textured, bool filtered) {
    std::optional<QuadShader>& shader = shaders_[textured][filtered];
    if (!shader) {
        shader.emplace(textured, filtered);
    }
    return *shader;
}

void GlRenderer::beginPicture(int width, int height) {
    picture_.emplace(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->name(),
                           0);
    glClearColor(0, 0, 0, 0);
    beginTarget({width, height}, {width, height});
}

Bitmap GlRenderer::endPicture() {
    // Must come before the reset below, as it reads from the bound framebuffer.
    Bitmap bitmap = readPixels(target_);
    unpremultiply(bitmap);
    // Deleted while its framebuffer is bound, the texture is detached and its memory freed.
    picture_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bitmap;
}

Bitmap GlRenderer::readFrame() const {
    Bitmap bitmap = readPixels(window_.pixelSize());
    for (Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

void GlRenderer::beginTarget(PixelSize stage, PixelSize target) {
    target_ = target;
    letterbox_ = Letterbox(stage, target);
    // Maps the stage, whose y runs down, to clip space, whose y runs up. On a stage of 800 by 600,
    // (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
    toClipSpace_ = {2.0 / stage.width, 0, 0, -2.0 / stage.height, -1, 1};
    setWindowRect(glViewport, letterbox_.area(), target.height);
    // Clipping limits `glClear` too, so a clip left by the last draw would keep part of the target
    // from being cleared. The viewport does not, so the bars beside the stage are cleared as well.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::suitTexturesToScreen() {
    // Done first, so that `lock` below finds a living texture, provided that no other thread lets
    // one go in between.
    std::erase_if(halved_, [](const auto& texture) { return texture.expired(); });
    for (const auto& texture : halved_) {
        texture.lock()->suitScreen(letterbox_.area().height);
    }
}

void GlRenderer::setClip(const std::optional<Rect>& clip) const {
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // The clip is given in stage units, so it goes through the letterbox first.
        setWindowRect(glScissor, letterbox_.toScreen(*clip), target_.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace qv

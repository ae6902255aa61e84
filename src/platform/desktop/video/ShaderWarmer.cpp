#include "platform/desktop/video/ShaderWarmer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qv {

bool ShaderWarmer::isNeededByCurrentDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string renderer = name != nullptr ? name : "";
    std::ranges::transform(renderer, renderer.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(
        std::array{"llvmpipe", "softpipe", "software"},
        [&renderer](const char* software) { return renderer.find(software) != std::string::npos; });
}

ShaderWarmer::ShaderWarmer(bool needed, DrawQuads drawQuads)
    : needed_(needed), drawQuads_(std::move(drawQuads)) {}

void ShaderWarmer::beginFrame() {
    if (!needed_) {
        return;
    }
    ++frames_;
    const auto overdue = std::ranges::find_if(putOffMixes_, [this](const auto& putOff) {
        return frames_ - putOff.second >= FRAMES_TO_WAIT_FOR_QUIET;
    });
    if (overdue != putOffMixes_.end()) {
        prepare(overdue->first);
    }
}

void ShaderWarmer::beforeDraw(const GlTexture* texture, const std::optional<ColorRows>& filter,
                              BlendMode blend) {
    if (!needed_ || texture == nullptr || blend == BlendMode::None || !texture->isUploading()) {
        return;
    }
    // The mix is known before the pixels are, so the driver compiles it while they go up.
    if (const Mix likely(texture, filter, blend); !drawnMixes_.contains(likely)) {
        prepare(likely);
        ++compiledWhileUploading_;
    }
}

BlendMode ShaderWarmer::blendOverOpaque(const GlTexture* texture,
                                        const std::optional<ColorRows>& filter) {
    // Over opaque pixels, blending gives what drawing without it does. Without is quicker, but
    // the first such draw of its kind would hold the frame up while the driver compiles it.
    if (!needed_) {
        return BlendMode::None;
    }
    const Mix unblended(texture, filter, BlendMode::None);
    if (drawnMixes_.contains(unblended)) {
        return BlendMode::None;
    }
    putOffMixes_.try_emplace(unblended, frames_);
    return BlendMode::Normal;
}

void ShaderWarmer::drawn(const GlTexture* texture, const std::optional<ColorRows>& filter,
                         BlendMode blend) {
    if (needed_) {
        const Mix mix(texture, filter, blend);
        drawnMixes_.insert(mix);
        putOffMixes_.erase(mix);
    }
}

bool ShaderWarmer::prepareWhatWasPutOff() {
    if (putOffMixes_.empty()) {
        return false;
    }
    prepare(putOffMixes_.begin()->first);
    return true;
}

void ShaderWarmer::prepare(Mix mix) {
    putOffMixes_.erase(mix);
    const GlTexture* texture = mix.textured ? &sampleTexture(mix) : nullptr;
    // Any rows do: the driver's shader is the same for all of them.
    const std::optional<ColorRows> filter =
        mix.filtered ? std::optional(ColorRows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}})
                     : std::nullopt;
    // One clear pixel in the corner: blended it leaves the frame as it was, and unblended it is
    // drawn only between frames, before a clear.
    constexpr Pixel CLEAR{0, 0, 0, 0};
    const std::array<Vertex, 4> corner{
        {{0, 0, 0, 0, CLEAR}, {1, 0, 1, 0, CLEAR}, {0, 1, 0, 1, CLEAR}, {1, 1, 1, 1, CLEAR}}};
    drawQuads_(texture, filter, mix.blend, corner);
    drawnMixes_.insert(mix);
}

ShaderWarmer::Mix::Mix(const GlTexture* texture, const std::optional<ColorRows>& filter,
                       BlendMode blend)
    : textured(texture != nullptr), filtered(filter.has_value()), blend(blend),
      mipmaps(texture != nullptr && texture->hasMipmaps()),
      powerOfTwoWidth(texture != nullptr && texture->hasPowerOfTwoWidth()),
      powerOfTwoHeight(texture != nullptr && texture->hasPowerOfTwoHeight()) {}

const GlTexture& ShaderWarmer::sampleTexture(const Mix& mix) {
    const auto [found, fresh] =
        samples_.try_emplace({mix.mipmaps, mix.powerOfTwoWidth, mix.powerOfTwoHeight});
    if (fresh) {
        const int width = mix.powerOfTwoWidth ? 2 : 3;
        const int height = mix.powerOfTwoHeight ? 2 : 3;
        constexpr Pixel WHITE{255, 255, 255, 255};
        found->second.emplace(
            Bitmap{width, height,
                   std::vector<Pixel>(static_cast<std::size_t>(width * height), WHITE)},
            TextureOptions{.mipmaps = mix.mipmaps});
    }
    return *found->second;
}

} // namespace qv

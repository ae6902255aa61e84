#include "platform/desktop/video/GlTexture.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace qv {
namespace {

/// Returns whether every pixel was opaque.
bool premultiply(std::vector<Pixel>& pixels) {
    bool opaque = true;
    for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        if (const unsigned alpha = pixel->a; alpha != 255) {
            opaque = false;
            pixel->r = static_cast<std::uint8_t>((pixel->r * alpha + 127) / 255);
            pixel->g = static_cast<std::uint8_t>((pixel->g * alpha + 127) / 255);
            pixel->b = static_cast<std::uint8_t>((pixel->b * alpha + 127) / 255);
        }
    }
    return opaque;
}

/// Plain OpenGL ES 2.0 has mip levels only for sides that are powers of two.
bool canHaveMipmaps(int width, int height) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_OES_texture_npot") != std::string_view::npos ||
           (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height));
}

} // namespace

GlTexture::GlTexture(Bitmap bitmap, TextureOptions options) : opaque_(premultiply(bitmap.pixels)) {
    upload(bitmap.width, bitmap.height, bitmap.pixels.data());
    // Freed before the mip levels take their memory.
    bitmap = {};
    if (options.mipmaps && canHaveMipmaps(width, height)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Blending two levels would double the cost of every pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}

GlTexture::GlTexture(int pixelsWide, int pixelsHigh) {
    upload(pixelsWide, pixelsHigh, nullptr);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name_);
}

void GlTexture::upload(int pixelsWide, int pixelsHigh, const Pixel* pixels) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide > longestSide || pixelsHigh > longestSide) {
        throw std::runtime_error(
            fmt::format("OpenGL cannot hold a picture of {} by {}", pixelsWide, pixelsHigh));
    }
    width = pixelsWide;
    height = pixelsHigh;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace qv

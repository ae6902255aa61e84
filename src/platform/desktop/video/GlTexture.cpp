#include "platform/desktop/video/GlTexture.h"

#include "platform/desktop/video/GlUploader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

/// Returns whether every pixel was opaque.
bool premultiply(std::vector<Pixel>& pixels) {
    unsigned alphas = 255;
    for (Pixel& pixel : pixels) {
        const unsigned alpha = pixel.a;
        alphas &= alpha;
        // (channel * alpha + 127) / 255 for every channel and alpha, without a branch or a
        // division, so that the compiler can do several pixels at once.
        const auto scaled = [alpha](unsigned channel) {
            const unsigned product = channel * alpha + 128;
            return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        };
        pixel.r = scaled(pixel.r);
        pixel.g = scaled(pixel.g);
        pixel.b = scaled(pixel.b);
    }
    return alphas == 255;
}

/// Makes the next smaller mip level out of the one in `pixels`, in the same memory: each pixel is
/// the mean of the two by two it stands for, and a last odd row or column is left out. No pixel
/// is read after it has been written over, since each lies before those it is made of.
void halve(std::vector<Pixel>& pixels, int& width, int& height) {
    const int wide = std::max(1, width / 2);
    const int high = std::max(1, height / 2);
    const auto at = [&](int x, int y) -> const Pixel& {
        return pixels[static_cast<std::size_t>(std::min(y, height - 1)) * width +
                      std::min(x, width - 1)];
    };
    const auto mean = [](unsigned a, unsigned b, unsigned c, unsigned d) {
        return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
    };
    Pixel* out = pixels.data();
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x, ++out) {
            const Pixel& p = at(2 * x, 2 * y);
            const Pixel& q = at(2 * x + 1, 2 * y);
            const Pixel& s = at(2 * x, 2 * y + 1);
            const Pixel& t = at(2 * x + 1, 2 * y + 1);
            *out = {mean(p.r, q.r, s.r, t.r), mean(p.g, q.g, s.g, t.g), mean(p.b, q.b, s.b, t.b),
                    mean(p.a, q.a, s.a, t.a)};
        }
    }
    width = wide;
    height = high;
}

/// Plain OpenGL ES 2.0 has mip levels only for sides that are powers of two.
bool canHaveMipmaps(int width, int height) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_OES_texture_npot") != std::string_view::npos ||
           (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height));
}

void checkSize(int pixelsWide, int pixelsHigh) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide > longestSide || pixelsHigh > longestSide) {
        throw std::runtime_error(
            fmt::format("OpenGL cannot hold a picture of {} by {}", pixelsWide, pixelsHigh));
    }
}

} // namespace

GlTexture::GlTexture(Bitmap bitmap, TextureOptions options) : options_(std::move(options)) {
    width = bitmap.width * options_.enlargement();
    height = bitmap.height * options_.enlargement();
    load(std::move(bitmap));
}

GlTexture::GlTexture(Bitmap bitmap, TextureOptions options, GlUploader& uploader)
    : options_(std::move(options)) {
    width = bitmap.width * options_.enlargement();
    height = bitmap.height * options_.enlargement();
    checkSize(bitmap.width, bitmap.height);
    shape(bitmap.width, bitmap.height, options_.mipmaps);
    uploading_ =
        uploader.submit([this, bitmap = std::make_shared<Bitmap>(std::move(bitmap))]() mutable {
            fill(std::move(*bitmap));
            // The pixels go as soon as GL has them.
            bitmap.reset();
        });
}

GlTexture::GlTexture(int pixelsWide, int pixelsHigh) {
    width = pixelsWide;
    height = pixelsHigh;
    shape(width, height, false);
    upload(width, height, nullptr, false);
}

GlTexture::~GlTexture() {
    if (uploading_.valid()) {
        uploading_.wait();
    }
    glDeleteTextures(1, &name_);
}

bool GlTexture::isUploading() const {
    return uploading_.valid() &&
           uploading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const GlTexture& GlTexture::ready() const {
    if (uploading_.valid()) {
        std::exchange(uploading_, {}).get();
    }
    return *this;
}

void GlTexture::suitScreen(double screenHeight) {
    ready();
    if (options_.halfOf && screenHeight > options_.halfOf->screenHeight) {
        // Given up first, so that a picture that cannot be read is tried only once.
        load(std::exchange(options_.halfOf, std::nullopt)->read());
    }
}

void GlTexture::shape(int pixelsWide, int pixelsHigh, bool mipmaps) {
    mipmaps_ = mipmaps && canHaveMipmaps(pixelsWide, pixelsHigh);
    powerOfTwoWidth_ = std::has_single_bit<unsigned>(pixelsWide);
    powerOfTwoHeight_ = std::has_single_bit<unsigned>(pixelsHigh);
}

void GlTexture::load(Bitmap bitmap) {
    shape(bitmap.width, bitmap.height, options_.mipmaps);
    fill(std::move(bitmap));
}

void GlTexture::fill(Bitmap bitmap) {
    const bool mipmaps = mipmaps_;
    opaque_ = premultiply(bitmap.pixels);
    upload(bitmap.width, bitmap.height, bitmap.pixels.data(), mipmaps);
    // The levels are made here rather than by GL: a software driver would first compile a shader
    // for that, which takes far longer than the work itself.
    for (int level = 1; mipmaps && (bitmap.width > 1 || bitmap.height > 1); ++level) {
        halve(bitmap.pixels, bitmap.width, bitmap.height);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

void GlTexture::upload(int pixelsWide, int pixelsHigh, const Pixel* pixels, bool mipmaps) {
    checkSize(pixelsWide, pixelsHigh);
    glDeleteTextures(1, &name_);
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Blending two mip levels would double the cost of every pixel. The filter is set before the
    // pixels so that the driver makes room for all levels at once, and need not copy the first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
}

} // namespace qv

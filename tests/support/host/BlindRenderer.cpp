#include "support/host/BlindRenderer.h"

namespace qv {
namespace {

constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view PNG_END = "IEND\xAE\x42\x60\x82";
// Fixtures are smaller than this, and are decoded in full.
constexpr std::size_t LARGE_FILE_BYTES = 4096;

int bigEndianAt(std::string_view bytes, std::size_t offset) {
    unsigned value = 0;
    for (const char byte : bytes.substr(offset, 4)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<int>(value);
}

} // namespace

std::shared_ptr<GpuTexture> BlindRenderer::createTexture(Bitmap bitmap, TextureOptions options) {
    auto texture = std::make_shared<GpuTexture>();
    texture->width = bitmap.width * options.enlargement();
    texture->height = bitmap.height * options.enlargement();
    return texture;
}

void BlindRenderer::beginPicture(int width, int height) {
    picture_ = {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

Bitmap BlindPictures::decode(std::string_view bytes, const std::string& path) const {
    const bool onlyEverDrawn =
        path.find("/media/") != std::string::npos && path.find("/collision") == std::string::npos;
    if (onlyEverDrawn && bytes.size() > LARGE_FILE_BYTES && bytes.starts_with(PNG_START) &&
        bytes.ends_with(PNG_END)) {
        return {bigEndianAt(bytes, PNG_START.size()), bigEndianAt(bytes, PNG_START.size() + 4), {}};
    }
    return SdlPictures::decode(bytes, path);
}

} // namespace qv

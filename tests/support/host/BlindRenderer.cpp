/*
 * Stands in for drawing with bookkeeping of sizes alone. Textures and pictures get their true
 * dimensions, so layout can rely on them, while the decoder skips the pixels of pictures that are
 * only drawn.
 */
#include "support/host/BlindRenderer.h"

#include "platform/desktop/video/BakedPicture.h"

namespace qv {

std::shared_ptr<GpuTexture> BlindRenderer::createTexture(Bitmap bitmap, TextureOptions options) {
    auto texture = std::make_shared<GpuTexture>();
    // A 100 by 40 bitmap with an enlargement of 2 gives a texture of 200 by 80.
    texture->width = bitmap.width * options.enlargement();
    texture->height = bitmap.height * options.enlargement();
    return texture;
}

void BlindRenderer::beginPicture(int width, int height) {
    // The cast comes before the multiplication, so the product is not computed in `int`.
    picture_ = {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

Bitmap BlindPictures::decode(std::string_view bytes, const std::string& path) const {
    const bool onlyEverDrawn =
        path.find("/media/") != std::string::npos && path.find("/collision") == std::string::npos;
    if (onlyEverDrawn) {
        const auto header = readBakedPictureHeader(bytes, path);
        // The length must match the header exactly; otherwise the full decoder gets the file.
        if (header && bytes.size() == BakedPictureHeader::BYTES + header->frameBytes) {
            return {header->width, header->height, {}};
        }
    }
    return SdlPictures::decode(bytes, path);
}

} // namespace qv

#pragma once

#include "platform/host/Pictures.h"

namespace qv {

/// PNG and JPEG through SDL_image.
class SdlPictures : public Pictures {
public:
    Bitmap decode(std::string_view bytes, const std::string& path) const override;
    std::string encodePng(const Bitmap& bitmap) const override;
};

} // namespace qv

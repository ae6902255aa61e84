#pragma once

#include "platform/desktop/WorkerPool.h"
#include "platform/host/Pictures.h"

#include <optional>

namespace qv {

/// The media bake's own form through Zstandard, a piece at a time as it comes off the disk; PNG
/// and JPEG through SDL_image.
class SdlPictures : public Pictures {
public:
    /// With no threads, pictures that are read later are decoded when they are first asked for.
    explicit SdlPictures(unsigned threads = 0);

    Bitmap decode(std::string_view bytes, const std::string& path) const override;
    std::string encodePng(const Bitmap& bitmap) const override;
    std::future<Bitmap> readLater(const Files& files, const std::string& path) const override;

private:
    // Last, so that its threads stop before anything they use goes.
    mutable std::optional<WorkerPool> workers_;
};

} // namespace qv

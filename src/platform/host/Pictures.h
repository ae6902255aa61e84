#pragma once

#include "platform/core/Bitmap.h"
#include "platform/host/Files.h"

#include <future>
#include <string>
#include <string_view>

namespace qv {

/// Picture file formats.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// Decodes a picture in the media bake's form, a PNG or a JPEG; throws a `FileError` naming
    /// `path` for anything else, or for one that is damaged.
    virtual Bitmap decode(std::string_view bytes, const std::string& path) const = 0;
    virtual std::string encodePng(const Bitmap& bitmap) const = 0;

    /// Reads and decodes the file at the whole path `path`, perhaps on another thread while the
    /// caller goes on, so `files` must then be safe to use from there; the future throws what
    /// reading would. Here the work waits for the first look at the future.
    virtual std::future<Bitmap> readLater(const Files& files, const std::string& path) const {
        return std::async(std::launch::deferred,
                          [this, &files, path] { return decode(files.read(path), path); });
    }
};

} // namespace qv

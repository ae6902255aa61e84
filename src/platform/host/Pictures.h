#pragma once

#include "platform/core/Bitmap.h"

#include <string>
#include <string_view>

namespace qv {

/// Picture file formats.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// Decodes a PNG or a JPEG; throws a `FileError` naming `path` for anything else.
    virtual Bitmap decode(std::string_view bytes, const std::string& path) const = 0;
    virtual std::string encodePng(const Bitmap& bitmap) const = 0;
};

} // namespace qv

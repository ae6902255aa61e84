#pragma once

#include "platform/core/Bitmap.h"
#include "platform/host/Files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// What the header of a picture in the media bake's form gives: after it comes one Zstandard
/// frame of the picture's RGBA rows, from the top, with straight alpha.
struct BakedPictureHeader {
    static constexpr std::size_t BYTES = 24;

    int width = 0;
    int height = 0;
    /// Of the frame that follows the header.
    std::uint64_t frameBytes = 0;
};

/// Nothing for bytes that do not begin as a baked picture does. Throws a `FileError` naming
/// `path` for a header that is cut short or gives a size no texture could have.
std::optional<BakedPictureHeader> readBakedPictureHeader(std::string_view start,
                                                         const std::string& path);

/// Decompresses a picture in the bake's form a piece at a time, from the file straight into the
/// bitmap, through a buffer that stays in the processor's cache. `fileBytes` is the file's length.
/// Returns nothing for a file in any other form. Throws a `FileError` naming `path` for one that
/// is cut short, whose header and frame disagree, or that fails its checksum; all but the last
/// are found before the pixels' memory is taken.
std::optional<Bitmap> readBakedPicture(FileReader& file, std::uintmax_t fileBytes,
                                       const std::string& path);
/// The same, of a file in memory.
std::optional<Bitmap> readBakedPicture(std::string_view bytes, const std::string& path);

} // namespace qv

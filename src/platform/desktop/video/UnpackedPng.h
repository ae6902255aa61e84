#pragma once

#include "platform/core/Bitmap.h"
#include "platform/host/Files.h"

#include <optional>
#include <string_view>

namespace qv {

/// Reads the kind of PNG that the media bake writes: 8-bit RGB or RGBA rows, none of them
/// filtered, in one IDAT chunk of stored deflate blocks. Such a picture needs no inflating, so it
/// is copied out in one pass. Returns nothing for any other PNG, and for one whose checksum does
/// not match, so that a full decoder reads it (and names what is wrong with it).
std::optional<Bitmap> readUnpackedPng(std::string_view bytes);
/// The same, from a file that it reads as it goes, so that the file is never held whole.
std::optional<Bitmap> readUnpackedPng(FileReader& file);

} // namespace qv

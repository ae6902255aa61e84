#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Upper-cases ASCII, Latin-1 and Latin Extended-A, which is what the fonts hold.
std::string toUpper(std::string_view text);

} // namespace qv

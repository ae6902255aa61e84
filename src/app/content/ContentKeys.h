#pragma once

#include "platform/core/Json.h"

#include <charconv>

namespace qv {

/// Whether a member is true or a number other than 0: the files write their flags either way.
inline bool isSet(const Json& json, std::string_view key) {
    if (!json.has(key)) {
        return false;
    }
    return json[key].isNumber() ? json.get<double>(key) != 0 : json.get<bool>(key);
}

/// The number of an id that is written as a text; anything else is blamed on `place`.
inline int numericId(std::string_view text, const Json& place) {
    int id = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, id);
    if (result.ec != std::errc{} || result.ptr != end) {
        place.fail("holds the id '" + std::string(text) + "', which is no number");
    }
    return id;
}

} // namespace qv

/*
 * Writes a double as text, with negative zero as plain "0".
 */
#include "platform/core/Numbers.h"

#include <fmt/core.h>

namespace qv {

std::string numberText(double value) {
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace qv

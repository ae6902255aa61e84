#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace qv {

/// Merges the JSON text `patch` over `target`, as the scripts and tests write their changes to
/// content and saves. A patch nested deeper than `MOST_LEVELS` is refused with a
/// `std::runtime_error`: merging and writing JSON take a level of the stack each, and a value of
/// tens of thousands of levels would overflow it. The shipped content nests a few levels only.
void mergePatch(nlohmann::json& target, std::string_view patch);

inline constexpr int MOST_LEVELS = 256;

} // namespace qv

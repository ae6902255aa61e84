#include "support/JsonPatch.h"

#include <stdexcept>
#include <string>

namespace qv {

void mergePatch(nlohmann::json& target, std::string_view patch) {
    // The parser keeps a stack of its own, and tells each value's level as it goes.
    const auto refuseDeep = [](int level, nlohmann::json::parse_event_t, const nlohmann::json&) {
        if (level > MOST_LEVELS) {
            throw std::runtime_error("The JSON nests deeper than " + std::to_string(MOST_LEVELS) +
                                     " levels, and is refused");
        }
        return true;
    };
    target.merge_patch(nlohmann::json::parse(patch, refuseDeep));
}

} // namespace qv

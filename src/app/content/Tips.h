#pragma once

#include "platform/core/Json.h"

namespace qv {

/// The tips, of which the splash screen shows one. Each is its own translation key.
struct Tips {
    static Tips fromJson(const Json& json) {
        Tips read;
        for (const Json& tip : json["tips"].items()) {
            read.tips.push_back(tip.get<std::string>("description"));
        }
        return read;
    }

    std::vector<std::string> tips;
};

} // namespace qv

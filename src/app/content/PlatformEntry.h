#pragma once

#include <string>

namespace qv {

class Json;

/// One kind of floating board of platforms.json.
struct PlatformEntry {
    static PlatformEntry fromJson(const Json& json);

    std::string id;
    /// The scenery element that draws it.
    std::string elementId;

    // The walkable line, from the platform's point.
    double surfaceOffsetX = -100;
    double surfaceWidth = 400;
    double surfaceOffsetY = 0;

    /// Slots kept free after it.
    int releaseSlots = 0;
    int emptySlotsNeededBefore = 0;
    /// Views made in advance.
    int pool = 0;
};

} // namespace qv

#pragma once

#include "app/content/CharacterShape.h"

#include <string>

namespace qv {

/// An entry of hero.json.
struct HeroEntry : CharacterShape {
    /// The name of the skeleton description.
    std::string json;
    /// What one tap takes off the strength of a daze.
    double setFreePointsPerTouch = 0;
    std::string shadowAssetName;
    double shadowScale = 0.65;

    static HeroEntry fromJson(const Json& source);
};

} // namespace qv

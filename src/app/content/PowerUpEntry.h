#pragma once

#include "platform/core/Units.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class Json;

/// One kind of power-up in powerUp.json.
struct PowerUpEntry {
    /// The entry's key in the file.
    int id = 0;
    std::string name;
    /// Selects the behaviour.
    std::string action;

    // For the windows and views; the two texts are translation keys.
    std::string title;
    std::string description;
    std::string asset;
    std::optional<std::string> assetUi;
    /// Of the picture left on the ground.
    double scale = 1;
    bool showUseIndicatorOnHud = false;

    /// The player level at which it appears.
    int minLevel = 1;
    int maxLevel = 1;
    /// A jab's price comes first; the extra life has one for each second chance of a run.
    std::vector<int> cost;
    /// The price of the next level, by the present one.
    std::vector<int> levelUpCost;
    bool useAutomaticallyOnStart = false;

    // One value for each level, from the first. A kind has only the lists that it uses.
    std::vector<Millis> durationTime;
    std::vector<double> param1;
    std::vector<double> param2;
    std::vector<double> param3;
    std::vector<double> slowTimeBy;
    std::vector<double> incHeroAbilityBy;
    std::vector<double> cutSpeedUpBy;
    std::vector<double> distanceBase;
    std::vector<double> speedUpMulti;
    std::vector<double> calories;
    std::vector<Millis> tornadoAnimDurInMs;
    std::vector<double> tornadoAnimVxInMs;
    std::vector<double> gravityRatio;
    std::vector<double> vxShot;
    std::vector<double> vyShot;

    static PowerUpEntry fromJson(const Json& json);
};

} // namespace qv

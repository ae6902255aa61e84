#pragma once

#include <optional>
#include <string>

namespace qv {

class Json;

enum class CollectableType {
    /// Gives energy, or drains it when its value is negative.
    TYPE_FOOD,
    TYPE_COIN,
    TYPE_GOLDEN_EGG,
    TYPE_EXP,
    /// Acts as soon as it is grabbed.
    TYPE_POWERUP,
    /// Goes to the inventory.
    TYPE_JAB,
};

/// One kind of item of collectables.json.
struct CollectableEntry {
    using enum CollectableType;

    static constexpr const char* COIN_ID = "Moneta";

    static CollectableEntry fromJson(const Json& json);

    /// Whether it stands for the power-up `powerUpId`, whose picture it then shows.
    bool isPowerUpOrJab() const { return type == TYPE_POWERUP || type == TYPE_JAB; }

    std::string id;
    CollectableType type = TYPE_COIN;
    int value = 0;
    /// 0 for anything but power-ups and jabs.
    int powerUpId = 0;
    std::optional<int> rarity;
    /// The magnet leaves it alone.
    bool badEffect = false;
    bool super = false;

    // Where it floats over a slot: the mean offset, and the width of the spread around it.
    double yOff = -150;
    double yOffRange = 0;

    // Its looks. A text that the entry lacks is empty.
    std::string asset;
    std::string assetUi;
    std::string title;
    std::string description;
    double defaultScale = 1;
    double rScaleRange = 0;
    /// Views made in advance.
    int pool = 0;
};

} // namespace qv

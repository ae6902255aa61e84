/*
 * Turns one object of the collectables list into a struct. The type word is resolved early,
 * because it decides whether a power-up id is read as well. Members that are read only if present
 * keep the defaults of the struct when the entry leaves them out.
 */
#include "app/content/CollectableEntry.h"

#include "app/content/ContentKeys.h"

namespace qv {

namespace {

CollectableType readCollectableType(const Json& json) {
    using enum CollectableType;
    static constexpr std::pair<std::string_view, CollectableType> NAMES[] = {
        {"food", TYPE_FOOD}, {"coin", TYPE_COIN},       {"egg", TYPE_GOLDEN_EGG},
        {"exp", TYPE_EXP},   {"powerup", TYPE_POWERUP}, {"jabPowerup", TYPE_JAB},
    };
    const auto text = json.as<std::string>();
    for (const auto& [name, type] : NAMES) {
        if (name == text) {
            return type;
        }
    }
    json.fail("is no collectable type");
}

} // namespace

CollectableEntry CollectableEntry::fromJson(const Json& json) {
    CollectableEntry entry;
    json.read("id", entry.id);
    entry.type = readCollectableType(json["type"]);
    json.read("value", entry.value);
    // The id is written as text: "12" becomes 12, while "12a" is refused, since `numericId` wants
    // the whole text used up.
    if (entry.isPowerUpOrJab()) {
        entry.powerUpId = numericId(json.get<std::string>("powerUpId"), json);
    }
    json.read("rarity", entry.rarity);
    entry.badEffect = isSet(json, "badEffect");
    entry.super = isSet(json, "super");
    // `isSet` takes 0 for not set, so a `yOff` of 0 leaves the default of -150; likewise a
    // `defaultScale` of 0 leaves 1.
    if (isSet(json, "yOff")) {
        json.read("yOff", entry.yOff);
    }
    json.readIfPresent("yOffRange", entry.yOffRange);
    json.readIfPresent("asset", entry.asset);
    json.readIfPresent("assetUi", entry.assetUi);
    json.readIfPresent("title", entry.title);
    json.readIfPresent("description", entry.description);
    if (isSet(json, "defaultScale")) {
        json.read("defaultScale", entry.defaultScale);
    }
    json.readIfPresent("rScaleRange", entry.rScaleRange);
    json.readIfPresent("pool", entry.pool);
    return entry;
}

} // namespace qv

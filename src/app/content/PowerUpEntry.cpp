/*
 * Copies one power-up into a plain record: first its looks, then its levels and prices, then the
 * values that grow with its level. The id is not read from the object, so the result still has id
 * 0 and the caller must set it from the entry's key.
 */
#include "app/content/PowerUpEntry.h"

#include "platform/core/Json.h"

namespace qv {

PowerUpEntry PowerUpEntry::fromJson(const Json& json) {
    PowerUpEntry entry;
    json.read("name", entry.name);
    json.read("action", entry.action);
    json.read("title", entry.title);
    json.read("description", entry.description);
    json.read("asset", entry.asset);
    json.read("assetUi", entry.assetUi);
    json.readIfPresent("scale", entry.scale);
    json.readIfPresent("showUseIndicatorOnHud", entry.showUseIndicatorOnHud);

    json.read("minLevel", entry.minLevel);
    json.read("maxLevel", entry.maxLevel);
    json.readIfPresent("cost", entry.cost);
    json.readIfPresent("levelUpCost", entry.levelUpCost);
    json.readIfPresent("useAutomaticallyOnStart", entry.useAutomaticallyOnStart);

    // In each list the first level is at index 0, so the third level's value is at index 2. A list
    // that the kind lacks stays empty, so code must know that a kind has a list before it indexes
    // it.
    json.read("durationTime", entry.durationTime);
    json.readIfPresent("param1", entry.param1);
    json.readIfPresent("param2", entry.param2);
    json.readIfPresent("param3", entry.param3);
    json.readIfPresent("slowTimeBy", entry.slowTimeBy);
    json.readIfPresent("incHeroAbilityBy", entry.incHeroAbilityBy);
    json.readIfPresent("cutSpeedUpBy", entry.cutSpeedUpBy);
    json.readIfPresent("distanceBase", entry.distanceBase);
    json.readIfPresent("speedUpMulti", entry.speedUpMulti);
    json.readIfPresent("calories", entry.calories);
    json.readIfPresent("tornadoAnimDurInMs", entry.tornadoAnimDurInMs);
    json.readIfPresent("tornadoAnimVxInMs", entry.tornadoAnimVxInMs);
    json.readIfPresent("gravityRatio", entry.gravityRatio);
    json.readIfPresent("vxShot", entry.vxShot);
    json.readIfPresent("vyShot", entry.vyShot);
    return entry;
}

} // namespace qv

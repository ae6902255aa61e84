/*
 * Builds one level from its JSON object; a level without infos keeps an empty list, so it has no
 * pictures to show.
 */
#include "app/content/LevelEntry.h"

#include "platform/core/Json.h"

namespace qv {

LevelEntry LevelEntry::fromJson(const Json& json) {
    LevelEntry level;
    json.read("reqExp", level.reqExp);
    json.read("coinReward", level.coinReward);
    json.read("collectables", level.collectables);
    json.read("obstacles", level.obstacles);
    json.read("JABs", level.JABs);
    json.read("enemies", level.enemies);
    json.readIfPresent("infos", level.infos);
    return level;
}

} // namespace qv

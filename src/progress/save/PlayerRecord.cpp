// The player's member of the save file.

#include "progress/Player.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Numbers.h"
#include "progress/save/SaveReader.h"

#include <algorithm>

namespace qv {

namespace {

// Stands in the save for an empty clothing slot; readWorn() turns it back into no value.
constexpr const char* NOTHING_WORN = "null";

// The names are stored as the keys of an object. The 1 is only a mark, and readNames() ignores it.
JsonWriter namesToJson(const Player::Names& names) {
    JsonWriter json;
    for (const std::string& name : names) {
        json.number(name, 1);
    }
    return json;
}

Player::Names readNames(const SaveReader& saved) {
    Player::Names names;
    for (const auto& [name, mark] : saved.members()) {
        names.insert(name);
    }
    return names;
}

// Serves maps with different key types, since toText() makes the member name. Every value passes
// through a double, which holds whole numbers exactly up to 2^53.
template <class Map>
JsonWriter numbersToJson(const Map& numbers) {
    JsonWriter json;
    for (const auto& [key, number] : numbers) {
        json.number(toText(key), static_cast<double>(number));
    }
    return json;
}

// A counted achievement becomes an object such as {"count": 12}, a flagged one a bare 1.
// readAchievements() tells them apart by that shape, so the two must change together.
JsonWriter achievementsToJson(const std::map<int, std::optional<double>>& achievements) {
    JsonWriter json;
    for (const auto& [type, count] : achievements) {
        if (count) {
            json.object(std::to_string(type), JsonWriter().number("count", *count));
        } else {
            json.number(std::to_string(type), 1);
        }
    }
    return json;
}

// A missing text is an empty optional, which equals neither string and is returned as it is.
std::optional<std::string> readWorn(const SaveReader& saved) {
    const auto asset = saved.text();
    return asset == "" || asset == NOTHING_WORN ? std::nullopt : asset;
}

} // namespace

std::string Player::serializeToJson() const {
    JsonWriter json;
    json.number("exp", exp)
        .number("coins", coins_)
        .number("level", levelId)
        .number("unlockedSlotsCount", unlockedSlotsCount)
        .object("powerUpLevels", numbersToJson(powerUpLevels))
        .object("obstacles", namesToJson(unlockedObstacles))
        .object("achievements", achievementsToJson(achievements))
        .object("unlockedCustomizations", namesToJson(unlockedCustomizations))
        .text("hat", hat.value_or(NOTHING_WORN))
        .text("body", body.value_or(NOTHING_WORN))
        .text("shoes", shoes.value_or(NOTHING_WORN))
        .object("tutorial", namesToJson(tutorial))
        .object("windowHints", numbersToJson(windowHints));
    // Left out at zero, which reads back the same because the reader takes 0 for a missing member.
    if (goldenEggs > 0) {
        json.number("goldenEggs", goldenEggs);
    }
    // These three add their members to the same object and are later given that whole object to
    // read, so their names must not clash with those above.
    powerUps.serializeToJson(json);
    missions.serializeToJson(json);
    statistics.serializeToJson(json);
    return json.str();
}

void Player::deserializeFromJson(const SaveReader& data) {
    // Resetting first matters in two ways: the maps below are filled by insertion and would
    // otherwise keep old entries, and a save without a player object must still leave a complete
    // new player.
    startAfresh();
    const SaveReader saved = data["player"];
    if (!saved.isObject()) {
        return;
    }
    // These four read as 0 when absent, and keep a new player's value when of the wrong type.
    const auto readAlways = [&saved](std::string_view key, int& field) {
        // An absent "unlockedSlotsCount" gives 0, for instance, while one holding a word leaves
        // FIRST_SLOTS in place.
        field = saved[key].exists() ? saved[key].integer().value_or(field) : 0;
    };
    readAlways("exp", exp);
    readAlways("coins", coins_);
    readAlways("level", levelId);
    readAlways("unlockedSlotsCount", unlockedSlotsCount);
    coins_ = std::max(coins_, 0);
    unlockedSlotsCount = std::max(unlockedSlotsCount, 0);
    // An absent level was read as 0 and becomes 1 here. The level content must be loaded and hold
    // at least one level, as std::clamp needs a lower bound no greater than the upper.
    levelId = std::clamp(levelId, 1, c.cnt->cntLevelUp->count());

    readPowerUpLevels(saved["powerUpLevels"]);
    unlockedObstacles = readNames(saved["obstacles"]);
    readAchievements(saved["achievements"]);
    unlockedCustomizations = readNames(saved["unlockedCustomizations"]);
    hat = readWorn(saved["hat"]);
    body = readWorn(saved["body"]);
    shoes = readWorn(saved["shoes"]);
    tutorial = readNames(saved["tutorial"]);
    for (const auto& [hint, mark] : saved["windowHints"].members()) {
        if (const auto number = mark.number()) {
            windowHints[hint] = truncate<Millis>(*number);
        }
    }
    goldenEggs = std::max(saved["goldenEggs"].integer().value_or(0), 0);
    powerUps.deserializeFromJson(saved);
    missions.deserializeFromJson(saved);
    statistics.deserialize(saved);
}

void Player::startAfresh() {
    exp = c.defaults().exp;
    levelId = c.defaults().level;
    coins_ = 0;
    unlockedSlotsCount = FIRST_SLOTS;
    powerUpLevels.clear();
    unlockedObstacles.clear();
    achievements.clear();
    unlockedCustomizations.clear();
    hat = body = shoes = std::nullopt;
    tutorial.clear();
    windowHints.clear();
    goldenEggs = 0;
    powerUps.initDefault();
    missions.initDefault();
    statistics.clear();
}

void Player::readPowerUpLevels(const SaveReader& levels) {
    for (const auto& [id, saved] : levels.numberedMembers()) {
        const PowerUpEntry* const entry = c.cnt->cntPowerUp->getById(id);
        // Power-ups that the content does not know, and levels of 0 or less, are dropped.
        if (const int level = saved.integer().value_or(0); entry && level > 0) {
            // With a maxLevel of 5, a saved 9 becomes 5. With a maxLevel of 0 the limit is still
            // 1, so an owned power-up never falls to level 0.
            powerUpLevels[id] = std::min(level, std::max(entry->maxLevel, 1));
        }
    }
}

// Any value that is not an object counts as the completion mark, whatever it holds. A missing or
// negative count becomes 0. Types are not checked against the known ones, so an unfamiliar entry
// survives the next save.
void Player::readAchievements(const SaveReader& progress) {
    for (const auto& [type, saved] : progress.numberedMembers()) {
        if (saved.isObject()) {
            achievements[type] = std::max(saved["count"].number().value_or(0), 0.0);
        } else {
            achievements[type] = std::nullopt;
        }
    }
}

} // namespace qv

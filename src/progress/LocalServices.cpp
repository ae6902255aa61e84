/*
 * Builds the local game service and the rating page and offers them to the runtime's host as plain
 * pointers. The constructor does not read the catalogue of achievements and leaderboards itself,
 * but hands the game service a function that does, and this function holds a reference to the
 * host's files. The runtime must therefore outlive every call of it, and the `LocalServices`
 * object must stay in place for as long as the host's pointers are used.
 */
#include "progress/LocalServices.h"

#include "app/BuildSettings.h"
#include "app/content/AchievementTable.h"
#include "app/content/ContentEnums.h"
#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/host/Files.h"
#include "progress/achievements/AchievementKinds.h"

namespace qv {

namespace {

GameServiceCatalogue readServiceCatalogue(const Files& files) {
    const std::string path = files.applicationPath(ContentEnums::ACHIEVEMENTS);
    const auto content = Json::parse(files.read(path), path).as<AchievementTable>();

    GameServiceCatalogue catalogue;
    for (const AchievementKind& kind : achievementKinds()) {
        const AchievementTable::Entry* const entry = content.find(kind.type);
        if (!entry) {
            // The game leaves it out too, and says so.
            continue;
        }
        const int threshold = achievementThreshold(kind.type, content).value_or(0);
        std::string description = entry->description;
        // Only the first `%0` is filled in: with a threshold of 500, "Run %0 m" becomes "Run 500
        // m". A kind without a threshold shows 0.
        if (const std::size_t at = description.find("%0"); at != std::string::npos) {
            description.replace(at, 2, std::to_string(threshold));
        }
        catalogue.achievements.push_back({std::string(achievementId(kind.type)), entry->name,
                                          description, kind.hasSteps ? threshold : 0});
    }
    catalogue.leaderboards = {
        {BuildSettings::DISTANCE_LEADERBOARD_ID, "Longest runs", "m"},
        {BuildSettings::COINS_LEADERBOARD_ID, "Richest runs", "coins"},
    };
    return catalogue;
}

} // namespace

LocalServices::LocalServices(Runtime& runtime, const std::string& storeAddress)
    : gameService_(runtime, [&files = runtime.host.files] { return readServiceCatalogue(files); }),
      storePage_(runtime.host.device, storeAddress) {
    runtime.host.services.playGames = &gameService_;
    runtime.host.services.ratingPage = storeAddress.empty() ? nullptr : &storePage_;
}

} // namespace qv

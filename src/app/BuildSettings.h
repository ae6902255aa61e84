#pragma once

#include <string_view>
#include <utility>

namespace qv {

/// The identifiers, addresses and secrets that belong to a build and not to the content.
struct BuildSettings {
    /// The version of the project that was built.
    static const char* const VERSION;
    /// Installs the log panel in release builds too.
    static constexpr bool ENABLE_CONSOLE_IN_RELEASE = false;

    static constexpr const char* ANDROID_TRACKER_ID = "quorvel-android";
    static constexpr const char* IOS_TRACKER_ID = "quorvel-ios";

    /// The save file's key comes from these two: changing either makes existing saves unreadable.
    static constexpr const char* SAVE_KEY_SALT = "quintebar";
    static constexpr const char* SAVE_KEY_FALLBACK = "peBirGust";

    static constexpr const char* ANDROID_STORE_ID = "org.example.quorvel";
    static constexpr const char* IOS_STORE_ID = "0000000000";
    /// Where a desktop player can rate the game. While it is empty the game asks for no rating.
    static constexpr const char* DESKTOP_STORE_URL = "";

    static constexpr const char* SOCIAL_APPLICATION_ID = "quorvel-social";
    /// The link of a feed post.
    static constexpr const char* SOCIAL_PAGE_URL = "https://example.org/quorvel";

    // What the game service calls the leaderboards, and the achievement of each type.
    static constexpr const char* DISTANCE_LEADERBOARD_ID = "Distance";
    static constexpr const char* COINS_LEADERBOARD_ID = "Coins";
    static constexpr std::pair<int, std::string_view> ACHIEVEMENT_IDS[] = {
        {0, "UnlockPowerUps"},
        {1, "UpgradePowerUps"},
        {3, "UseSecondChanceXTimes"},
        {4, "RunForXMetres"},
        {5, "FlyForXMetres"},
        {6, "SocialChicken"},
        {8, "BreakXEggs"},
        {9, "CompleteXMissions"},
        {10, "AchieveXLevel"},
        {11, "RateQuorvel"},
        {12, "CollectXElementsWithMagnet"},
        {13, "GameOverInFirstXMetres"},
        {14, "UseYourWings"},
        {15, "GetCaughtByFoxXTimes"},
        {16, "UseJABXTimes"},
        {17, "GetCaughtByTrapXTimes"},
        {18, "AchieveAvgXMetresInYRuns"},
        {19, "CheatBoyWithMaskXTimes"},
        {20, "CollectXCoins"},
        {21, "DiscoverSecretButton"},
        {22, "SwingLogo"},
        {23, "TakeXRuns"},
        {24, "EatSnackXTimes"},
        {25, "UseTornadoXTimes"},
        {26, "HitCloudXTimes"},
        {27, "EatAppleXTimes"},
        {28, "SellEggXTimes"},
        {29, "GetCaughtByMudXTimes"},
        {30, "SlowDownYouChicken"},
        {31, "ShareResultsOnWall"},
    };
};

} // namespace qv

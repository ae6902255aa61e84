#pragma once

#include "platform/core/Units.h"

#include <string>
#include <vector>

namespace qv {

class Json;

/// The game-wide constants of defaultValues.json.
struct DefaultValues {
    static DefaultValues fromJson(const Json& json);

    // Languages and music.
    std::string i18nDir = "media/i18n/";
    std::string defaultLang = "en";
    std::string musicIdleDir;
    std::string musicRunDir;
    double musicVolumeIdle = 0;
    double musicVolumeRun = 0;
    double musicVolumeQuiet = 0;

    // A new player.
    int level = 0;
    int exp = 0;

    // Web addresses.
    std::string shareUrl;
    std::string photo_url;
    std::string vandrelgamesUrl;
    std::string vandrelgamesFbUrl;
    std::string quorvelFbUrl;

    // The pace of a run: a larger divider is slower.
    double globalRunTimeScale = 0;
    double animationTimeDivider = 0;
    double physicsDivider = 0;
    double slowAnimationTimeDivider = 0;
    double slowPhysicsDivider = 0;
    double animationTransitionScale = 0;
    double animationTransitionDivider = 0;

    // The rules of a run; distances are world pixels.
    double pixelToMeter = 333;
    double globalCharacterScale = 0;
    int obstacleMakesGameOver = 0;
    Millis gameOverNpcCaughtHeroDuration = 0;
    double powerUpOnGroundOffset = 0;
    double npcMinDistanceXToGameOver = 0;
    double npcMinDistanceYToGameOver = 0;
    double distanceToUseBanana = 0;
    double verticalDistToSkipBananaThrow = 0;
    Millis HeroBananaAnimationDuration = 0;
    double npcRatioToSlideOnBanana = 0;

    // The interface.
    Millis loadingPageDuration = 0;
    Millis statusWindowDuration = 0;
    Millis powerUpAnimationDuration = 0;
    Millis powerUpUnlockAnimationDuration = 0;
    Millis maxNpcWatchOutVisibleMs = 0;
    Millis chickenHouseBtnAnimationDuration = 0;
    Millis maxDurationBetweenWindows = 0;
    double mainHudElementsMarginRatio = 0;
    double maxDistanceNpcToHeroRatio = 0;
    int levelToShowWindowHints = 0;
    int levelToShowAchievementIcon = 0;

    // The shop.
    int goldenEggSellValue = 0;
    int maxSlotsInPowerUpWindow = 0;
    std::vector<int> slotPrices;
};

} // namespace qv

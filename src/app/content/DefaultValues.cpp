/*
 * Fills the struct of game-wide constants from one JSON object. Every member starts with the
 * initial value given in the struct and is then read from the key of the same name. The reads do
 * not depend on one another; they merely follow the order of the members.
 */
#include "app/content/DefaultValues.h"

#include "platform/core/Json.h"

namespace qv {

DefaultValues DefaultValues::fromJson(const Json& json) {
    DefaultValues values;
    // The keys read with readIfPresent may be left out of the file, and the struct's own value
    // then stands: "media/i18n/" and "en" here, 0 for exp and 333 for pixelToMeter.
    json.readIfPresent("i18nDir", values.i18nDir);
    json.readIfPresent("defaultLang", values.defaultLang);
    json.read("musicIdleDir", values.musicIdleDir);
    json.read("musicRunDir", values.musicRunDir);
    json.read("musicVolumeIdle", values.musicVolumeIdle);
    json.read("musicVolumeRun", values.musicVolumeRun);
    json.read("musicVolumeQuiet", values.musicVolumeQuiet);
    json.read("level", values.level);
    json.readIfPresent("exp", values.exp);
    json.read("shareUrl", values.shareUrl);
    // Each key is spelled exactly like its member, mixed styles included, as here and in
    // HeroBananaAnimationDuration. Renaming a key means changing the file with it.
    json.read("photo_url", values.photo_url);
    json.read("vandrelgamesUrl", values.vandrelgamesUrl);
    json.read("vandrelgamesFbUrl", values.vandrelgamesFbUrl);
    json.read("quorvelFbUrl", values.quorvelFbUrl);
    json.read("globalRunTimeScale", values.globalRunTimeScale);
    json.read("animationTimeDivider", values.animationTimeDivider);
    json.read("physicsDivider", values.physicsDivider);
    // Since a larger divider is slower, this one and slowPhysicsDivider slow a run only while they
    // exceed their normal counterparts above.
    json.read("slowAnimationTimeDivider", values.slowAnimationTimeDivider);
    json.read("slowPhysicsDivider", values.slowPhysicsDivider);
    json.read("animationTransitionScale", values.animationTransitionScale);
    json.read("animationTransitionDivider", values.animationTransitionDivider);
    json.readIfPresent("pixelToMeter", values.pixelToMeter);
    json.read("globalCharacterScale", values.globalCharacterScale);
    json.read("obstacleMakesGameOver", values.obstacleMakesGameOver);
    // Goes into a Millis member, like the other durations here, so the file gives milliseconds.
    json.read("gameOverNpcCaughtHeroDuration", values.gameOverNpcCaughtHeroDuration);
    json.read("powerUpOnGroundOffset", values.powerUpOnGroundOffset);
    json.read("npcMinDistanceXToGameOver", values.npcMinDistanceXToGameOver);
    json.read("npcMinDistanceYToGameOver", values.npcMinDistanceYToGameOver);
    json.read("distanceToUseBanana", values.distanceToUseBanana);
    json.read("verticalDistToSkipBananaThrow", values.verticalDistToSkipBananaThrow);
    json.read("HeroBananaAnimationDuration", values.HeroBananaAnimationDuration);
    json.read("npcRatioToSlideOnBanana", values.npcRatioToSlideOnBanana);
    json.read("loadingPageDuration", values.loadingPageDuration);
    json.read("statusWindowDuration", values.statusWindowDuration);
    json.read("powerUpAnimationDuration", values.powerUpAnimationDuration);
    json.read("powerUpUnlockAnimationDuration", values.powerUpUnlockAnimationDuration);
    json.read("maxNpcWatchOutVisibleMs", values.maxNpcWatchOutVisibleMs);
    json.read("chickenHouseBtnAnimationDuration", values.chickenHouseBtnAnimationDuration);
    json.read("maxDurationBetweenWindows", values.maxDurationBetweenWindows);
    json.read("mainHudElementsMarginRatio", values.mainHudElementsMarginRatio);
    json.read("maxDistanceNpcToHeroRatio", values.maxDistanceNpcToHeroRatio);
    json.read("levelToShowWindowHints", values.levelToShowWindowHints);
    json.read("levelToShowAchievementIcon", values.levelToShowAchievementIcon);
    json.read("goldenEggSellValue", values.goldenEggSellValue);
    json.read("maxSlotsInPowerUpWindow", values.maxSlotsInPowerUpWindow);
    // A whole list under one key. A new constant needs both a member in the struct and a read in
    // this function; without the read it keeps its initial value whatever the file says.
    json.read("slotPrices", values.slotPrices);
    return values;
}

} // namespace qv

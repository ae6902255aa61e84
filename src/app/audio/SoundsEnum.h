/*
 * Maps each occasion for a sound to the files that can be played for it, all fixed at compile
 * time. A SoundName holds views of its file names in a fixed array together with a count, and
 * hands out the filled part as a span. Sounds draws one file from that span for each play and
 * keeps its state by file, so two names with the same file act as one sound for throttling and
 * stopping. A name with no files is valid and makes every play request do nothing, so callers need
 * no check of their own.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The files behind one sound name: none for a silent name, or several of which each play picks
/// one. A file listed more often is picked more often.
class SoundName final {
public:
    // Takes string literals, whose characters last as long as the program; the views would dangle
    // over a temporary buffer. No arguments give a count of 0, and more than seven do not compile.
    template <class... Files>
    constexpr explicit SoundName(const Files*... files)
        : files_{files...}, count_(sizeof...(files)) {}

    // Covers only the first count_ entries, so the unused empty views at the end are never drawn.
    // The span points into this object and must not outlive it.
    std::span<const std::string_view> files() const { return {files_.data(), count_}; }

private:
    // Seven is exactly what HeroStep needs. A longer list requires a larger array, which makes
    // every name bigger.
    std::array<std::string_view, 7> files_;
    std::size_t count_;
};

/// Every sound that the game asks for, by the occasion it is played on.
struct SoundsEnum {
    /// Every file named here, once each.
    static std::vector<std::string> pathsToLoad();

    // Collectables.
    static constexpr SoundName CollCoinsDouble{"CollGrabbed2.mp3"};
    static constexpr SoundName CollEggGrabbed{"CollEggGrabbed.mp3"};
    static constexpr SoundName CollExpGrabbed{"UiStarJump1.mp3"};
    // Throttling goes by file, so two grabs in quick succession are both heard in full if they
    // draw different variants.
    static constexpr SoundName CollFoodGrabbed{"CollFoodGrabbed1.mp3", "CollFoodGrabbed2.mp3",
                                               "CollFoodGrabbed3.mp3"};
    // A file of its own, without a number, that is not among the three variants above.
    static constexpr SoundName CollFoodGrabbedWorm{"CollFoodGrabbed.mp3"};
    // The same file as CollCoinsDouble, so whichever is asked for second within 30 ms of a full
    // play is dropped.
    static constexpr SoundName CollGrabbed{"CollGrabbed2.mp3"};
    static constexpr SoundName CollSuper{"SuperItemGrabbed.mp3"};

    // Obstacles.
    static constexpr SoundName ObstTrigBranch{"ObstTrigBang.mp3"};
    static constexpr SoundName ObstTrigCloud{"ObstTrigCloud.mp3"};
    static constexpr SoundName ObstTrigFire{"ObstTrigFire.mp3"};
    static constexpr SoundName ObstTrigMud{"ObstTrigMud.mp3"};
    // Sounds the same as ObstTrigBranch and shares its repeat limits.
    static constexpr SoundName ObstTrigRake{"ObstTrigBang.mp3"};
    static constexpr SoundName ObstTrigTrap{"ObstTrigTrap.mp3"};

    // Windows and interface.
    static constexpr SoundName UiButtonAppears{"UiButtonPopUp.mp3"};
    static constexpr SoundName UiButtonNormal{"UiButton1.mp3", "UiButton1a.mp3"};
    static constexpr SoundName UiButtonSmall{"UiButton2.mp3"};
    static constexpr SoundName UiCoinAdded{"UiCoinAdd.mp3"};
    static constexpr SoundName UiCountUp{"UiCountUp2.mp3"};
    static constexpr SoundName UiCredits{"UiCredits.mp3"};
    static constexpr SoundName UiEggBreak{"UiEggBreak.mp3"};
    static constexpr SoundName UiEggReward{"UiEggReward.mp3"};
    static constexpr SoundName UiEggSold{"UiEggSold.mp3"};
    static constexpr SoundName UiExpAdded{"UiStarJump2.mp3"};
    // Also the file of CollExpGrabbed, while UiExpAdded has a different one.
    static constexpr SoundName UiExpStarJump{"UiStarJump1.mp3"};
    static constexpr SoundName UiGameStart{"UiGameStart.mp3"};
    static constexpr SoundName UiHenHouseAlert{"UiChickenHouseAlert.mp3"};
    static constexpr SoundName UiHenHouseIntro{"UiChickenMenuIn.mp3"};
    static constexpr SoundName UiHenHouseOutro{"UiChickenMenuOut.mp3"};
    // Shares its file with UiHenHouseAlert, so calling stopPlayingLoop for either name also
    // silences the other.
    static constexpr SoundName UiHudWatchOutAlert{"UiChickenHouseAlert.mp3"};
    static constexpr SoundName UiJabBought{"UiJabBought.mp3"};
    static constexpr SoundName UiJabDeselected{"UiJabSelectedDeselected.mp3"};
    // Deselecting one item and selecting another in the same moment is heard once, because both
    // names lead to one file and the second play is dropped.
    static constexpr SoundName UiJabSelected{"UiJabSelectedDeselected.mp3"};
    static constexpr SoundName UiLevelUp{"UiUpgrade.mp3"};
    static constexpr SoundName UiMissionDone{"UiMissionDone.mp3"};
    // The same file as UiLevelUp, so both events at once give one sound.
    static constexpr SoundName UiUpgradeOrUnlockSfx{"UiUpgrade.mp3"};
    static constexpr SoundName UiWindowIntro{"UiPopupIntro.mp3"};
    static constexpr SoundName UiWindowOutro{"UiPopupOutro.mp3"};

    // Power-ups.
    static constexpr SoundName PowerBanana{"PowerBanana.mp3"};
    static constexpr SoundName PowerBattery{"PowerBattery.mp3"};
    static constexpr SoundName PowerDoubleCoins{"PowerDoubleCoins.mp3"};
    static constexpr SoundName PowerGranade{"PowerGranade.mp3"};
    static constexpr SoundName PowerGranadeCough{"PowerGranadeCough.mp3"};
    // With no files, pick returns null before it searches, so p and playLooped end quietly. To
    // give such a name a sound, add the file here and the name to the list in pathsToLoad.
    static constexpr SoundName PowerMagnet{};
    static constexpr SoundName PowerMask{};
    static constexpr SoundName PowerRessurection{"PowerRessurection.mp3"};
    static constexpr SoundName PowerSlowMotion{"PowerSlowMotion.mp3"};
    static constexpr SoundName PowerSnack{"PowerSnack.mp3"};
    static constexpr SoundName PowerSpeedUp{"PowerSpeed1.mp3", "PowerSpeed2.mp3"};
    static constexpr SoundName PowerTwister{"PowerTwister.mp3"};
    static constexpr SoundName PowerTwisterShot{"PowerTwisterShot.mp3"};
    static constexpr SoundName PowerWorm{"PowerWorm.mp3"};

    // Surroundings.
    static constexpr SoundName AmbientBirdSong{};
    static constexpr SoundName AmbientFireplace{};
    static constexpr SoundName AmbientTreeNoise{};

    // The hero.
    static constexpr SoundName HeroCaughtByPrimary{"HeroCought.mp3"};
    // Shares its file with HeroInTrap, so being caught this way and being trapped sound alike.
    static constexpr SoundName HeroCaughtBySecondary{"HeroInTrap.mp3"};
    static constexpr SoundName HeroDoubleJump{"HeroDoubleJump.mp3"};
    static constexpr SoundName HeroEscapeRun{"HeroEscapeRun.mp3"};
    static constexpr SoundName HeroFall{};
    static constexpr SoundName HeroFlyUp{"HeroJump1.mp3"};
    static constexpr SoundName HeroGlide{};
    static constexpr SoundName HeroHitByBranch{};
    static constexpr SoundName HeroHitByRake{};
    static constexpr SoundName HeroHitsGround{};
    static constexpr SoundName HeroHitsPlatform{};
    static constexpr SoundName HeroInFire{"HeroOouch.mp3"};
    static constexpr SoundName HeroInMud{};
    static constexpr SoundName HeroInTrap{"HeroInTrap.mp3"};
    // HeroJump1.mp3 is not a variant here; it belongs to HeroFlyUp.
    static constexpr SoundName HeroJump{"HeroJump3.mp3", "HeroJump2.mp3"};
    static constexpr SoundName HeroSlip{};
    // Repeats act as weights: of the seven entries, three are HeroStep1, one is HeroStep2 and
    // three are HeroStep3, so an even draw gives the middle one once in seven steps. Each file is
    // still loaded just once.
    static constexpr SoundName HeroStep{"HeroStep1.mp3", "HeroStep1.mp3", "HeroStep1.mp3",
                                        "HeroStep2.mp3", "HeroStep3.mp3", "HeroStep3.mp3",
                                        "HeroStep3.mp3"};
    static constexpr SoundName HeroStepOnPlatform{};

    // The country woman.
    static constexpr SoundName BabaBreath{};
    static constexpr SoundName BabaCatchesHero{};
    static constexpr SoundName BabaHitsGround{};
    static constexpr SoundName BabaJump{};
    static constexpr SoundName BabaShout{"BabaShout.mp3"};
    static constexpr SoundName BabaSlipsOnBanana{"BabaSlipsOnBanana.mp3"};
    static constexpr SoundName BabaStep{};

    // The fox.
    static constexpr SoundName FoxCatchesHero{"FoxCatchesHero.mp3"};
    static constexpr SoundName FoxIdle{};
    static constexpr SoundName FoxJumpOut{};
    static constexpr SoundName FoxMissHero{"FoxMissHero.mp3"};
    static constexpr SoundName FoxShocked{};

    // The boy.
    static constexpr SoundName BoyAttack{};
    static constexpr SoundName BoyCatchesHero{"BoyCatchesHero.mp3"};
    static constexpr SoundName BoyGetsReadyToCatch{"BoyReadyToAttack.mp3"};
    static constexpr SoundName BoyJump{};
    static constexpr SoundName BoyMissHero{};
    static constexpr SoundName BoyShocked{};
    static constexpr SoundName BoyStep{};
};

} // namespace qv

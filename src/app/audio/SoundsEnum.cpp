/*
 * Gathers the files that have to be loaded before the sounds can be played by name. It walks a
 * fixed list of sound names and collects their files, leaving out those already collected. Sounds
 * takes the result from its end, so the order here also decides the order of loading:
 * BoyReadyToAttack.mp3 arrives first and CollGrabbed2.mp3 last.
 */
#include "app/audio/SoundsEnum.h"

#include <algorithm>

namespace qv {

std::vector<std::string> SoundsEnum::pathsToLoad() {
    // This list is kept by hand beside the constants in SoundsEnum. A new name with a file must be
    // added here too; otherwise, unless a listed name shares its file, the file is not loaded and
    // playing it does nothing, without a message. Names without files can be left out, since they
    // would add nothing. The array holds pointers, which can be compile-time constants because the
    // names are static.
    static constexpr std::array AUDIBLE{&CollCoinsDouble,
                                        &CollEggGrabbed,
                                        &CollExpGrabbed,
                                        &CollFoodGrabbed,
                                        &CollFoodGrabbedWorm,
                                        &CollGrabbed,
                                        &CollSuper,
                                        &ObstTrigBranch,
                                        &ObstTrigCloud,
                                        &ObstTrigFire,
                                        &ObstTrigMud,
                                        &ObstTrigRake,
                                        &ObstTrigTrap,
                                        &UiButtonAppears,
                                        &UiButtonNormal,
                                        &UiButtonSmall,
                                        &UiCoinAdded,
                                        &UiCountUp,
                                        &UiCredits,
                                        &UiEggBreak,
                                        &UiEggReward,
                                        &UiEggSold,
                                        &UiExpAdded,
                                        &UiExpStarJump,
                                        &UiGameStart,
                                        &UiHenHouseAlert,
                                        &UiHenHouseIntro,
                                        &UiHenHouseOutro,
                                        &UiHudWatchOutAlert,
                                        &UiJabBought,
                                        &UiJabDeselected,
                                        &UiJabSelected,
                                        &UiLevelUp,
                                        &UiMissionDone,
                                        &UiUpgradeOrUnlockSfx,
                                        &UiWindowIntro,
                                        &UiWindowOutro,
                                        &PowerBanana,
                                        &PowerBattery,
                                        &PowerDoubleCoins,
                                        &PowerGranade,
                                        &PowerGranadeCough,
                                        &PowerRessurection,
                                        &PowerSlowMotion,
                                        &PowerSnack,
                                        &PowerSpeedUp,
                                        &PowerTwister,
                                        &PowerTwisterShot,
                                        &PowerWorm,
                                        &HeroCaughtByPrimary,
                                        &HeroCaughtBySecondary,
                                        &HeroDoubleJump,
                                        &HeroEscapeRun,
                                        &HeroFlyUp,
                                        &HeroInFire,
                                        &HeroInTrap,
                                        &HeroJump,
                                        &HeroStep,
                                        &BabaShout,
                                        &BabaSlipsOnBanana,
                                        &FoxCatchesHero,
                                        &FoxMissHero,
                                        &BoyCatchesHero,
                                        &BoyGetsReadyToCatch};

    std::vector<std::string> paths;
    for (const SoundName* name : AUDIBLE) {
        // Goes through every variant of a name, since a play may draw any of them. HeroStep lists
        // seven entries but adds just three files.
        for (const std::string_view file : name->files()) {
            // Both repeats within a name and files shared between names are caught here.
            // UiStarJump1.mp3, for instance, enters with CollExpGrabbed, and UiExpStarJump then
            // adds nothing. A linear search over so short a list is cheap, and the vector keeps
            // the order of first mention, which a sorted set would lose.
            if (std::ranges::find(paths, file) == paths.end()) {
                // Copies the view into a string of its own, which the caller can move from.
                paths.emplace_back(file);
            }
        }
    }
    return paths;
}

} // namespace qv

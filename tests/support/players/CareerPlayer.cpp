/*
 * Takes the game from its main window through one run and back, spending coins on the way. playRun
 * buys an upgrade, lets startRun call chooseJabs for slots and jabs, then alternates between
 * playing and answering windows until the main window shows again. The missions that are still
 * open steer all of it: what is bought, what the RunPlayer wishes for and how far the hero goes
 * before he is given up. They are read afresh for each decision, as a run can complete them.
 */
#include "support/players/CareerPlayer.h"

#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/MissionEntry.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/shop/jabs/PowerUpWidget.h"
#include "screens/shop/jabs/Slot.h"
#include "support/GameRig.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/SecondChanceButton.h"
#include "world/missions/Missions.h"

#include <stdexcept>

namespace qv {
namespace {

constexpr Millis GLANCE = 400;
// At 400 ms a glance this allows 400 seconds of windows and waiting. Time spent inside
// playUntilStopped is not counted.
constexpr int MOST_GLANCES_AFTER_A_RUN = 1000;
constexpr int LONGEST_RUN_METRES = 1000;
constexpr int SURRENDER_METRES = 200;
/// A hero left alone goes on about this far.
constexpr int COASTING_METRES = 4;
/// Kept for what the missions may ask.
constexpr int SAVINGS = 1500;
constexpr int SLOTS_WANTED = 3;

} // namespace

// The upgrade comes first because it is bought from the main window, which startRun leaves. The
// mission slots are counted before the run too, so a mission that this run completes still has the
// run counted.
int CareerPlayer::playRun() {
    buyUpgrade();
    ++runs;
    for (const MissionEntry* mission : openMissions()) {
        ++runsInSlot[mission->id];
    }
    rig_.startRun([this] { chooseJabs(); });
    ground.startRun();

    // Overwritten after every stretch of play, not summed: the game's own distance already covers
    // what came before a second chance.
    int metres = 0;
    for (int glance = 0; !isAtMainWindow(); ++glance) {
        if (glance == MOST_GLANCES_AFTER_A_RUN) {
            // Fails with an account of what is on the screen.
            rig_.waitFor("TAP TO PLAY");
        }
        // A second chance or a golden egg can set the run going again.
        if (!rig_.c().engine->isPaused && !rig_.gsc().hero->fsm->isStopped()) {
            playUntilStopped();
            metres = rig_.gsc().gameState->stats.distance;
        }
        answerWindow();
        rig_.advance(GLANCE);
    }
    rig_.advance(2 * GLANCE);
    return metres;
}

// A pause alone is not enough, since windows in the middle of a run pause the engine too.
bool CareerPlayer::isAtMainWindow() {
    return rig_.c().engine->isPaused && !rig_.c().layouts->isLoadingPageUp() &&
           rig_.shows("TAP TO PLAY");
}

// The pointers lead into the active missions themselves, so use them at once and ask again after
// the game has moved on. Empty slots and finished missions are skipped.
std::vector<const MissionEntry*> CareerPlayer::openMissions() const {
    std::vector<const MissionEntry*> open;
    for (const auto& mission : rig_.gsc().missions->active) {
        if (mission && !mission->done()) {
            open.push_back(&mission->entry);
        }
    }
    return open;
}

bool CareerPlayer::missionAsksFor(const PowerUpEntry& powerUp) const {
    return std::ranges::any_of(openMissions(), [&](const MissionEntry* mission) {
        return mission->type == "UsePowerUp" && mission->itemName == powerUp.name;
    });
}

// Merges all open missions into one set of wishes. The types are matched by how they start, so one
// that begins with "DoubleJump" sets doubleJumps but not jumps.
Wishes CareerPlayer::wishes() const {
    Wishes wishes;
    for (const MissionEntry* mission : openMissions()) {
        const std::string& type = mission->type;
        wishes.items.insert(mission->itemName);
        wishes.jumps |= type.starts_with("Jump");
        wishes.doubleJumps |= type.starts_with("DoubleJump");
        wishes.flight |= type == "FlyFor" || mission->itemName == "Chmura";
        wishes.ground |= mission->inOneGame;
        if (type.ends_with("SecondaryNpc") || mission->itemName == "grenade") {
            wishes.grabbedBy.insert(mission->npcId);
        }
    }
    // Flying and staying on the ground exclude each other, and flight wins. A ground mission then
    // waits for a run without a flight wish.
    wishes.ground &= !wishes.flight;
    wishes.luresWoman = rig_.gsc().powerUp->hasPowerUp(PowerUp::BANANA_ID) &&
                        missionAsksFor(*rig_.c().cnt->cntPowerUp->getById(PowerUp::BANANA_ID));
    return wishes;
}

// The nearest goal among the missions wins. A mission with Begin 300 and End 400 aims at the
// middle, 350, and gives 346, because the hero coasts about 4 metres further. Without such
// missions the run is given up at 1000.
int CareerPlayer::metresToGiveUpAt() const {
    int metres = LONGEST_RUN_METRES;
    for (const MissionEntry* mission : openMissions()) {
        if (mission->Begin && mission->End) {
            metres = std::min(metres, (*mission->Begin + *mission->End) / 2 - COASTING_METRES);
        } else if (mission->type == "GetCaughtByPrimaryNpc") {
            metres = std::min(metres, SURRENDER_METRES);
        }
    }
    return metres;
}

// Buys at most one upgrade per call, the first in the list that can be afforded. The price is
// looked up by the present level, and SAVINGS must remain: a price of 700 needs 2200 coins.
// Power-ups at level 0 or at their highest level are passed over.
void CareerPlayer::buyUpgrade() {
    const ContentPowerUps& powerUps = *rig_.c().cnt->cntPowerUp;
    const Player& player = rig_.player();
    for (const int id : powerUps.collectablePowerUps) {
        const PowerUpEntry& powerUp = powerUps.entries.at(id);
        const int level = player.powerUpLevel(id);
        if (level > 0 && level < powerUp.maxLevel &&
            powerUp.levelUpCost.at(level) + SAVINGS <= player.getCoins()) {
            // The hen house needs a tap only while its UPGRADES label is not on the screen yet.
            if (!rig_.shows("UPGRADES")) {
                rig_.tapPicture("ui_hud_hen_house");
            }
            rig_.tapText("UPGRADES");
            rig_.advance(3 * GLANCE);
            // The one that is selected already takes no tap.
            rig_.driver().tap(*rig_.pictures(powerUp.asset).at(0));
            rig_.tapText("UPGRADE");
            rig_.tapPicture(UiTexturesEnum::EXIT_IMG);
            rig_.advance(2 * GLANCE);
            return;
        }
    }
}

// The slot is bought before the jabs, so that it can already take one of them. Tiles that a
// mission asks for are moved to the front, so they get the slots first; the others keep their
// order.
void CareerPlayer::chooseJabs() {
    rig_.advance(GLANCE);
    buySlot();
    const Player& player = rig_.player();
    std::vector<PowerUpWidget*> tiles = nodesOfType<PowerUpWidget>(rig_.driver().stage());
    std::stable_partition(tiles.begin(), tiles.end(),
                          [this](auto* tile) { return missionAsksFor(tile->jab); });
    for (PowerUpWidget* tile : tiles) {
        const PowerUpEntry& jab = tile->jab;
        // A mission's jab may eat into the savings, a treat may not. With 1000 coins, a jab
        // costing 100 is bought for a mission but not as a treat. playRun has already counted this
        // run, so treats fall on the second, fourth and later even runs.
        const int kept = missionAsksFor(jab) ? 0 : SAVINGS;
        const bool isTreat = jab.name == "banana" && runs % 2 == 0;
        const bool buys =
            (missionAsksFor(jab) || isTreat) && jab.cost.front() + kept <= player.getCoins();
        // A jab that the player already owns is tapped whatever the coins say.
        if (!tile->isLocked() && (buys || player.powerUps.hasPowerUp(jab.id))) {
            rig_.driver().tap(
                *shownWithTexture(*tile, rig_.c().assets->getScaledTexture(jab.asset)).at(0));
            rig_.advance(GLANCE);
        }
    }
}

// The count of open slots is also the index of the next one: with two open, price 2 and slot
// widget 2 belong to the third slot. One slot at most is bought per run.
void CareerPlayer::buySlot() {
    const int open = rig_.player().unlockedSlotsCount;
    if (open < SLOTS_WANTED &&
        rig_.c().defaults().slotPrices.at(open) + SAVINGS <= rig_.player().getCoins()) {
        rig_.driver().tap(*nodesOfType<Slot>(rig_.driver().stage()).at(open));
        rig_.advance(GLANCE);
    }
}

// Plays one stretch, up to the goal or whatever ends it sooner. Each stretch takes its own seed,
// so play after a second chance does not repeat the earlier choices, yet the whole career can be
// repeated from its first seed.
void CareerPlayer::playUntilStopped() {
    RunPlayer player(rig_, skill_, seed_++);
    player.wishes = wishes();
    auto ending = player.playTo(metresToGiveUpAt(), [&] {
        // This can only switch the lure off: once the banana is used, it stays off for the rest of
        // the stretch.
        player.wishes.luresWoman &= rig_.gsc().powerUp->hasPowerUp(PowerUp::BANANA_ID);
        ground.look(rig_.gsc());
        // The tutorial ends in a window.
        if (rig_.c().engine->isPaused) {
            player.liftFinger();
            rig_.advance(GLANCE);
            answerWindow();
        }
    });
    // At the goal a second player that never taps takes over, so the hero runs into his own end.
    // Its goal of 2000 metres is twice the longest run wanted.
    if (ending == RunPlayer::Ending::Goal) {
        player.liftFinger();
        ending = RunPlayer(rig_, NEVER_TAPPING).playTo(2 * LONGEST_RUN_METRES);
    }
    if (ending == RunPlayer::Ending::Stuck) {
        throw std::runtime_error("The run is stuck");
    }
}

// Taps at most one button, and none if it knows none of those shown, so playRun can call it at
// every glance.
void CareerPlayer::answerWindow() {
    Stage& stage = rig_.driver().stage();
    if (rig_.shows("PLAY ON?")) {
        const PowerUpEntry& life = rig_.c().cnt->cntPowerUp->entries.at(extraLifeId(rig_.c()));
        const int livesUsed = rig_.gsc().gameState->stats.secondChanceTimes;
        // A life is bought only for a mission and only once a run, but without regard to SAVINGS.
        // Otherwise the window is left alone and playRun keeps glancing.
        if (missionAsksFor(life) && livesUsed == 0 &&
            life.cost.front() <= rig_.player().getCoins()) {
            rig_.driver().tap(*nodesOfType<SecondChanceButton>(stage).at(0));
        }
        return;
    }
    // The last match is tapped, so the order of the search is the order of preference, lowest
    // first: a play picture gives way to BREAK, that to OKAY, and that to OK.
    std::vector<Node*> buttons = rig_.pictures(UiTexturesEnum::PLAY_IMG);
    for (const char* label : {"BREAK", "OKAY", "OK"}) {
        std::ranges::copy(shownWithText(stage, label), std::back_inserter(buttons));
    }
    if (!buttons.empty()) {
        rig_.driver().tap(*buttons.back());
    }
}

} // namespace qv

/*
 * Plays the real game through the test rig and checks which faults a `Ledger` names. The fixture
 * balances the ledger after each frame and gathers its faults in a list, so a test first asserts
 * that the list is empty, then upsets a figure and expects exactly one message. The ledger has to
 * be opened after a boot and before balancing, and again after a crash.
 */
#include "soak/Ledger.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "support/GameTest.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The soak's ledger over a game that the test plays, balanced after every frame as the soak does.
class SoakLedger : public GameTest {
protected:
    void bootAndOpen(const std::string& save) {
        boot(save);
        ledger_.open();
    }
    void play(Millis time) {
        for (const Millis end = host.clock.millis() + time; host.clock.millis() < end;) {
            driver().advanceFrames();
            ledger_.balance(visibleWindows(*this));
        }
    }
    GameStats& stats() { return ec().gameState->stats; }

    // `faults` and `report` stand before `ledger_` because it is built to use them, and members
    // are destroyed in reverse order.
    std::vector<std::string> faults;
    Report report;
    Ledger ledger_{*this, report, [this](const std::string& fault, const std::string&) {
                       faults.push_back(fault);
                   }};
};

TEST_F(SoakLedger, NamesEachCounterOfARunThatGrowsAfterTheRunIsPaid) {
    bootAndOpen(veteran(5, 100));
    startRun();
    play(1000);
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    tapPicture(UiTexturesEnum::RELOAD_IMG);
    waitFor("GAME RESULTS");
    play(500);
    ASSERT_THAT(faults, IsEmpty());

    const std::pair<int RunCounters::*, const char*> counters[] = {
        {&RunCounters::coins, "A run's coins grew after it was paid"},
        {&RunCounters::exp, "A run's experience grew after it was paid"},
        {&RunCounters::eggsCollected, "A run's eggs found grew after it was paid"},
        {&RunCounters::foodPiecesGrabbed, "A run's food grew after it was paid"},
    };
    for (const auto& [counter, fault] : counters) {
        faults.clear();
        ++(stats().*counter);
        // This balances about six frames, and the single expected message shows that one growth is
        // named once and not again in each frame.
        play(100);
        EXPECT_THAT(faults, ElementsAre(fault));
    }
}

/// The second-chance board spends a life that the player owns, and the game crashes after the
/// life has been saved as spent or before.
class SpentLife : public SoakLedger, public testing::WithParamInterface<bool> {};

TEST_P(SpentLife, IsNamedIfACrashGivesItBack) {
    const bool saved = GetParam();
    bootAndOpen(veteran(5, 100, R"({"player": {"powerUp": {"12": 1}}})"));
    startRun();
    play(500);
    gsc().hero->possibleGameOverByNpc();
    play(1500);
    PowerUpCollection& powerUps = *gsc().powerUp;
    powerUps.addPowerUp(extraLifeId(c()));
    powerUps.usePowerUp(extraLifeId(c()));
    if (saved) {
        c().mainModel->saveManager.saveData();
    }
    play(500);
    ASSERT_THAT(faults, IsEmpty());
    // Written off while the first game is still there; the boot then starts from the save as last
    // stored, with no exit in between.
    ledger_.writeOff();
    boot();
    ledger_.open();
    if (saved) {
        EXPECT_THAT(faults, IsEmpty());
    } else {
        // The file still holds the one life that the ledger has already seen used.
        EXPECT_THAT(faults, ElementsAre("A life is held in two places after a crash"));
    }
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, SpentLife, testing::Bool(), [](const auto& info) {
    return info.param ? "SavedAsSpent" : "LeftUnsaved";
});

} // namespace
} // namespace qv

/*
 * Plays runs through to their different ends and checks that coins, jabs and the results agree
 * with what a later boot() finds. StockedRun starts a run with one snack slotted and sets the coin
 * counter. Rows of Ending then bring that run to an end through a function that drives the
 * fixture. RunEndings goes on through the results to the main window, while MagnetAtTheEnd also
 * switches a magnet on between the start of the ending and the payment. Both need startWith()
 * first, because the counters they check belong to the run it starts.
 */
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/layouts/LayoutsManager.h"
#include "progress/MainModel.h"
#include "run/powerups/PowerUp.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/postrun/ResultColumn.h"
#include "support/ContentPatch.h"
#include "support/CourseTest.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "world/items/Collectables.h"

namespace qv {
namespace {

using Ui = UiTexturesEnum;

/// A run with one of three snacks in a slot and some coins collected.
class StockedRun : public CourseTest {
public:
    // Differs from the balances in the tables, so one payment can be told from none or two: 600
    // coins must end as 637, neither 600 nor 674.
    static constexpr int RUN_COINS = 37;

    // Goes through the real windows, so the snack leaves the stock as it does for a player: three
    // saved, one put in a slot, two left. The coins are written only once the run is RUNNING,
    // replacing whatever its counter held.
    void startWith(int coins) {
        useBareFlatWorld(host);
        boot(veteran(12, coins, R"({"player": {"powerUp": {"10": 3},
                                   "windowHints": {"tutorialJab1": 1, "tutorialJab2": 1}}})"));
        tap();
        tapPicture(c().cnt->cntPowerUp->getById(PowerUp::SNACK_ID)->asset);
        tapText("START");
        ASSERT_TRUE(reaches(FSM::RUNNING));
        ASSERT_EQ(snacks(), 2);
        stats().coins = RUN_COINS;
    }
    int snacks() { return player().powerUps.getPowerUpCount(PowerUp::SNACK_ID); }

    // Puts the woman 150 behind the hero at her starting height with no waiting time left, then
    // lets the game's own updates make the catch.
    void getCaught() {
        woman().x = hero().x - 150;
        woman().y = woman().starty;
        woman().waitTimeDuration = 0;
        ASSERT_TRUE(reaches(FSM::CATCHING_BY_PRIM_NPC, 10'000));
    }
    void playOn() { tapPicture("ui_pup_life"); }
    void close() { tapPicture(Ui::EXIT_IMG); }
    void retry() {
        tapPicture(Ui::PAUSE_BTN_IMG);
        tapPicture(Ui::RELOAD_IMG);
    }
    // For a run that got its second life. Six seconds without the results show that the old ending
    // no longer runs on; only then does the retry end the run for good.
    void runOnAndGiveUp() {
        ASSERT_TRUE(reaches(FSM::RUNNING));
        advance(6000);
        ASSERT_FALSE(shows("GAME RESULTS"));
        retry();
    }
    using CourseTest::runInto;
};

// One way for a run to end, with the balance before it and the balance expected after it.
struct Ending {
    const char* name;
    int coinsBefore;
    /// Without the run's own coins.
    int coinsAfter;
    // A plain function pointer accepts only lambdas without captures, so a row reaches the run
    // through its argument alone. The helpers it calls must therefore be public in StockedRun.
    void (*play)(StockedRun& run);
};

// The second life costs 500, as "Bought" shows: 600 becomes 100, and with the run's 37 coins the
// saved total is 137. A balance of 40 can't pay for it, so there the same tap leads to the store.
const Ending ENDINGS[] = {
    {"Ignored", 600, 600, [](StockedRun& run) { run.getCaught(); }},
    {"Declined", 600, 600,
     [](StockedRun& run) {
         run.getCaught();
         run.close();
     }},
    {"Bought", 600, 100,
     [](StockedRun& run) {
         run.getCaught();
         run.playOn();
         run.runOnAndGiveUp();
     }},
    {"StoreLeftEmptyHanded", 40, 40,
     [](StockedRun& run) {
         run.getCaught();
         run.playOn();
         // The store must still be open after eight seconds, so the offer's own time does not end
         // the run underneath it.
         run.advance(8000);
         ASSERT_TRUE(run.shows("STORE"));
         run.close();
     }},
    {"BoughtWithTheStoresBonus", 40, 40,
     [](StockedRun& run) {
         run.host.device.online = true;
         run.getCaught();
         run.playOn();
         run.tapPicture(Ui::STORE_VANDRELGAMES_IMG);
         // Deactivating and activating again stands for the player leaving for the page and coming
         // back. The bonus then pays for the life: it goes in, the price goes out, and the balance
         // is 40 again.
         run.driver().setActive(false);
         run.driver().setActive(true);
         run.advanceUntil([&] { return run.driver().runtime().isDisplayRunning(); });
         run.close();
         run.runOnAndGiveUp();
     }},
    {"Retry", 600, 600, [](StockedRun& run) { run.retry(); }},
    {"Trap", 600, 600, [](StockedRun& run) { run.runInto("Pulapka", FSM::TRAPPED); }},
    {"Fire", 600, 600, [](StockedRun& run) { run.runInto("Ognisko", FSM::IN_FIRE); }},
};

class RunEndings : public StockedRun, public testing::WithParamInterface<Ending> {};

TEST_P(RunEndings, SendOneGameOverAndConserveCoinsAndJabs) {
    startWith(GetParam().coinsBefore);
    // A reference, bound before the ending is played, so it sees each signal sent from here on.
    const int& gameOvers = count(buses().stateToWnd, GameStateToWndMediator::GAME_OVER);
    GetParam().play(*this);
    waitFor("GAME RESULTS");
    tapPicture(Ui::PLAY_IMG);
    waitFor("TAP TO PLAY");
    // Leaves time for a late second game over to be counted, or for a window to cover the main
    // one.
    advance(6000);

    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(shows("TAP TO PLAY"));
    // Starts again from what was saved, so the checks below don't rest on values held in memory.
    boot();
    EXPECT_EQ(player().getCoins(), GetParam().coinsAfter + RUN_COINS);
    // The slotted snack was never used, so it has to return to the stock: 3, then 2 during the
    // run, then 3 again.
    EXPECT_EQ(snacks(), 3);
}

INSTANTIATE_TEST_SUITE_P(Each, RunEndings, testing::ValuesIn(ENDINGS),
                         [](const auto& ending) { return ending.param.name; });

/// A run that ends while a magnet works, with coins lying near the edge of its reach: the far ones
/// are still on their way when the run is paid.
class MagnetAtTheEnd : public StockedRun, public testing::WithParamInterface<Ending> {
protected:
    // Must stay in ascending order: the last distance is taken as the farthest when the magnet's
    // reach is checked.
    static constexpr double COINS_AHEAD[] = {250, 600, 760, 800, 820, 835, 845};

    // Call it once an ending has begun. It waits until the hero stands still, so that the coins
    // keep the distances they are given except for what the magnet does.
    void switchMagnetOnAmongCoins() {
        // A fire slows the hero down first.
        ASSERT_TRUE(advanceUntil([&] { return hero().vx == 0; }, 2000));
        gsc().powerUp->useCollectablePowerUp(PowerUp::MAGNET_ID);
        ASSERT_GT(hero().powerUpParams.magnetDistance, COINS_AHEAD[std::size(COINS_AHEAD) - 1]);
        const CollectableEntry& coin =
            *c().cnt->cntCollectables->getById(CollectableEntry::COIN_ID);
        for (const double ahead : COINS_AHEAD) {
            gsc().collectables->putCollectableAtPoint(coin, hero().x + ahead,
                                                      hero().getSimpleCollisionPointY(), 0, 0);
        }
        // Brings the views up to date at once, because coinsInReach() skips items that have none.
        ec().worldViewPort->updateElementViews();
    }
    // Counts what the magnet could still take: items with a view, not yet grabbed, inside the
    // circle of its reach around the hero.
    long coinsInReach() {
        return std::ranges::count_if(gsc().collectables->active(), [this](const auto* item) {
            return item->view && !item->view->isGrabbed() &&
                   std::hypot(item->x - hero().x, item->y - hero().y) <=
                       hero().powerUpParams.magnetDistance;
        });
    }
    // Throws when the column is absent, so that missing results can't pass for a count of zero.
    int shownCoins() {
        for (const ResultColumn* column : nodesOfType<ResultColumn>(driver().stage())) {
            if (column->recordKey() == PlayerStatsTypes::RUN_BEST_COIN) {
                return column->value();
            }
        }
        throw std::runtime_error("the results show no coins");
    }
};

// The first two rows play the same catch. The test tells them apart by name and closes the offer
// for "OfferClosed" after the magnet is on.
const Ending STOPPED_ENDINGS[] = {
    {"OfferLapses", 600, 600, [](StockedRun& run) { run.getCaught(); }},
    {"OfferClosed", 600, 600, [](StockedRun& run) { run.getCaught(); }},
    {"Trap", 600, 600, [](StockedRun& run) { run.runInto("Pulapka", FSM::TRAPPED); }},
    {"Fire", 600, 600, [](StockedRun& run) { run.runInto("Ognisko", FSM::IN_FIRE); }},
};

INSTANTIATE_TEST_SUITE_P(Each, MagnetAtTheEnd, testing::ValuesIn(STOPPED_ENDINGS),
                         [](const auto& ending) { return ending.param.name; });

TEST_P(MagnetAtTheEnd, TheHeroTakesNothingOnceTheRunIsPaidAndTheResultsShowWhatIsOnDisk) {
    startWith(GetParam().coinsBefore);
    // The run is paid as its end is announced.
    std::optional<RunCounters> paid;
    long lyingInReach = 0;
    buses().stateToWnd.listen(GameStateToWndMediator::GAME_OVER, *this, [&] {
        // Copies the counters at the moment of the signal; a reference would follow later changes
        // and hide them.
        paid = stats();
        lyingInReach = coinsInReach();
    });
    GetParam().play(*this);
    switchMagnetOnAmongCoins();
    if (std::string_view(GetParam().name) == "OfferClosed") {
        close();
    }
    waitFor("GAME RESULTS");
    ASSERT_TRUE(paid);
    // This check and the next keep the test from passing emptily: some coins must have arrived
    // before the payment, and others must still lie within reach.
    ASSERT_GT(paid->coins, RUN_COINS) << "the magnet brought no coin while the hero was held";
    ASSERT_GT(lyingInReach, 0) << "every coin arrived before the run was paid";
    ASSERT_TRUE(advanceUntil([&] { return showsPicture(Ui::LEADERBOARD_BUTTON); }));
    advance(3000);

    EXPECT_EQ(stats().coins, paid->coins);
    EXPECT_EQ(stats().magnetizedItems, paid->magnetizedItems);
    EXPECT_TRUE(stats() == *paid) << "a counter changed after the run was paid";
    EXPECT_EQ(shownCoins(), paid->coins);
    // The paid count already includes the 37 coins set at the start, so they are not added again.
    EXPECT_EQ(player().getCoins(), GetParam().coinsAfter + paid->coins);
    // A crash while the results show.
    boot();
    EXPECT_EQ(player().getCoins(), GetParam().coinsAfter + paid->coins);
}

// Covers two ways out with a snack in a slot: from a paused run, and from the jabs' window before
// any start, where back exits the game.
TEST_F(StockedRun, JabsSurviveLeavingTheGameInAPauseOrFromTheSlots) {
    startWith(0);
    driver().back();
    restart();
    EXPECT_EQ(snacks(), 3);

    tap();
    tapPicture(c().cnt->cntPowerUp->getById(PowerUp::SNACK_ID)->asset);
    driver().back();
    EXPECT_TRUE(driver().runtime().hasExited());
    boot();
    EXPECT_EQ(snacks(), 3);
}

TEST_F(StockedRun, AnEggsLifeRestartsARetriedRunAndNoPauseCountsAsPlayed) {
    startWith(0);
    // The run has already lasted a little, so the expected time is this plus the two seconds
    // played below. The two pauses of five seconds must not count.
    const Millis before = stats().getRunTime();
    stats().eggs = 1;
    driver().back();
    advance(5000);
    tapPicture(Ui::RELOAD_IMG);
    waitFor("BREAK");
    // The extra life is the last of the rewards.
    host.random.fixed = 0.9999;
    tapText("BREAK");
    host.random.fixed.reset();
    ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }));

    const double x = hero().x;
    // Written straight into the counters; the display must pick it up, which proves that it is
    // being updated again after the restart.
    stats().coins = 321;
    advance(2000);
    EXPECT_GT(hero().x, x + 1000);
    EXPECT_TRUE(shows("321")) << "the counters stand still";

    driver().back();
    advance(5000);
    tapPicture(Ui::RELOAD_IMG);
    waitFor("GAME RESULTS");
    EXPECT_NEAR(player().statistics.getIntValue(PlayerStatsTypes::TIME_PLAYED), before + 2000, 100);
    EXPECT_EQ(snacks(), 3);
}

} // namespace
} // namespace qv

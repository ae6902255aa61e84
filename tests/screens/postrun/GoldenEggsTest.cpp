/*
 * Plays the window that offers a run's golden eggs before its results: an egg is sold for coins or
 * broken for a reward, and an extra life sends the run on. A test usually fixes the reward with
 * fillEggsWith, puts eggs into the run's statistics and ends the run, by giving up or by a catch.
 * Coins are compared with BALANCE. gameOvers rises when the run ends and again when the last egg
 * has been dealt with without winning a life. Delays are measured on the game's clock, to about a
 * frame.
 */
#include "app/assets/Assets.h"
#include "app/assets/ImageScaled.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "run/ports/WorldViewPort.h"
#include "screens/postrun/GoldenEggsWindow.h"
#include "screens/postrun/PostRunTest.h"
#include "support/host/RecordingAudio.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"
#include "world/items/Collectables.h"
#include "world/items/GoldenEggShuffler.h"

namespace qv {
namespace {

class GoldenEggs : public PostRunTest {
protected:
    // The eggs are set after the run has begun and before it is given up, because the window
    // offers what the run's statistics hold at its end.
    void openWithEggs(int count) {
        beginRun();
        stats().eggs = count;
        giveUpRun();
    }
    Point placeOf(std::string_view text) {
        return shownWithText(driver().stage(), text).at(0)->boundsIn(nullptr).centre();
    }
    /// The time on the game's clock until the condition holds, to the frame.
    Millis timeUntil(const std::function<bool()>& condition) {
        const Millis start = c().clock.millis();
        // A timeout after 5 s is recorded as a failure, but the elapsed time is still returned and
        // the test goes on.
        EXPECT_TRUE(advanceUntil(condition, 5000));
        return c().clock.millis() - start;
    }
    int eggsBroken() { return player().statistics.getIntValue(PlayerStatsTypes::EGGS_BROKEN); }
};

TEST_F(GoldenEggs, EachEggTakesOneActionHoweverManyFingersTry) {
    fillEggsWith("Exp", 1);
    openWithEggs(3);
    // The first egg sets out after 300 ms and flies for 350, so it can be dealt with from 650 ms
    // on. The tap at 400 ms comes too early; by 800 ms the egg is there.
    advance(400);
    driver().tap(placeOf("SELL FOR 20"));
    EXPECT_EQ(player().getCoins(), BALANCE) << "the first egg has not arrived";

    advance(400);
    // The counter leaves out the egg on the stand, so three eggs read X 2.
    EXPECT_TRUE(shows("X 2"));
    const Point sell = placeOf("SELL FOR 20");
    const Point smash = placeOf("BREAK");
    // Both buttons are held before either is let go. The sale is released first and takes the egg,
    // so the break that follows must find nothing to do.
    driver().press(sell, 0);
    driver().press(smash, 1);
    driver().release(sell, 0);
    driver().release(smash, 1);
    EXPECT_EQ(player().getCoins(), BALANCE + 20);
    EXPECT_EQ(eggsBroken(), 0);

    tapText("BREAK");
    waitFor("1 STAR");
    EXPECT_TRUE(shows("X 1"));
    tapText("SELL FOR 20");
    // With the last egg on the stand the counter disappears instead of reading 0.
    EXPECT_FALSE(shows("X 0"));
    waitFor("GAME RESULTS");
    EXPECT_EQ(stats().exp, 1);
    // Two of the three eggs were sold at 20 each, and the broken one gave the star.
    EXPECT_EQ(player().getCoins(), BALANCE + 40);
}

TEST_F(GoldenEggs, TheButtonsStandClearOfTheBoardsPlants) {
    // Buttons and plants are laid out on the board alone, so this holds at every shape or none.
    openWithEggs(1);
    advance(800);
    Node& window = *nodesOfType<GoldenEggsWindow>(driver().stage()).at(0);
    const Rect plants =
        shownWithTexture(window, c().assets->getScaledTexture(UiTexturesEnum::FLOWER_BOTTOM))
            .at(0)
            ->boundsIn(nullptr);
    for (const char* text : {"SELL FOR 20", "BREAK"}) {
        // The label's parent is the whole button, so its full area is compared with the plants.
        const Rect button = shownWithText(window, text).at(0)->parent()->boundsIn(nullptr);
        EXPECT_FALSE(button.intersects(plants)) << text;
    }
}

TEST_F(GoldenEggs, TheBigEggGlowsWithTwoHalosAtTheirOwnSizeAndStrength) {
    fillEggsWith("Exp", 1);
    openWithEggs(2); // the second keeps the window open while the halos pulse
    auto& window = *nodesOfType<GoldenEggsWindow>(driver().stage()).at(0);
    const Texture star = c().assets->getScaledTexture(UiTexturesEnum::BLEND_STAR);
    const Texture eggPicture = c().assets->getScaledTexture(UiTexturesEnum::JAJO);
    std::vector<const ImageScaled*> halos;
    for (const ImageScaled* image : nodesOfType<ImageScaled>(window)) {
        if (image->texture() == star) {
            halos.push_back(image);
        }
    }
    ASSERT_EQ(halos.size(), 2U);

    // The largest size each halo pulses from, and the brightness it reaches as a reward shows.
    std::vector<Point> peaks(2);
    // In each peak, x keeps the largest scale and y the highest alpha seen so far.
    for (int frame = 0; frame < 300; ++frame) {
        // Forty frames are about 670 ms, just after the egg has landed at 650 ms, so it is
        // measured at rest and can be broken.
        if (frame == 40) {
            double egg = 0;
            for (const ImageScaled* image : nodesOfType<ImageScaled>(window)) {
                if (image->texture() == eggPicture) {
                    // The same picture may be drawn more than once in the window; the largest is
                    // the egg on the stand.
                    egg = std::max(egg, image->scaleXNative());
                }
            }
            EXPECT_NEAR(egg, 2, 0.01) << "the egg on the stand";
            tapText("BREAK");
        }
        driver().advanceFrames();
        for (std::size_t i = 0; i < 2; ++i) {
            peaks[i] = {std::max(peaks[i].x, halos[i]->scaleXNative()),
                        std::max(peaks[i].y, halos[i]->alpha())};
        }
    }
    // Sorting by size makes the checks independent of the stage order: the smaller halo is the
    // strong one at 0.8, the larger the faint one at 0.15.
    std::ranges::sort(peaks, {}, &Point::x);
    EXPECT_NEAR(peaks[0].x, 3.5, 0.01);
    EXPECT_NEAR(peaks[0].y, 0.8, 1e-6);
    EXPECT_NEAR(peaks[1].x, 4.9, 0.01);
    EXPECT_NEAR(peaks[1].y, 0.15, 1e-6);
}

TEST_F(GoldenEggs, EachEggAndTheNextWindowComeOnTheirOwnDelayAfterTheAction) {
    constexpr Millis FRAME = 17;
    fillEggsWith("Exp", 1);
    openWithEggs(4);
    const auto counterReads = [this](const char* text) {
        return [this, text] { return shows(text); };
    };
    EXPECT_NEAR(timeUntil(counterReads("X 3")), 300, FRAME) << "the first egg";

    struct Step {
        const char* action;
        /// What shows once the next egg has come.
        const char* counter;
        Millis delay;
    };
    // Four eggs start with X 3. A sale brings the next egg after 300 ms, a break only after 1600
    // ms. A null counter stands for the last egg, where the wait is for X 1 to go away.
    for (const auto& [action, counter, delay] :
         {Step{"SELL FOR 20", "X 2", 300}, Step{"BREAK", "X 1", 1600},
          Step{"SELL FOR 20", nullptr, 300}}) {
        tapText(action);
        const Millis waited = counter ? timeUntil(counterReads(counter))
                                      : timeUntil([this] { return !shows("X 1"); });
        EXPECT_NEAR(waited, delay, FRAME) << action;
    }
    tapText("BREAK");
    // After the last egg the second game over is awaited, which comes 2100 ms after a break.
    EXPECT_NEAR(timeUntil([this] { return gameOvers == 2; }), 2100, FRAME) << "the last break";
}

TEST_F(GoldenEggs, AnEggCanBeDealtWithOnceItHasFlownToTheStand) {
    fillEggsWith("Exp", 1);
    openWithEggs(2);
    // X 1 means the first of the two eggs has left the counter and begun its flight.
    ASSERT_TRUE(advanceUntil([this] { return shows("X 1"); }));
    // It flies for 0.35 s.
    advance(300);
    const Point sell = placeOf("SELL FOR 20");
    driver().tap(sell);
    EXPECT_EQ(player().getCoins(), BALANCE);
    // The tap at 300 ms was ignored; 50 ms more complete the 350 ms flight, and the same tap now
    // sells the egg.
    advance(50);
    driver().tap(sell);
    EXPECT_EQ(player().getCoins(), BALANCE + 20);
}

TEST_F(GoldenEggs, TheLastEggSoldAtTheContentsPriceEndsTheWindowSoon) {
    patchContent(host, "defaultValues.json", R"({"goldenEggSellValue": 35})");
    fillEggsWith("Exp", 1);
    openWithEggs(1);
    // The price of 35 must appear on the button as well as in the payment.
    tapText("SELL FOR 35");
    EXPECT_EQ(player().getCoins(), BALANCE + 35);
    // A sale ends the window after 300 ms, against 2100 ms for a break of the last egg.
    EXPECT_NEAR(timeUntil([this] { return gameOvers == 2; }), 300, 17);
}

TEST_F(GoldenEggs, AWonLifeSendsTheRunOnAfterItHasShown) {
    fillEggsWith("ressurect", 1);
    openWithEggs(1);
    tapText("BREAK");
    EXPECT_NEAR(timeUntil([this] { return !c().engine->isPaused; }), 1500, 17);
}

TEST_F(GoldenEggs, TheEggsQuietTheRunsMusicAndAWonLifeTurnsItUpAgain) {
    fillEggsWith("ressurect", 1);
    beginRun();
    stats().eggs = 1;
    /// The volume of the track that started last, once its easing is over.
    const auto musicVolume = [this] {
        advance(2500);
        // Searches the history from its newest entry and skips whatever is not a track, so sound
        // effects played since do not count.
        const auto& played = host.audio.history();
        const auto track = std::ranges::find_if(
            played.rbegin(), played.rend(), [](const auto& playing) { return playing.isTrack; });
        EXPECT_NE(track->path.find("/run/"), std::string::npos);
        return track->options.volume;
    };
    const double loud = c().defaults().musicVolumeRun;
    EXPECT_EQ(musicVolume(), loud);
    // Ends the run by a catch instead of giving it up, which leads to the eggs in the same way.
    gsc().hero->possibleGameOverByNpc();
    waitFor("WHAT'S IN THE EGG?");
    EXPECT_EQ(musicVolume(), c().defaults().musicVolumeQuiet);
    tapText("BREAK");
    ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }));
    EXPECT_EQ(musicVolume(), loud);
}

TEST_F(GoldenEggs, ARewardIsNamedByItsKindAndAmount) {
    struct Case {
        const char* collectable;
        int amount;
        const char* label;
    };
    // The cases cover singular and plural for coins and stars, the amount in front of other items,
    // and a single item named without its amount. Each one plays a run of its own with one egg.
    for (const auto& [collectable, amount, label] : {
             Case{"Moneta", 1, "1 COIN"},
             Case{"Moneta", 5, "5 COINS"},
             Case{"Exp", 1, "1 STAR"},
             Case{"Exp", 3, "3 STARS"},
             Case{"Jablko", 2, "2 X APPLE"},
             Case{"SuperMoneta", 1, "SUPER COIN"},
         }) {
        fillEggsWith(collectable, amount);
        openWithEggs(1);
        tapText("BREAK");
        EXPECT_TRUE(advanceUntil([&] { return shows(label); }, 1000)) << label;
    }
}

TEST_F(GoldenEggs, AnExtraLifeResumesTheRunAndLeavesTheStockAndTheOtherEggs) {
    fillEggsWith("ressurect", 1);
    beginRun();
    const int life = extraLifeId(c());
    stats().eggs = 3;

    // Breaks an egg and checks that the run really goes on: the hero covers more than 300 in a
    // second, and the run clock gains only about that second, not the time the window was open.
    const auto winALife = [&] {
        tapText("BREAK");
        const Millis played = stats().getRunTime();
        waitFor("EXTRA LIFE");
        ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }));
        const double x = gsc().hero->x;
        advance(1000);
        EXPECT_GT(gsc().hero->x, x + 300);
        EXPECT_NEAR(static_cast<double>(stats().getRunTime() - played), 1000, 100);
        EXPECT_TRUE(showsPicture(UiTexturesEnum::PAUSE_BTN_IMG));
    };

    gsc().hero->possibleGameOverByNpc();
    waitFor("WHAT'S IN THE EGG?");
    // One life is put in stock beforehand. A count of 1 afterwards shows that the won life was
    // neither added to the stock nor paid for from it.
    player().powerUps.addPowerUp(life);
    winALife();
    EXPECT_EQ(player().powerUps.getPowerUpCount(life), 1);
    EXPECT_EQ(stats().eggs, 2);

    // The second end comes from giving up, which must offer the remaining eggs and allow a revival
    // just like the catch.
    giveUpRun();
    winALife();
    EXPECT_EQ(player().powerUps.getPowerUpCount(life), 1);
    // Two ends of the run make two game overs; an egg that gives a life adds none.
    EXPECT_EQ(gameOvers, 2);

    gsc().hero->possibleGameOverByNpc();
    tapText("SELL FOR 20");
    waitFor("GAME RESULTS");
}

TEST_F(GoldenEggs, ARunThatAnEggRevivesIsCountedAndPaidOnceWhenItEnds) {
    fillEggsWith("ressurect", 1);
    beginRun();
    stats().coins = 10;
    stats().eggs = 1;
    gsc().hero->possibleGameOverByNpc();
    tapText("BREAK");
    ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }));
    advance(1000);
    // The run first ends with 10 coins and then with 15. Paying at both ends would give 25, so 15
    // shows that the total is paid once.
    stats().coins += 5;
    giveUpRun();
    // Distance and time are read before the replay is tapped, while the ended run's figures still
    // stand.
    const int distance = stats().distance;
    const Millis played = stats().getRunTime();
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");

    const PlayerStatistics& lasting = player().statistics;
    EXPECT_EQ(player().getCoins(), BALANCE + 15);
    EXPECT_EQ(lasting.getIntValue(PlayerStatsTypes::COINS_COLL_TOTAL), 15);
    EXPECT_EQ(lasting.getIntValue(PlayerStatsTypes::RUN_DIST_TOTAL), distance);
    EXPECT_EQ(lasting.getIntValue(PlayerStatsTypes::TIME_PLAYED), played);
    // One entry in the series means that the revived run counts as a single run.
    EXPECT_THAT(lasting.runSerie(), testing::ElementsAre(distance));
}

TEST_F(GoldenEggs, ALifeWonBeforeTheIgnoredOfferTimesOutIsNotTakenBack) {
    fillEggsWith("ressurect", 1);
    beginRun();
    stats().eggs = 1;
    gsc().hero->possibleGameOverByNpc();
    waitFor("BREAK");
    const Node& button = *shownWithText(driver().stage(), "BREAK").at(0);
    // The button is pressed as soon as it can be touched, so the life is won as early as the
    // window allows.
    ASSERT_TRUE(advanceUntil([&] { return button.isTouchableOnStage(); }));
    driver().press(placeOf("BREAK"));
    driver().release(placeOf("BREAK"));
    EXPECT_TRUE(advanceUntil([&] { return !c().engine->isPaused; }, 2000));
}

TEST_F(GoldenEggs, WithNothingToWinTheEggStaysToBeSold) {
    patchContent(host, "worlds.json", R"({"1": {"eggRewards": []}})");
    openWithEggs(1);
    tapText("BREAK");
    // The empty reward list is reported as an error, which has to be taken here as expected. The
    // egg does not count as broken and can still be sold.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("holds no reward")));
    EXPECT_EQ(eggsBroken(), 0);
    tapText("SELL FOR 20");
    waitFor("GAME RESULTS");
}

TEST_F(GoldenEggs, ARewardWithoutATitleIsNamedAfterItsPowerUp) {
    fillEggsWith("speedUp", 2);
    openWithEggs(1);
    const PowerUpEntry& powerUp = *c().cnt->cntPowerUp->getByName("speedUp");
    player().unlockPowerUp(c().cnt->cntPowerUp->idOf("speedUp"));
    // The draw is set up again after the unlock; in the reverse order it would have been prepared
    // from the state before it.
    ec().gameState->goldenEggDrawMachine->initForWorld(ec().gameState->world);
    tapText("BREAK");
    waitFor("2 X " + powerUp.title);
}

TEST_F(GoldenEggs, AnEggInTheLastEggIsOfferedInTurn) {
    fillEggsWith("Jajko", 1);
    openWithEggs(1);
    tapText("BREAK");
    // The egg won from the last egg goes onto the stand, so the window stays open until that one
    // is sold too.
    waitFor("GOLDEN EGG");
    tapText("SELL FOR 20");
    waitFor("GAME RESULTS");
    EXPECT_EQ(gameOvers, 2);
}

TEST_F(GoldenEggs, ACoinAndAnEggStillFlyingToTheirCountersWhenTheRunIsGivenUpArePaidWithIt) {
    fillEggsWith("Exp", 1);
    patchContent(host, "levelUp.json", R"({"5": {"collectables": ["Moneta", "Jajko"]}})");
    beginRun();
    const HeroState& hero = *gsc().hero;
    // The items go 400 ahead of the hero at his collision height, so he has to be running to reach
    // them.
    ASSERT_TRUE(advanceUntil([&] { return hero.fsm->currentState == FSM::RUNNING; }));
    std::vector<CollectableElement*> items;
    for (const char* id : {"Moneta", "Jajko"}) {
        gsc().collectables->putCollectableAtPoint(*c().cnt->cntCollectables->getById(id),
                                                  hero.x + 400, hero.getSimpleCollisionPointY(), 0,
                                                  0);
        items.push_back(gsc().collectables->active().back());
    }
    // The views are brought up to date before the wait below reads item->view.
    ec().worldViewPort->updateElementViews();
    ASSERT_TRUE(advanceUntil([&] {
        return std::ranges::all_of(items, [](auto* item) { return item->view->isGrabbed(); });
    }));
    // The test needs both items grabbed but not yet counted; one that has already arrived would
    // prove nothing.
    ASSERT_EQ(stats().coins + stats().eggs, 0) << "an item has arrived already";
    // An item that arrives is counted and leaves the world's list.
    const auto stillFlying = [&] {
        return stats().coins + stats().eggs == 0 && std::ranges::all_of(items, [&](auto* item) {
                   return std::ranges::count(gsc().collectables->active(), item) == 1 &&
                          item->view->isGrabbed();
               });
    };
    // Given up as quickly as a hand can, while both are still on their way.
    driver().back();
    ASSERT_TRUE(advanceUntil([&] { return canReachPicture(UiTexturesEnum::RELOAD_IMG); }));
    ASSERT_TRUE(stillFlying()) << "an item arrived before the give-up was tapped";
    driver().tap(*pictures(UiTexturesEnum::RELOAD_IMG).at(0));
    // The window slides out before the run ends, and the flights must outlast that too.
    bool flyingAtTheEnd = true;
    ASSERT_TRUE(advanceUntil([&] {
        // Refreshed on each check until the run ends, then frozen. It thus keeps the last state
        // before the end, when the flights were not yet settled.
        flyingAtTheEnd = gameOvers > 0 ? flyingAtTheEnd : stillFlying();
        return gameOvers > 0;
    }));
    ASSERT_TRUE(flyingAtTheEnd) << "an item arrived before the run was given up";

    waitFor("SELL FOR 20");
    // The coin in flight is counted with the run and paid, and the egg in flight is offered for
    // sale: 1 + 20 = 21.
    EXPECT_EQ(stats().coins, 1);
    EXPECT_EQ(player().getCoins(), BALANCE + 1);
    advance(800);
    tapText("SELL FOR 20");
    EXPECT_EQ(player().getCoins(), BALANCE + 21);
    // After a restart the balance must be the same and no egg may be left over, so neither item is
    // paid a second time.
    restart();
    EXPECT_EQ(player().getCoins(), BALANCE + 21);
    EXPECT_EQ(player().goldenEggs, 0);
}

} // namespace
} // namespace qv

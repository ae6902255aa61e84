/*
 * Each test starts a run in a headless game, has the hero caught, and then acts on the paid offer
 * to carry on through the same button, store and window calls. The fixture's helpers go in order:
 * runWith first, then getCaught, which returns once the offer shows, then playOn, decline or
 * leaveStore. Results are read from the player's coins, the number of endings counted on the bus,
 * and whether the hero really runs on afterwards. Time passes only through the driver and advance
 * calls, so limits can be checked to within milliseconds. The parameterised suite at the end
 * repeats the layout and veil checks at several screen widths.
 */
#include "app/assets/Assets.h"
#include "app/assets/Filters.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/display/Quad.h"
#include "progress/Player.h"
#include "run/buses/Mediator.h"
#include "run/powerups/PowerUp.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HudWindow.h"
#include "screens/hud/SecondChanceHud.h"
#include "screens/shop/store/StoreWindow.h"
#include "support/CourseTest.h"
#include "support/Scene.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/SecondChanceButton.h"
#include "ui/gauges/RunCounterDisplays.h"
#include "world/missions/Missions.h"

#include <fmt/core.h>

#include <set>

namespace qv {
namespace {

class SecondChance : public CourseTest {
protected:
    static constexpr int LEVEL = 10;

    explicit SecondChance(const HeadlessOptions& options = {}) : CourseTest(options) {}

    /// Starts a run, and counts its endings. `more` is merged over the save.
    void runWith(int coins, std::string_view more = "{}") {
        runOnCourse({}, veteran(LEVEL, coins, more));
        keepWomanWaiting();
        // The handler only adds to the count, and runWith never resets it. A test that calls
        // runWith in a loop therefore checks the total over its runs.
        buses().stateToWnd.listen(GameStateToWndMediator::GAME_OVER, *this,
                                  [this] { ++gameOvers; });
    }

    // Waits until the offer is on screen. Tests that look at the time between the catch and the
    // offer call possibleGameOverByNpc themselves.
    void getCaught() {
        hero().possibleGameOverByNpc();
        waitFor("PLAY ON?");
    }
    // Takes the first button on the stage and throws if there is none, so an offer must be
    // showing. With enough coins or a stored life the tap carries the run on; otherwise it opens
    // the store.
    void playOn() { driver().tap(*nodesOfType<SecondChanceButton>(driver().stage()).at(0)); }
    void decline() { tapPicture(UiTexturesEnum::EXIT_IMG); }
    // The first half second runs with the store still open, the second after it was told to close.
    // That second 500 ms already uses up part of the time the returning offer stands, which the
    // timing test has to subtract.
    void leaveStore() {
        advance(500);
        c().windowsManager->leaveStore();
        advance(500);
    }
    // Returns an empty string when the button shows no text, so a missing price fails the
    // comparison instead of reading past the end of the vector.
    std::string shownPrice() {
        const std::vector<std::string> price =
            shownTexts(*nodesOfType<SecondChanceButton>(driver().stage()).at(0));
        return price.empty() ? "" : price.front();
    }
    // Not a pure query: it plays six more seconds and asks for over 3000 units of progress, a
    // running engine and no offer on screen. Loops rely on this to put distance between one catch
    // and the next.
    bool runGoesOn() {
        const double x = hero().x;
        keepWomanWaiting();
        advance(6000);
        return hero().x > x + 3000 && !c().engine->isPaused && !shows("PLAY ON?");
    }

    // A count rather than a flag, so that a run ending twice would fail the checks for exactly 1.
    int gameOvers = 0;
};

TEST_F(SecondChance, TheOfferOutwaitsTheStoreAndDecliningItEndsTheRunAtOnce) {
    // One coin short of the first price of 500, so the tap leads to the store and coming back
    // still buys nothing.
    runWith(499);
    getCaught();
    playOn();
    advance(10'000);
    leaveStore();
    EXPECT_EQ(gameOvers, 0);
    decline();
    // No time is advanced after the tap, so the ending has to be announced during the tap itself.
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(shows("PLAY ON?"));
}

TEST_F(SecondChance, TheBoardComesASecondAfterTheCatchAndAfterTheStoreStandsForItsTimeOut) {
    runWith(0);
    hero().possibleGameOverByNpc();
    // 980 ms and then 980 + 40 = 1020 ms bracket the one-second delay with 20 ms of slack on
    // either side.
    advance(980);
    EXPECT_FALSE(shows("PLAY ON?"));
    advance(40);
    EXPECT_TRUE(shows("PLAY ON?"));

    playOn();
    leaveStore();
    // The offer stands again once the store has slid out, for the catch's length less 300 ms.
    const Millis standsFor = c().defaults().gameOverNpcCaughtHeroDuration - 300;
    // OUTRO_TIME is in seconds. Of the 500 ms that leaveStore waits after closing, only what is
    // left after the slide counts against the offer: a slide of 0.3 s would leave 200 ms already
    // spent.
    const Millis sinceStoreLeft = 500 - static_cast<Millis>(WindowsManager::OUTRO_TIME * 1000);
    // Stops 50 ms before the offer runs out; the next 100 ms carry the clock 50 ms past that
    // point.
    advance(standsFor - sinceStoreLeft - 50);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_TRUE(shows("PLAY ON?"));
    advance(100);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(shows("PLAY ON?"));
}

TEST_F(SecondChance, LivesCostTheContentsPricesInTurnAndTheLastPriceEverAfter) {
    runWith(0);
    const std::vector<int>& prices = c().cnt->cntPowerUp->entries.at(extraLifeId(c())).cost;
    // Three prices keep the indexes below valid. With exactly three, the lives used are 0, 1, 1, 2
    // and 7, and the last two must both show prices[2].
    ASSERT_GE(prices.size(), 3U);
    const int n = static_cast<int>(prices.size());
    for (const auto& [livesUsed, price] : std::vector<std::pair<int, int>>{
             {0, prices[0]},
             {1, prices[1]},
             {n - 2, prices[n - 2]},
             {n - 1, prices[n - 1]},
             {n + 4, prices[n - 1]},
         }) {
        // Writing the count directly reaches any step of the price list without buying the lives
        // before it.
        stats().secondChanceTimes = livesUsed;
        getCaught();
        EXPECT_EQ(shownPrice(), std::to_string(price)) << livesUsed;
        // Frees the hero without a purchase, so the count stays under the loop's control.
        hero().releaseHero();
        ASSERT_TRUE(runGoesOn());
    }
}

TEST_F(SecondChance, TheHeartBeatsQuickThenSlowUntilTheOfferIsTaken) {
    runWith(0);
    getCaught();
    const SecondChanceButton& button = *nodesOfType<SecondChanceButton>(driver().stage()).at(0);
    const std::string& heartPicture = c().cnt->cntPowerUp->entries.at(extraLifeId(c())).asset;
    const Node* heart = nullptr;
    // The same picture may be drawn elsewhere on the stage, so only the one sitting directly in
    // the button is accepted.
    for (const Node* picture : pictures(heartPicture)) {
        if (picture->parent() == &button) {
            heart = picture;
        }
    }
    ASSERT_NE(heart, nullptr);
    std::vector<Millis> beats;
    double smallest = 1e9;
    double largest = 0;
    double last = heart->scaleX();
    for (int frame = 0; frame < 90; ++frame) {
        driver().advanceFrames();
        const double now = heart->scaleX();
        // A beat shows as a jump of more than 5% from one frame to the next. Shrinking and slow
        // changes are passed over, so each beat is recorded once, at its rise.
        if (now > last * 1.05) {
            beats.push_back(host.clock.millis());
        }
        smallest = std::min(smallest, now);
        largest = std::max(largest, now);
        last = now;
    }
    EXPECT_NEAR(largest / smallest, 1.2, 0.02);
    // A beat of 0.2 s, then one of 0.5 s, in turn.
    ASSERT_GE(beats.size(), 3U);
    for (std::size_t i = 1; i < beats.size(); ++i) {
        const Millis gap = beats[i] - beats[i - 1];
        EXPECT_TRUE(std::abs(gap - 200) <= 17 || std::abs(gap - 500) <= 17) << gap;
        if (i > 1) {
            // Two neighbouring gaps must add up to 700 ms, which proves that they alternate: two
            // quick ones would give 400 and two slow ones 1000.
            EXPECT_NEAR(static_cast<double>(gap + beats[i - 1] - beats[i - 2]), 700, 17);
        }
    }

    playOn();
    // Read after the tap, whatever size the heart has at that moment. Exact equality is meant, as
    // a stopped animation leaves the value untouched.
    const double held = heart->scaleX();
    advance(500);
    EXPECT_EQ(heart->scaleX(), held) << "the heart stops with the offer";
}

TEST_F(SecondChance, ThePlankFitsHeartCoinAndPriceAndGrowsWithTheDigits) {
    runWith(0);
    const PowerUpEntry& life = c().cnt->cntPowerUp->entries.at(extraLifeId(c()));
    const Rect heart = c().assets->getScaledImage(life.asset)->localBounds();
    const Rect coinSize = c().assets->getScaledImage(UiTexturesEnum::COIN_SMALL)->localBounds();
    std::vector<std::pair<double, double>> plankAndPrice;
    // The first and last prices give two labels of different widths, which the comparison after
    // the loop needs.
    for (const int livesUsed : {0, static_cast<int>(life.cost.size()) - 1}) {
        const std::string price = std::to_string(life.cost.at(livesUsed));
        SCOPED_TRACE(price);
        stats().secondChanceTimes = livesUsed;
        getCaught();
        SecondChanceButton& button = *nodesOfType<SecondChanceButton>(driver().stage()).at(0);
        const auto part = [&](std::string_view texture) -> Node& {
            return *shownWithTexture(button, c().assets->getScaledTexture(texture)).at(0);
        };
        const Node& plankPicture = part(UiTexturesEnum::BUTTON_NORMAL_1);
        const Rect plank = plankPicture.boundsIn(&button);
        const Rect coin = part(UiTexturesEnum::COIN_SMALL).boundsIn(&button);
        // The text found is a part of the label, so its parent is measured to get the width of the
        // whole price.
        const Node& label = *shownWithText(button, price).at(0)->parent();
        const Rect priced = label.boundsIn(&button);

        // The heart's pivot is its centre.
        EXPECT_NEAR(coin.width, 0.85 * coinSize.width, 1e-9);
        EXPECT_NEAR(coin.left(), heart.width / 2, 1e-9) << "the coin follows the heart";
        EXPECT_NEAR(coin.centre().y, 0, 5) << "level with the heart";
        EXPECT_GT(priced.left(), coin.right());
        EXPECT_NEAR(plank.height, 0.85 * heart.height, 1e-9);
        // The tolerance of 12 leaves room for the small gaps between heart, coin and price, whose
        // exact size is not pinned here.
        EXPECT_NEAR(plank.width, 1.5 * heart.width + coin.width + priced.width, 12);
        EXPECT_EQ(plankPicture.filter(), Filters::BRIGHTNESS_FILTER);
        plankAndPrice.emplace_back(plank.width, priced.width);
        hero().releaseHero();
        ASSERT_TRUE(runGoesOn());
    }
    EXPECT_GT(plankAndPrice[1].second, plankAndPrice[0].second);
    // Subtracting the two planks cancels heart, coin and gaps, so the growth can be held to the
    // label's growth almost exactly, unlike the looser width check above.
    EXPECT_NEAR(plankAndPrice[1].first - plankAndPrice[0].first,
                plankAndPrice[1].second - plankAndPrice[0].second, 1e-9);
}

TEST_F(SecondChance, PlayingOnClicksAndAPressThatWandersOffNeitherClicksNorBuys) {
    // Exactly the first price, so a press wrongly taken as a tap would show at once as an empty
    // purse.
    runWith(500);
    getCaught();
    const auto clicks = [this] { return host.audio.timesPlayed("UiButton2"); };
    const int before = clicks();
    const Point button =
        nodesOfType<SecondChanceButton>(driver().stage()).at(0)->boundsIn(nullptr).centre();
    driver().press(button);
    // The finger goes down on the button but is lifted 600 units below it, and the release is what
    // must not count.
    driver().move({button.x, button.y + 600});
    driver().release({button.x, button.y + 600});
    advance(100);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(player().getCoins(), 500);
    EXPECT_TRUE(shows("PLAY ON?"));

    playOn();
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(player().getCoins(), 0);
}

// A life that an egg gave waits in the player's stock until the run goes on, and stays there if
// the game closes first. Two fingers on the heart at once still use one life.
TEST_F(SecondChance, ALifeTheSaveHoldsIsUsedBeforeAnyCoinIsAsked) {
    struct Case {
        int lives;
        int coins;
        int fingers;
    };
    // The first case can pay only with the life. In the second, a second use would have to cost
    // coins; in the third, it would leave 0 lives instead of 1.
    for (const auto& [lives, coins, fingers] : {Case{1, 0, 1}, Case{1, 2009, 2}, Case{2, 600, 2}}) {
        SCOPED_TRACE(fmt::format("{} lives, {} coins, {} fingers", lives, coins, fingers));
        const int life = PowerUp::RESSURECT_ID;
        // Doubled braces are literal ones in fmt, so one life gives a powerUp object that maps the
        // life's id to 1.
        runWith(coins, fmt::format(R"({{"player": {{"powerUp": {{"{}": {}}}}}}})", life, lives));
        getCaught();
        const Point heart =
            nodesOfType<SecondChanceButton>(driver().stage()).at(0)->boundsIn(nullptr).centre();
        for (int finger = 0; finger < fingers; ++finger) {
            // All fingers are down before the first one lifts, so both touches are under way
            // together.
            driver().press({heart.x + 10 * finger, heart.y}, finger);
        }
        for (int finger = 0; finger < fingers; ++finger) {
            driver().release({heart.x + 10 * finger, heart.y}, finger);
        }
        EXPECT_EQ(player().getCoins(), coins);
        EXPECT_EQ(player().powerUps.getPowerUpCount(life), lives - 1);
        EXPECT_EQ(stats().secondChanceTimes, 1);
        EXPECT_TRUE(runGoesOn());
        EXPECT_EQ(gameOvers, 0);
    }
}

TEST_F(SecondChance, EveryOfferJudgesTheMissionsOnWhereARunEnds) {
    // The patch comes before runWith so that the run starts with this single mission. Its area is
    // wide enough to hold the place of the catch, wherever that falls.
    patchContent(host, "missions.json", R"({"missions": [{"id": 1, "type": "FinishGameInArea",
        "Begin": 0, "End": 100000, "count": 1, "reward": 1, "asset": "JUMP",
        "description": "END A RUN"}]})");
    runWith(1000);
    ASSERT_EQ(gsc().missions->active.size(), 1U);
    getCaught();
    EXPECT_EQ(gsc().missions->finishedMissions.size(), 1U);
    playOn();
    EXPECT_TRUE(runGoesOn());
    EXPECT_EQ(gsc().missions->finishedMissions.size(), 1U) << "done, even though the run went on";
}

TEST_F(SecondChance, TheBoardShowsTheBalanceAsItChanges) {
    runWith(1234);
    getCaught();
    EXPECT_TRUE(shows("1234"));
    // Nothing advances the clock before the next check, so the text must follow the purse
    // directly.
    player().addCoins(1);
    EXPECT_TRUE(shows("1235"));
}

TEST_F(SecondChance, LeavingTheStoreBuysNothingOnceTheBoardHasStoppedWaiting) {
    runWith(0);
    getCaught();
    playOn();
    player().addCoins(500);
    // The hero is freed while the store is still open. The 500 coins would cover the first price,
    // so an unchanged purse shows that closing the store did not complete the purchase.
    hero().releaseHero();
    leaveStore();
    EXPECT_EQ(player().getCoins(), 500);
    EXPECT_TRUE(runGoesOn());
}

TEST_F(SecondChance, TheFigureLeansOutFromBehindTheCardsLowerLeft) {
    runOnCourse({}, veteran(LEVEL, 0, R"({"player": {"stats": {"rdb": 5000}}})"));
    keepWomanWaiting();
    getCaught();
    advance(500);
    Node& board = *nodesOfType<SecondChanceHud>(driver().stage()).at(0);
    const auto only = [&](std::string_view texture) {
        return shownWithTexture(board, c().assets->getScaledTexture(texture))
            .at(0)
            ->boundsIn(nullptr);
    };
    const Rect card = only(UiTexturesEnum::CENTER_BOARD_IMG);
    const Rect figure = only(UiTexturesEnum::CHARACTER);
    // It leans out from behind the card's lower half, its foot tucked behind the card: below the
    // card shows at most the corner of its turned picture, and no tuft that would stand on the
    // woman caught beneath.
    EXPECT_GT(figure.centre().y, card.centre().y);
    // Vertical positions grow downwards, so a larger top means that the figure starts lower than
    // the card.
    EXPECT_GT(figure.top(), card.top());
    EXPECT_LT(figure.bottom() - card.bottom(), 0.05 * figure.height);
    EXPECT_LT(figure.centre().x, card.left() + card.width / 4);

    // The card hangs a third of the way down, centred over a veil that dims the run by half.
    const double width = c().layouts->stageWidth();
    const double height = c().layouts->stageHeight();
    // Measured in the board's own space, not the stage's as above, to compare with the layout's
    // width and height.
    const Rect paper =
        shownWithTexture(board, c().assets->getScaledTexture(UiTexturesEnum::CENTER_BOARD_IMG))
            .at(0)
            ->boundsIn(&board);
    EXPECT_NEAR(paper.top(), 0.33 * height, 1e-6);
    EXPECT_NEAR(paper.centre().x, width / 2, 1e-6);
    const std::vector<Quad*> veils = nodesOfType<Quad>(board);
    // The board may hold other quads, so the veil is recognised by being black and at least as
    // wide as the stage.
    const auto veil = std::ranges::find_if(veils, [&](const Quad* quad) {
        return quad->color() == 0x000000 && quad->boundsIn(&board).width >= width;
    });
    ASSERT_NE(veil, veils.end());
    EXPECT_EQ((*veil)->alpha(), 0.5);
}

TEST_F(SecondChance, ACaughtHeroIsOfferedNoEscapeRun) {
    runWith(0);
    hero().energy = tuning().heroMaxEnergy;
    driver().advanceFrames();
    ASSERT_TRUE(showsPicture(UiTexturesEnum::ESCAPE_BTN_IMG));
    // Called directly because the button must be gone one frame after the catch, long before the
    // offer appears.
    hero().possibleGameOverByNpc();
    driver().advanceFrames();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ESCAPE_BTN_IMG));
}

TEST_F(SecondChance, EachLifeCostsMoreAndAnExactPriceEmptiesThePurse) {
    runWith(1500);
    // Two purchases use up the purse: 1500 - 500 = 1000, then 1000 - 1000 = 0. The second shows
    // that a price equal to the balance is accepted.
    for (const auto& [price, left] : {std::pair{"500", 1000}, {"1000", 0}}) {
        getCaught();
        EXPECT_THAT(shownTexts(*nodesOfType<SecondChanceButton>(driver().stage()).at(0)),
                    testing::ElementsAre(price));
        playOn();
        EXPECT_EQ(player().getCoins(), left);
        EXPECT_TRUE(runGoesOn());
    }
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(SecondChance, CoinsFromTheStoreBuyTheLifeOnReturn) {
    runWith(100);
    getCaught();
    playOn();
    player().addCoins(450);
    // There is no second tap: closing the store completes the purchase the first tap asked for,
    // 100 + 450 - 500 = 50.
    leaveStore();
    EXPECT_EQ(player().getCoins(), 50);
    EXPECT_TRUE(runGoesOn());
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(SecondChance, ALifeCannotBeBoughtOnceTheRunHasEnded) {
    runWith(500);
    getCaught();
    // Keeps the board in reach whatever the windows do at the end of the run.
    ASSERT_TRUE(advanceUntil([&] { return gameOvers == 1; }));
    c().windowsManager->hudWnd->show();
    c().windowsManager->addChild(c().windowsManager->hudWnd);
    ASSERT_TRUE(shows("PLAY ON?"));
    playOn();
    EXPECT_EQ(player().getCoins(), 500);
    EXPECT_TRUE(hero().fsm->isStopped());
}

TEST_F(SecondChance, AHeroFreedSomeOtherWayIsNotOfferedALifeNorTimedOut) {
    runWith(0);
    // 500 ms frees the hero before the offer comes up at one second, 2000 ms while it is already
    // showing.
    for (const Millis heldFor : {500, 2000}) {
        hero().possibleGameOverByNpc();
        advance(heldFor);
        hero().releaseHero();
        EXPECT_TRUE(runGoesOn()) << heldFor;
    }
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(SecondChance, ThePosterShowsOnlyARecordThatWasMissed) {
    runOnCourse({}, veteran(1, 0, R"({"player": {"stats": {"rdb": 400}}})"));
    getCaught();
    EXPECT_TRUE(shows(std::to_string(400 - stats().distance) + "M"));
    // Sends a remaining distance of 0 straight over the bus, so the case needs no second run.
    buses().stateToWnd.hopNotifyWhenCaught(0);
    EXPECT_FALSE(shows("TO NEW RECORD"));
}

class SecondChanceShapes : public SecondChance, public testing::WithParamInterface<int> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used here
    // to choose the screen.
    SecondChanceShapes() : SecondChance({.screenWidth = GetParam(), .screenHeight = 720}) {}
};

/// Around each picture and text that is drawn below `root`.
std::vector<Rect> drawnPieces(Node& root) {
    std::vector<Rect> pieces;
    visitShown(root, [&](Node& node) {
        // Containers are left out because their bounds also span the empty space between children
        // and would report overlaps where nothing is drawn. Bounds are in stage space, so pieces
        // from different windows can be compared.
        if (node.asContainer() == nullptr) {
            pieces.push_back(node.boundsIn(nullptr));
        }
    });
    return pieces;
}

TEST_P(SecondChanceShapes, TheStoreOverTheBoardHidesTheRunsCountersItDrawsOverUntilItCloses) {
    // 120 coins are below the first price, so the tap opens the store.
    runWith(120);
    getCaught();
    playOn();
    advance(1200);
    Node& store = *nodesOfType<StoreWindow>(driver().stage()).at(0);
    ASSERT_TRUE(store.visible());
    const std::vector<Rect> storePieces = drawnPieces(store);
    HudWindow& hud = *c().windowsManager->hudWnd;
    const std::vector<Node*> counters{nodesOfType<DistanceRun>(hud).at(0),
                                      nodesOfType<ExpCollected>(hud).at(0),
                                      nodesOfType<CoinsCollected>(hud).at(0)};
    for (Node* counter : counters) {
        // A hidden counter yields no pieces and passes; one still showing must lie clear of
        // everything the store draws.
        for (const Rect& piece : drawnPieces(*counter)) {
            for (const Rect& over : storePieces) {
                ASSERT_FALSE(piece.intersects(over))
                    << "a counter shows at " << piece.left() << ", " << piece.top()
                    << " under the store's picture at " << over.left() << ", " << over.top();
            }
        }
    }

    leaveStore();
    advance(300);
    for (Node* counter : counters) {
        EXPECT_FALSE(shownTexts(*counter).empty());
    }
}

TEST_P(SecondChanceShapes, AWindowOverTheBoardHidesEveryCounterOfTheRunUntilItCloses) {
    runWith(120);
    getCaught();
    HudWindow& hud = *c().windowsManager->hudWnd;
    const std::vector<Node*> counters{nodesOfType<DistanceRun>(hud).at(0),
                                      nodesOfType<ExpCollected>(hud).at(0),
                                      nodesOfType<CoinsCollected>(hud).at(0)};
    // Checked before the store opens, so that the empty texts later can be put down to the store
    // and not to the board.
    for (Node* counter : counters) {
        EXPECT_FALSE(shownTexts(*counter).empty()) << "under the veil alone";
    }
    playOn();
    advance(1200);
    ASSERT_TRUE(nodesOfType<StoreWindow>(driver().stage()).at(0)->visible());
    for (Node* counter : counters) {
        EXPECT_THAT(shownTexts(*counter), testing::IsEmpty());
    }
    leaveStore();
    advance(300);
    for (Node* counter : counters) {
        EXPECT_FALSE(shownTexts(*counter).empty());
    }
}

TEST_P(SecondChanceShapes, UnderTheBoardsVeilTheClockRestsStillAndDarkUntilThePlayerPlaysOn) {
    runWith(5000);
    buses().stateToWnd.clockPowerupAvailable(true);
    advance(300);
    Node& clock = *pictures(UiTexturesEnum::CLOCK_BTN_IMG).at(0);
    const auto tint = [&] { return dynamic_cast<Quad&>(clock).color(); };
    // Samples every 50 ms and returns how many different scales were seen: 500 ms gives ten
    // samples, and a result of 1 means the clock stood still.
    const auto scales = [&](Millis over) {
        std::set<double> seen;
        for (Millis waited = 0; waited < over; waited += 50) {
            advance(50);
            // The pulse is read from the picture's parent, while the tint belongs to the picture
            // itself.
            seen.insert(clock.parent()->scaleX());
        }
        return seen.size();
    };
    ASSERT_GT(scales(500), 1U) << "it pulses while it can be tapped";
    getCaught();
    advance(100);
    EXPECT_EQ(scales(1000), 1U);
    // Only the lowest colour byte is checked: below 0x80 is under half brightness, and the
    // untinted value after playing on is 0xFFFFFF.
    EXPECT_LT(tint() & 0xFF, 0x80);

    playOn();
    advance(300);
    ASSERT_FALSE(shows("PLAY ON?"));
    EXPECT_EQ(tint(), 0xFFFFFFU);
    EXPECT_GT(scales(500), 1U);
}

// At a height of 720 these widths give 4:3, 16:9 and 7:3 screens, from narrow to very wide.
INSTANTIATE_TEST_SUITE_P(Shapes, SecondChanceShapes, testing::Values(960, 1280, 1680));

} // namespace

} // namespace qv

#include "app/content/ContentPowerUps.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/postrun/PostRunTest.h"
#include "support/Folders.h"
#include "ui/ItemPictures.h"

#include <fmt/core.h>

#include <array>
#include <numeric>
#include <random>

namespace qv {
namespace {

/// How a player can leave. The game sees the Back key; an exit event, which closing the window,
/// SIGTERM and SIGHUP send; or nothing at all, after kill -9 or a crash.
enum class Way { BackKey, ExitEvent, NoWarning };

std::string nameOf(Way way) {
    constexpr const char* NAMES[] = {"the Back key", "an exit event", "no warning"};
    return NAMES[static_cast<int>(way)];
}

/// What the player has, in figures that a test can hold against what was earned.
using Holdings = std::map<std::string, double>;

/// A player of level 4, one point short of level 5, ends a run with 30 coins, 50 stars, two golden
/// eggs that hold a tornado each, and two missions done worth 9 stars. In full, the windows after
/// the run pay level 5 for the missions and level 6 for the stars.
class LeftAfterARun : public PostRunTest {
protected:
    static constexpr int START_LEVEL = 4;
    static constexpr int RUN_COINS = 30;
    static constexpr int RUN_EXP = 50;
    static constexpr int EGGS = 2;
    static constexpr int MISSION_EXP = 4 + 5;
    static constexpr int EGG_PRICE = 20;

    LeftAfterARun() { fillEggsWith("tornado", 1); }

    static int startExp() {
        const auto levels =
            nlohmann::json::parse(MemoryFiles().read(buildFolder() + "/content/levelUp.json"));
        return levels.at(std::to_string(START_LEVEL + 1)).at("reqExp").get<int>() - 1;
    }
    int levelRewards() { return level(5).coinReward + level(6).coinReward; }

    void endTheRun() {
        // The eggs give only jabs that are unlocked.
        boot(veteran(START_LEVEL, BALANCE,
                     fmt::format(R"({{"player": {{"exp": {}, "powerUpLevels": {{"7": 1}}}}}})",
                                 startExp())));
        beginAnyRun();
        stats().coins = RUN_COINS;
        stats().exp = RUN_EXP;
        stats().eggs = EGGS;
        completeMissions(2);
        giveUpRun();
        distances_ = {stats().distance};
    }

    void beginAnyRun() {
        startRun();
        advance(500);
        ec().hudMediator->stateToWnd.listen(GameStateToWndMediator::GAME_OVER, *this,
                                            [this] { ++gameOvers; });
    }

    void leave(Way way) {
        if (way == Way::BackKey) {
            driver().back();
            ASSERT_TRUE(driver().runtime().hasExited()) << "Back did not leave the game";
        } else if (way == Way::ExitEvent) {
            driver().runtime().exit();
        }
        boot();
    }

    /// Plays a run of nothing and the windows after it, which open any eggs left waiting.
    void playAnEmptyRun() {
        beginAnyRun();
        giveUpRun();
        distances_.push_back(stats().distance);
        while (advanceUntil([this] { return shows("GAME RESULTS") || shows("BREAK"); }) &&
               !shows("GAME RESULTS")) {
            tapText("BREAK");
            advance(2500);
        }
        waitFor("GAME RESULTS");
        tapPicture(UiTexturesEnum::PLAY_IMG);
        waitFor("TAP TO PLAY");
    }

    Holdings holdings() {
        const Player& p = player();
        const PlayerStatistics& s = p.statistics;
        Holdings held{{"coins", p.getCoins()},
                      {"exp", p.exp},
                      {"level", p.levelId},
                      {"golden eggs", p.goldenEggs},
                      {"tornadoes", p.powerUps.getPowerUpCount(7)},
                      {"missions completed", p.missions.completedNum}};
        for (const std::string_view key :
             {PlayerStatsTypes::RUNS_TOTAL, PlayerStatsTypes::RUN_DIST_TOTAL,
              PlayerStatsTypes::RUN_BEST_DIST, PlayerStatsTypes::RUN_BEST_COIN,
              PlayerStatsTypes::RUN_BEST_EXP, PlayerStatsTypes::COINS_COLL_TOTAL,
              PlayerStatsTypes::EGGS_BROKEN, PlayerStatsTypes::MISSION_DONE_TOTAL,
              PlayerStatsTypes::MISSION_EXP_TOTAL}) {
            held[std::string(key)] = s.getValue(key).value_or(0);
        }
        held["runs in the series"] = static_cast<double>(s.runSerie().size());
        return held;
    }

    /// All that the run earned, with `sold` eggs sold and `broken` broken.
    Holdings earned(int sold, int broken, int runs = 1) {
        const int coins = RUN_COINS + sold * EGG_PRICE + levelRewards();
        const auto distance = [this](const auto& combine) {
            return std::accumulate(distances_.begin() + 1, distances_.end(), distances_.front(),
                                   combine);
        };
        return {{"coins", BALANCE + coins},
                {"exp", startExp() + MISSION_EXP + RUN_EXP},
                {"level", 6},
                {"golden eggs", EGGS - sold - broken},
                {"tornadoes", broken},
                {"missions completed", 2},
                {std::string(PlayerStatsTypes::RUNS_TOTAL), runs},
                {std::string(PlayerStatsTypes::RUN_DIST_TOTAL), distance(std::plus<>())},
                {std::string(PlayerStatsTypes::RUN_BEST_DIST),
                 distance([](int a, int b) { return std::max(a, b); })},
                {std::string(PlayerStatsTypes::RUN_BEST_COIN), RUN_COINS},
                {std::string(PlayerStatsTypes::RUN_BEST_EXP), RUN_EXP},
                {std::string(PlayerStatsTypes::COINS_COLL_TOTAL), coins},
                {std::string(PlayerStatsTypes::EGGS_BROKEN), broken},
                {std::string(PlayerStatsTypes::MISSION_DONE_TOTAL), 2},
                {std::string(PlayerStatsTypes::MISSION_EXP_TOTAL), MISSION_EXP},
                {"runs in the series", runs}};
    }

    /// Of each run, in turn.
    std::vector<int> distances_;
};

/// One step of the windows after the run, in the order in which a player meets them.
struct Step {
    const char* moment;
    int sold;
    int broken;
    std::function<void(LeftAfterARun&)> take;
};

class LeftAtEachWindow : public LeftAfterARun,
                         public testing::WithParamInterface<std::tuple<Way, int>> {
public:
    static const std::vector<Step>& steps() {
        using T = LeftAfterARun;
        static const std::vector<Step> all{
            {"as the eggs come in", 0, 0, [](T& t) { t.waitFor("WHAT'S IN THE EGG?"); }},
            {"after an egg is sold", 1, 0, [](T& t) { t.tapText("SELL FOR 20"); }},
            {"while a broken egg shows its jab", 1, 1,
             [](T& t) {
                 t.tapText("BREAK");
                 t.advance(800);
             }},
            {"while the stars of the missions fly", 1, 1,
             [](T& t) {
                 t.waitFor("MISSION COMPLETED");
                 t.advance(1500);
             }},
            {"at the missions' level", 1, 1, [](T& t) { t.waitFor("LEVEL UP"); }},
            {"while its reward counts up", 1, 1,
             [](T& t) {
                 t.tapText("OK");
                 t.advance(500);
             }},
            {"at the new missions", 1, 1, [](T& t) { t.waitFor("OKAY"); }},
            {"while the results count up", 1, 1,
             [](T& t) {
                 t.tapText("OKAY");
                 t.waitFor("GAME RESULTS");
                 t.advance(600);
             }},
            {"while the run's coins move", 1, 1,
             [](T& t) {
                 t.tapPicture(UiTexturesEnum::PLAY_IMG);
                 t.advance(500);
             }},
            {"at the results' level", 1, 1, [](T& t) { t.waitFor("LEVEL UP"); }},
            {"after the windows", 1, 1,
             [](T& t) {
                 t.tapText("OK");
                 t.waitFor("TAP TO PLAY");
             }},
        };
        return all;
    }
};

TEST_P(LeftAtEachWindow, TheNextStartHoldsAllThatTheRunEarnedOnce) {
    const auto [way, moment] = GetParam();
    const Step& last = steps().at(moment);
    endTheRun();
    for (int step = 0; step <= moment; ++step) {
        steps()[step].take(*this);
    }
    leave(way);
    EXPECT_EQ(holdings(), earned(last.sold, last.broken));

    // Eggs left waiting are opened after the next run, and nothing else is paid again.
    playAnEmptyRun();
    EXPECT_EQ(holdings(), earned(last.sold, EGGS - last.sold, 2));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayAndWindow, LeftAtEachWindow,
    testing::Combine(testing::Values(Way::BackKey, Way::ExitEvent, Way::NoWarning),
                     testing::Range(0, static_cast<int>(LeftAtEachWindow::steps().size()))),
    [](const auto& info) {
        std::string name = nameOf(std::get<0>(info.param)) + " " +
                           LeftAtEachWindow::steps().at(std::get<1>(info.param)).moment;
        std::ranges::replace_if(
            name, [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// The life waits in the player's stock while the egg shows it, 1.5 s before the run goes on.
TEST_F(LeftAfterARun, ALifeAnEggGaveJustBeforeTheGameClosedServesTheNextCatch) {
    fillEggsWith("ressurect", 1);
    for (const Way way : {Way::ExitEvent, Way::BackKey}) {
        SCOPED_TRACE(nameOf(way));
        boot(veteran(START_LEVEL, BALANCE));
        const int life = extraLifeId(c());
        beginAnyRun();
        stats().eggs = 1;
        giveUpRun();
        tapText("BREAK");
        advance(800);
        leave(way);
        ASSERT_EQ(player().powerUps.getPowerUpCount(life), 1);
        EXPECT_EQ(player().goldenEggs, 0);

        beginAnyRun();
        gsc().hero->possibleGameOverByNpc();
        waitFor("PLAY ON?");
        ASSERT_LT(player().getCoins(), c().cnt->cntPowerUp->entries.at(life).cost.at(0));
        tapPicture(c().cnt->cntPowerUp->entries.at(life).asset);
        const double x = gsc().hero->x;
        advance(1500);
        EXPECT_GT(gsc().hero->x, x + 300) << "the run goes on";
        EXPECT_FALSE(c().engine->isPaused);
        EXPECT_FALSE(shows("PLAY ON?"));
        EXPECT_EQ(player().getCoins(), BALANCE);
        EXPECT_EQ(player().powerUps.getPowerUpCount(life), 0);
        leave(Way::NoWarning);
        EXPECT_EQ(player().powerUps.getPowerUpCount(life), 0) << "the life is spent on disk";
    }
}

// One egg's life gives one play-on, also to a player who owned a life before.
TEST_F(LeftAfterARun, ALifeAnEggGaveIsSpentOnDiskTheMomentTheRunGoesOn) {
    fillEggsWith("ressurect", 1);
    for (const int owned : {0, 1}) {
        SCOPED_TRACE(fmt::format("{} lives owned before", owned));
        boot(veteran(START_LEVEL, BALANCE,
                     fmt::format(R"({{"player": {{"powerUp": {{"12": {}}}}}}})", owned)));
        const int life = extraLifeId(c());
        const auto lives = [&] {
            return player().powerUps.getPowerUpCount(life) + gsc().powerUp->getPowerUpCount(life);
        };
        beginAnyRun();
        stats().eggs = 1;
        giveUpRun();
        tapText("BREAK");
        ASSERT_TRUE(advanceUntil([&] { return !c().engine->isPaused; })) << "the run goes on";
        ASSERT_EQ(lives(), owned);
        leave(Way::NoWarning);
        EXPECT_EQ(lives(), owned) << "a crash gave the egg's life back";
    }
}

/// Taps on whatever the windows offer, one thing at a time, breaking every egg, until `time` has
/// passed.
void tapThroughFor(LeftAfterARun& game, Millis time, std::mt19937& draws) {
    static constexpr std::array CONTROLS{"BREAK", "OK", "OKAY"};
    const Millis end = game.host.clock.millis() + time;
    while (game.host.clock.millis() < end) {
        const auto control = std::ranges::find_if(
            CONTROLS, [&game](const char* text) { return game.canReachText(text); });
        if (control != CONTROLS.end()) {
            game.tapText(*control);
        } else if (game.canReachPicture(UiTexturesEnum::PLAY_IMG)) {
            game.tapPicture(UiTexturesEnum::PLAY_IMG);
        }
        game.advance(std::uniform_int_distribution<Millis>(16, 400)(draws));
    }
}

class LeftAtRandom : public LeftAfterARun {};

TEST_F(LeftAtRandom, AnyMomentOfTheWindowsLosesNothingAndPaysNothingTwice) {
    std::mt19937 draws(16);
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        const Millis after = std::uniform_int_distribution<Millis>(0, 30'000)(draws);
        const Way way = static_cast<Way>(round % 3);
        SCOPED_TRACE(fmt::format("left by {} {} ms into the windows", nameOf(way), after));
        endTheRun();
        tapThroughFor(*this, after, draws);
        leave(way);
        playAnEmptyRun();
        EXPECT_EQ(holdings(), earned(0, EGGS, 2));
    }
}

/// For the player a run ends when the hero is caught, though a second chance may still be bought.
class LeftDuringTheOffer : public LeftAfterARun {
protected:
    void catchTheHero() {
        gsc().hero->possibleGameOverByNpc();
        waitFor("PLAY ON?");
    }
    int coinsCollected() {
        return player().statistics.getIntValue(PlayerStatsTypes::COINS_COLL_TOTAL);
    }
};

TEST_F(LeftDuringTheOffer, ClosingTheGameLetsTheOfferLapseAndCreditsTheRunOnce) {
    for (const Way way : {Way::ExitEvent, Way::BackKey}) {
        SCOPED_TRACE(nameOf(way));
        // The egg gives a tornado, which must be unlocked.
        boot(veteran(START_LEVEL, BALANCE, R"({"player": {"powerUpLevels": {"7": 1}}})"));
        const int collected = coinsCollected();
        const int runs = player().statistics.getIntValue(PlayerStatsTypes::RUNS_TOTAL);
        beginAnyRun();
        stats().coins = 13;
        stats().eggs = stats().eggsCollected = 1;
        catchTheHero();
        if (way == Way::BackKey) {
            driver().back();
            EXPECT_TRUE(shows("PLAY ON?")) << "Back is not for the board";
            driver().runtime().exit();
            boot();
        } else {
            leave(way);
        }
        EXPECT_EQ(player().getCoins(), BALANCE + 13);
        EXPECT_EQ(coinsCollected(), collected + 13);
        EXPECT_EQ(player().statistics.getIntValue(PlayerStatsTypes::RUNS_TOTAL), runs + 1);
        EXPECT_EQ(player().goldenEggs, 1);

        playAnEmptyRun();
        EXPECT_EQ(player().getCoins(), BALANCE + 13) << "paid again";
        EXPECT_EQ(player().goldenEggs, 0);
    }
}

/// A run left in play keeps what was the player's as it happened, but none of the coins and eggs it
/// found: they would have become the player's at its end.
TEST_F(LeftDuringTheOffer, ARunLeftInPlayKeepsTheEggsItBroughtAndSellsThemAfterTheNext) {
    boot(veteran(START_LEVEL, BALANCE, R"({"player": {"goldenEggs": 2}})"));
    beginAnyRun();
    ASSERT_EQ(stats().eggs, 2);
    stats().coins = 40;
    stats().eggs += 1;
    stats().eggsCollected = 1;
    leave(Way::ExitEvent);
    EXPECT_EQ(player().goldenEggs, 2);
    EXPECT_EQ(player().getCoins(), BALANCE);

    beginAnyRun();
    giveUpRun();
    for (int egg = 1; egg <= 2; ++egg) {
        tapText("SELL FOR 20");
        advance(400);
        EXPECT_EQ(player().getCoins(), BALANCE + 20 * egg) << "an egg brought from before";
    }
    waitFor("GAME RESULTS");
}

TEST_F(LeftDuringTheOffer, ASecondChanceIsOnDiskTheMomentItIsBought) {
    const int balance = 600;
    boot(veteran(START_LEVEL, balance));
    const int price = c().cnt->cntPowerUp->entries.at(extraLifeId(c())).cost.at(0);
    beginAnyRun();
    catchTheHero();
    tapText(std::to_string(price));
    advance(500);
    ASSERT_FALSE(shows("PLAY ON?"));
    leave(Way::NoWarning);
    EXPECT_EQ(player().getCoins(), balance - price);
}

} // namespace
} // namespace qv

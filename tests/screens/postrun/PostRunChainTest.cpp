/*
 * Plays the windows that follow a run in all sixteen mixes of eggs, completed missions, a near
 * level and many stars. The main test keeps its own tally of coins and experience and raises it in
 * the order in which the windows pay: eggs, missions, then the run's stars, with a ceremony
 * wherever the tally reaches a level. After a reboot the same tally is held against what was
 * saved. A second test runs the purse into the largest int.
 */
#include "screens/postrun/PostRunTest.h"
#include "support/Scene.h"
#include "ui/buttons/AddCoinsWidget.h"

namespace qv {
namespace {

using testing::Bool;

/// What every coin balance on the screen reads.
std::vector<std::string> balancesShown(Node& stage) {
    std::vector<std::string> shown;
    for (AddCoinsWidget* widget : nodesOfType<AddCoinsWidget>(stage)) {
        std::ranges::copy(shownTexts(*widget), std::back_inserter(shown));
    }
    return shown;
}

// An empty list fails as well, since all_of alone would pass when no balance was found on the
// stage.
MATCHER_P(AllRead, coins, "") {
    return !arg.empty() && std::ranges::all_of(arg, [this](const std::string& text) {
        return text == std::to_string(coins);
    });
}

/// Eggs, completed missions, a player one point short of a level, and a level's worth of stars.
using RunHaul = std::tuple<bool, bool, bool, bool>;

class PostRunChain : public PostRunTest, public testing::WithParamInterface<RunHaul> {
protected:
    /// Waits for a window, which must be the only one of the chain on the screen.
    void expectWindow(const std::string& title) {
        waitFor(title);
        advance(400);
        for (const char* other : {"WHAT'S IN THE EGG?", "MISSION COMPLETED", "NEW MISSIONS",
                                  "LEVEL UP", "GAME RESULTS"}) {
            EXPECT_EQ(shows(other), other == title) << other << " beside " << title;
        }
    }

    /// Sits through a ceremony for each level that `exp` makes due, and returns their rewards.
    int celebrateLevelsUpTo(int exp) {
        int rewards = 0;
        // The level reached outlives the call, so one celebrated after the missions is not awaited
        // again after the results.
        for (; level(reached_ + 1).reqExp <= exp; ++reached_) {
            expectWindow("LEVEL UP");
            waitFor(std::to_string(reached_ + 1));
            tapText("OK");
            // The tap on OK does not raise the level at once; the wait that follows gives it time.
            EXPECT_EQ(player().levelId, reached_);
            EXPECT_TRUE(advanceUntil([&] { return player().levelId == reached_ + 1; }));
            rewards += level(reached_ + 1).coinReward;
        }
        return rewards;
    }

    int reached_ = LEVEL;
};

TEST_P(PostRunChain, ShowsEachWindowInTurnAndPaysEverythingOnce) {
    const auto [eggs, missionsDone, nearLevel, manyStars] = GetParam();
    fillEggsWith("Moneta", 15);
    beginRun();
    // One point short, so the first experience that comes in, from a mission or from the stars,
    // makes level 6 due.
    player().exp = nearLevel ? level(LEVEL + 1).reqExp - 1 : player().exp;
    stats().coins = 30;
    stats().exp = manyStars ? 80 : 0;
    stats().eggs = eggs ? 2 : 0;
    completeMissions(missionsDone ? 2 : 0);
    int exp = player().exp;
    // Taken before the run ends: 100 + 30 = 130.
    int coins = BALANCE + stats().coins;
    const int runExp = stats().exp;
    giveUpRun();

    // The receipt trails the purse: it still reads 100 while the player already has 130.
    const RunReceipt& receipt = c().windowsManager->receipt;
    EXPECT_EQ(player().getCoins(), coins) << "credited when the run ended";
    EXPECT_EQ(receipt.coins(), BALANCE);
    if (eggs) {
        expectWindow("WHAT'S IN THE EGG?");
        // Of the two eggs one is sold for 20 and the other broken for 15, which is why a single
        // broken egg is counted at the end.
        tapText("SELL FOR 20");
        EXPECT_EQ(player().getCoins(), coins + 20);
        EXPECT_EQ(receipt.coins(), BALANCE + 20);
        tapText("BREAK");
        waitFor("15 COINS");
        coins += 20 + 15;
        EXPECT_EQ(player().getCoins(), coins);
        EXPECT_EQ(receipt.coins(), BALANCE + 20) << "the egg's coins come with the run's";
    }
    if (missionsDone) {
        expectWindow("MISSION COMPLETED");
        // The rewards of the first two missions that the fixture lists.
        exp += 4 + 5;
        coins += celebrateLevelsUpTo(exp);
        expectWindow("NEW MISSIONS");
        tapText("OKAY");
    }
    expectWindow("GAME RESULTS");
    tapPicture(UiTexturesEnum::PLAY_IMG);
    exp += runExp;
    coins += celebrateLevelsUpTo(exp);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_THAT(balancesShown(driver().stage()), AllRead(coins));
    tapPicture(UiTexturesEnum::PLUS_ICON_IMG_GREEN);
    waitFor("STORE");
    advance(500);
    EXPECT_THAT(balancesShown(driver().stage()), AllRead(coins));

    // With eggs and missions together this comes to 1 + 1 + 2 = 4.
    EXPECT_EQ(gameOvers, 1 + (eggs ? 1 : 0) + (missionsDone ? 2 : 0));
    boot();
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_EQ(player().exp, exp);
    EXPECT_EQ(player().levelId, reached_);
    EXPECT_EQ(player().missions.completedNum, missionsDone ? 2 : 0);
    EXPECT_EQ(missions().active.size(), 3);
    EXPECT_EQ(player().statistics.getIntValue(PlayerStatsTypes::EGGS_BROKEN), eggs ? 1 : 0);
}

class TopOfTheRange : public PostRunTest {};

TEST_F(TopOfTheRange, ARunThatFillsThePurseShowsItFull) {
    // The run's 100 coins would pass the largest int by 53, so the sum has to stop there and not
    // wrap round to a negative balance.
    constexpr int NEARLY_FULL = std::numeric_limits<int>::max() - 47;
    boot(veteran(LEVEL, NEARLY_FULL));
    startRun();
    advance(500);
    stats().coins = 100;
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    tapPicture(UiTexturesEnum::RELOAD_IMG);
    waitFor("GAME RESULTS");
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(player().getCoins(), std::numeric_limits<int>::max());
    EXPECT_THAT(balancesShown(driver().stage()), AllRead(std::numeric_limits<int>::max()));
}

INSTANTIATE_TEST_SUITE_P(EveryHaul, PostRunChain, testing::Combine(Bool(), Bool(), Bool(), Bool()));

} // namespace
} // namespace qv

#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "progress/MainModel.h"
#include "screens/postrun/ResultColumn.h"
#include "support/CourseTest.h"
#include "support/RecordingServices.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

using testing::Contains;
using testing::StartsWith;

class GameResults : public CourseTest {
protected:
    void giveUpWith(int distance, int coins, int exp) {
        driver().back();
        stats().distance = distance;
        stats().coins = coins;
        stats().exp = exp;
        tapPicture(UiTexturesEnum::RELOAD_IMG);
    }
    void awaitButtons() {
        ASSERT_TRUE(advanceUntil([&] { return showsPicture(UiTexturesEnum::LEADERBOARD_BUTTON); }));
    }
    int statistic(std::string_view key) { return player().statistics.getIntValue(key); }
    long badges() { return std::ranges::count(texts(), "NEW RECORD"); }
};

TEST_F(GameResults, OnlyABeatenRecordIsStoredAndItsOldValueShowsUntilTheNextRun) {
    runOnCourse();
    giveUpWith(120, 33, 0);
    awaitButtons();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"120", "33", "0"}));
    EXPECT_EQ(std::ranges::count(texts(), "RECORD: 0"), 3);
    EXPECT_EQ(badges(), 2);
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");

    startRun();
    giveUpWith(120, 20, 4);
    awaitButtons();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"RECORD: 120", "RECORD: 33", "RECORD: 0"}));
    EXPECT_EQ(badges(), 1);
    EXPECT_EQ(statistic(PlayerStatsTypes::RUN_BEST_COIN), 33);
    EXPECT_EQ(statistic(PlayerStatsTypes::RUN_BEST_EXP), 4);
}

TEST_F(GameResults, NextPaysOnceHoweverOftenItIsTappedAndALevelUpComesBeforeTheReplay) {
    runOnCourse({1}, veteran(1, 1000));
    giveUpWith(10, 250, 16);
    awaitButtons();
    advance(1000);
    const Point next = pictures(UiTexturesEnum::PLAY_IMG).at(0)->boundsIn(nullptr).centre();
    for (int i = 0; i < 5; ++i) {
        driver().tap(next);
    }
    waitFor("1250");
    EXPECT_EQ(player().getCoins(), 1000);
    waitFor("YOUR REWARD");
    EXPECT_EQ(player().getCoins(), 1250);
    EXPECT_EQ(player().exp, 16);

    tapText("OK");
    waitFor("TAP TO PLAY");
    EXPECT_EQ(player().levelId, 2);
}

TEST_F(GameResults, ACoinRecordsBadgeFollowsTheNumberAsItIsPaidOut) {
    runOnCourse();
    giveUpWith(10, 1284, 0);
    awaitButtons();
    ResultColumn* coins = nullptr;
    for (ResultColumn* column : nodesOfType<ResultColumn>(driver().stage())) {
        if (!shownWithText(*column, "1284").empty()) {
            coins = column;
        }
    }
    ASSERT_NE(coins, nullptr);
    advance(1000);
    const auto gap = [&] {
        const Texture icon = c().assets->getScaledTexture(UiTexturesEnum::COIN_SMALL);
        return shownWithText(*coins, "NEW RECORD").at(0)->boundsIn(nullptr).centre().x -
               shownWithTexture(*coins, icon).at(0)->boundsIn(nullptr).right();
    };
    const double beside = gap();
    tapPicture(UiTexturesEnum::PLAY_IMG);
    ASSERT_TRUE(advanceUntil([&] { return coins->value() == 0; }));
    EXPECT_NEAR(gap(), beside, 1);
}

TEST_F(GameResults, TheEggRecordCountsEggsThatWereOpenedBeforeTheResults) {
    runOnCourse();
    stats().grab(*c().cnt->cntCollectables->getById("Jajko"), 2);
    giveUpWith(10, 0, 0);
    for (int egg = 0; egg < 2; ++egg) {
        tapText("SELL FOR 20");
    }
    waitFor("GAME RESULTS");
    EXPECT_EQ(statistic(PlayerStatsTypes::RUN_BEST_EGG), 2);
}

TEST_F(GameResults, AShareThatFailsAtOnceCanBeTriedAgainAndOneUnderWayCannot) {
    RecordingSocialKit kit;
    host.services.social = &kit;
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    waitFor("NO INTERNET CONNECTION", 500);

    host.device.online = true;
    kit.hasMessageSheet = false;
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    waitFor("YOU NEED TO INSTALL TWITTER APP", 500);

    kit.hasNetwork = false;
    tapPicture(UiTexturesEnum::FB_IMG);
    kit.hasNetwork = true;
    tapPicture(UiTexturesEnum::FB_IMG);
    EXPECT_THAT(kit.takeCalls(), Contains(StartsWith("logIn")).Times(1));

    kit.hasMessageSheet = true;
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    EXPECT_THAT(kit.takeCalls(), Contains(StartsWith("sheet")).Times(1));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::COMPLETE_TICK));
    kit.dispatch(SocialKit::SHEET_FINISHED, {});
    EXPECT_TRUE(showsPicture(UiTexturesEnum::COMPLETE_TICK));
}

TEST_F(GameResults, WithoutASocialKitEveryShareTapSaysItCannotGoOut) {
    host.device.online = true;
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    for (const auto* button : {UiTexturesEnum::FB_IMG, UiTexturesEnum::TWITTER_IMG,
                               UiTexturesEnum::FB_IMG, UiTexturesEnum::TWITTER_IMG}) {
        tapPicture(button);
        waitFor("NO INTERNET CONNECTION", 500);
        ASSERT_TRUE(advanceUntil([&] { return !shows("STATUS"); })) << button;
    }
    EXPECT_FALSE(showsPicture(UiTexturesEnum::COMPLETE_TICK));
}

TEST_F(GameResults, TheLocalAchievementsOpenWithoutANetwork) {
    withLocalServices = true;
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    tapPicture(UiTexturesEnum::ACHIEVEMENT_BUTTON);
    waitFor("Free range", 500);
}

} // namespace
} // namespace qv

/*
 * Ends runs with chosen figures and checks the results window: records and badges, the count-up of
 * the three columns, the paying out after next is tapped, the share buttons and the achievements.
 * The figures are written straight into the run's statistics while the game is paused, so a test
 * knows what each column must reach. The leaderboard button marks the end of the count-up, and
 * tests that tap the window's own buttons wait for it first. Timing is taken frame by frame, from
 * frame numbers or the host's clock.
 */
#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "progress/MainModel.h"
#include "screens/postrun/ResultColumn.h"
#include "support/CourseTest.h"
#include "support/RecordingServices.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {
namespace {

using testing::Contains;
using testing::StartsWith;

class GameResults : public CourseTest {
protected:
    // The figures are set after back has paused the run and before the reload button ends it, so
    // the running game cannot change them in between.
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
    // A record has to be beaten, not equalled: 120 and 33 beat 0, but an experience of 0 does not,
    // which leaves two badges.
    giveUpWith(120, 33, 0);
    awaitButtons();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"120", "33", "0"}));
    EXPECT_EQ(std::ranges::count(texts(), "RECORD: 0"), 3);
    EXPECT_EQ(badges(), 2);
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");

    startRun();
    // This time 120 only equals the record and 20 falls short of 33, so the single badge belongs
    // to the experience, 4 against 0.
    giveUpWith(120, 20, 4);
    awaitButtons();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"RECORD: 120", "RECORD: 33", "RECORD: 0"}));
    EXPECT_EQ(badges(), 1);
    // The store keeps the better of both runs, 33 coins from the first and 4 experience from the
    // second, while the window still shows the old experience record of 0.
    EXPECT_EQ(statistic(PlayerStatsTypes::RUN_BEST_COIN), 33);
    EXPECT_EQ(statistic(PlayerStatsTypes::RUN_BEST_EXP), 4);
}

TEST_F(GameResults, DistanceAndCoinsStandAboveExperienceEachWithASmallCaptionAndItsRecordBelow) {
    runOnCourse();
    giveUpWith(120, 33, 5);
    awaitButtons();
    // Keyed by caption, so the checks below do not depend on the order of the columns on the
    // stage. The first label in a column is its caption.
    std::map<std::string, ResultColumn*> columns;
    for (ResultColumn* column : nodesOfType<ResultColumn>(driver().stage())) {
        const LabelAloneComp& caption = *nodesOfType<LabelAloneComp>(*column).at(0);
        EXPECT_EQ(caption.scaleX(), 0.7) << caption.textfield->text();
        columns[caption.textfield->text()] = column;
    }
    ASSERT_EQ(columns.size(), 3U);
    const auto middle = [&](const char* caption) {
        return columns.at(caption)->boundsIn(nullptr).centre();
    };
    EXPECT_LT(middle("DISTANCE").x, middle("COINS").x);
    EXPECT_NEAR(middle("DISTANCE").y, middle("COINS").y, 1);
    // The y axis points down, so a greater y means lower on the screen.
    EXPECT_GT(middle("EXPERIENCE").y, middle("COINS").y);
    EXPECT_GT(middle("EXPERIENCE").x, middle("DISTANCE").x);
    EXPECT_LT(middle("EXPERIENCE").x, middle("COINS").x);
    for (const auto& [caption, column] : columns) {
        // The old record is 0 in every column because this is the first run, so only the number
        // itself differs from column to column.
        const std::string value = std::to_string(column->value());
        EXPECT_GT(shownWithText(*column, "RECORD: 0").at(0)->boundsIn(nullptr).centre().y,
                  shownWithText(*column, value).at(0)->boundsIn(nullptr).centre().y)
            << caption;
    }
    for (const char* texture :
         {UiTexturesEnum::ACHIEVEMENT_BUTTON, UiTexturesEnum::LEADERBOARD_BUTTON}) {
        EXPECT_EQ(pictures(texture).at(0)->parent()->scaleX(), 1.4) << texture;
    }
}

TEST_F(GameResults, EachFigureCountsUpByItsShareOfWhatIsLeftOneStepEveryThirdFrame) {
    runOnCourse();
    giveUpWith(1000, 100, 40);
    const std::vector<ResultColumn*> columns = nodesOfType<ResultColumn>(driver().stage());
    ASSERT_EQ(columns.size(), 3U);

    // Each step shows, with the frame it came in.
    std::vector<std::vector<int>> shown(columns.size());
    std::vector<int> stepFrames;
    int buttonsFrame = -1;
    // The loop ends with the frame that brings the buttons; 600 frames bound it should they not
    // come.
    for (int frame = 0; frame < 600 && buttonsFrame < 0; ++frame) {
        driver().advanceFrames();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int value = columns[i]->value();
            // Before its first step a column is compared with 0, so a frame that changes nothing
            // adds no entry. All columns share one list of step frames, which works because the
            // figures count one after another.
            if (value != (shown[i].empty() ? 0 : shown[i].back())) {
                shown[i].push_back(value);
                stepFrames.push_back(frame);
            }
        }
        if (showsPicture(UiTexturesEnum::LEADERBOARD_BUTTON)) {
            buttonsFrame = frame;
        }
    }
    // Distance: the larger of 12 % of the run and a quarter of the rest; coins: of 15 % and a
    // quarter; experience: of 5 % and 15 % of the rest.
    EXPECT_THAT(shown[0], testing::ElementsAre(250, 437, 577, 697, 817, 937, 1000));
    // For 100 coins the fixed share is 15. A quarter of 100 is 25, a quarter of the remaining 75
    // is 18 and gives 43, a quarter of 57 is only 14, so steps of 15 follow until 12 are left for
    // the last one.
    EXPECT_THAT(shown[1], testing::ElementsAre(25, 43, 58, 73, 88, 100));
    // For 40 the fixed share is 2. Rounded down, 15 % of the rest gives 6, 5, 4, 3, 3 and then 2,
    // after which steps of 2 lead to 39 and a last step of 1 to 40.
    EXPECT_THAT(shown[2],
                testing::ElementsAre(6, 11, 15, 18, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 40));

    // A step every third frame, four frames more before the next figure starts, and the
    // buttons once the last figure has shrunk back.
    std::vector<int> gaps;
    for (std::size_t i = 1; i < stepFrames.size(); ++i) {
        gaps.push_back(stepFrames[i] - stepFrames[i - 1]);
    }
    // A figure with n steps has n - 1 gaps of 3, and the change to the next figure takes 3 + 4 = 7
    // frames. With 7, 6 and 15 steps that is six 3s, a 7, five 3s, a 7 and fourteen 3s.
    std::vector<int> expectedGaps;
    for (const std::size_t steps : {shown[0].size(), shown[1].size(), shown[2].size()}) {
        if (!expectedGaps.empty()) {
            expectedGaps.push_back(7);
        }
        expectedGaps.insert(expectedGaps.end(), steps - 1, 3);
    }
    EXPECT_EQ(gaps, expectedGaps);
    ASSERT_FALSE(stepFrames.empty());
    EXPECT_EQ(buttonsFrame - stepFrames.back(), 14);
}

TEST_F(GameResults, TheShareAndNextButtonsPopInOneAfterAnother) {
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    // The zero point for all times below is the moment the leaderboard button was first seen.
    const Millis shown = host.clock.millis();
    // Each grows for 0.3 s, 0.2 s after the one before.
    const std::vector<const Node*> buttons{pictures(UiTexturesEnum::FB_IMG).at(0)->parent(),
                                           pictures(UiTexturesEnum::TWITTER_IMG).at(0)->parent(),
                                           pictures(UiTexturesEnum::PLAY_IMG).at(0)->parent()};
    // A start of -1 means the button has not begun to grow. The end is overwritten at each change
    // of scale, so it finally holds the time of the last one.
    std::vector<Millis> started(buttons.size(), -1);
    std::vector<Millis> ended(buttons.size(), -1);
    std::vector<double> last(buttons.size(), 0);
    // The third button starts at 400 ms and needs 300 ms to grow, so 1200 ms covers all three.
    while (host.clock.millis() - shown < 1200) {
        driver().advanceFrames();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const double scale = buttons[i]->scaleX();
            if (started[i] < 0 && scale > 0) {
                started[i] = host.clock.millis() - shown;
            }
            if (scale != last[i]) {
                ended[i] = host.clock.millis() - shown;
            }
            last[i] = scale;
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(static_cast<double>(started[i]), 200.0 * static_cast<double>(i), 20);
        if (i + 1 < buttons.size()) { // Next goes on to pulse
            EXPECT_NEAR(static_cast<double>(ended[i]), 200.0 * static_cast<double>(i) + 300, 20);
            EXPECT_NEAR(last[i], 1.4, 1e-9);
        }
    }
}

TEST_F(GameResults, TheRunsExperienceGoesIntoTheBarOnePointEachThirtiethOfASecond) {
    runOnCourse();
    giveUpWith(10, 0, 6);
    awaitButtons();
    const ResultColumn* experience = nullptr;
    for (const ResultColumn* column : nodesOfType<ResultColumn>(driver().stage())) {
        // The run's figures are 10, 0 and 6, so the text 6 picks out the experience column.
        if (!shownWithText(const_cast<ResultColumn&>(*column), "6").empty()) {
            experience = column;
        }
    }
    ASSERT_NE(experience, nullptr);
    advance(1000);
    tapPicture(UiTexturesEnum::PLAY_IMG);
    std::vector<Millis> points;
    int shown = experience->value();
    const Millis start = host.clock.millis();
    // Paying out makes the column's value fall to 0; the 3 s limit keeps a stalled payout from
    // looping on.
    while (experience->value() > 0 && host.clock.millis() - start < 3000) {
        driver().advanceFrames();
        if (experience->value() != shown) {
            points.push_back(host.clock.millis());
            shown = experience->value();
        }
    }
    // Six changes for six points also prove that no frame took two points at once.
    ASSERT_EQ(points.size(), 6U);
    // Timers wake on the next frame, so each gap is a frame or two longer than its 30 ms.
    const double gap = static_cast<double>(points.back() - points.front()) / 5;
    // Six moments enclose five gaps, hence the division by 5. The mean must stay within one 17 ms
    // frame above the timer's 30 ms.
    EXPECT_GE(gap, 30);
    EXPECT_LT(gap, 30 + 17);
}

TEST_F(GameResults, NextPaysOnceHoweverOftenItIsTappedAndALevelUpComesBeforeTheReplay) {
    // The balance of 1000 and the 250 coins of the run make the 1250 expected below.
    runOnCourse({1}, veteran(1, 1000));
    giveUpWith(10, 250, 16);
    awaitButtons();
    advance(1000);
    // The place is read once, so the five taps follow each other on the same point without waiting
    // for the button in between.
    const Point next = pictures(UiTexturesEnum::PLAY_IMG).at(0)->boundsIn(nullptr).centre();
    for (int i = 0; i < 5; ++i) {
        driver().tap(next);
    }
    waitFor("1250");
    EXPECT_EQ(player().getCoins(), 1250) << "credited when the run ended";
    waitFor("YOUR REWARD");
    // The balance is still 1250 when the reward shows, so the extra taps have paid nothing.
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
    // Measures from the right edge of the coin icon to the middle of the badge. The column gets
    // narrower as 1284 falls to 0, so this distance has to stay the same, not the badge's place on
    // the screen.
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
    // Both eggs are sold before the results appear, yet the record must still count 2.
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
    // The device is offline at first, so this tap ends with a message and must leave the button
    // usable.
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    waitFor("NO INTERNET CONNECTION", 500);

    host.device.online = true;
    kit.hasMessageSheet = false;
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    waitFor("YOU NEED TO INSTALL TWITTER APP", 500);

    // The first tap meets a kit without a network and the second one with it; together they may
    // leave just one logIn call.
    kit.hasNetwork = false;
    tapPicture(UiTexturesEnum::FB_IMG);
    kit.hasNetwork = true;
    tapPicture(UiTexturesEnum::FB_IMG);
    EXPECT_THAT(kit.takeCalls(), Contains(StartsWith("logIn")).Times(1));

    kit.hasMessageSheet = true;
    // The sheet from the first tap is still open at the second, so only one may be recorded.
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    tapPicture(UiTexturesEnum::TWITTER_IMG);
    EXPECT_THAT(kit.takeCalls(), Contains(StartsWith("sheet")).Times(1));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::COMPLETE_TICK));
    // The tick waits for the kit to report the sheet as finished; opening it is not enough.
    kit.dispatch(SocialKit::SHEET_FINISHED, {});
    EXPECT_TRUE(showsPicture(UiTexturesEnum::COMPLETE_TICK));
}

TEST_F(GameResults, WithoutASocialKitEveryShareTapOpensItsPageAndSaysNothingFalse) {
    host.device.online = true;
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    // Each button comes up twice, which shows that a tap does not use it up.
    for (const auto* button : {UiTexturesEnum::FB_IMG, UiTexturesEnum::TWITTER_IMG,
                               UiTexturesEnum::FB_IMG, UiTexturesEnum::TWITTER_IMG}) {
        tapPicture(button);
        advance(500);
        EXPECT_FALSE(shows("STATUS")) << button;
    }
    EXPECT_THAT(host.device.openedUrls,
                testing::ElementsAre(StartsWith("https://www.facebook.com/sharer/"),
                                     StartsWith("https://twitter.com/intent/tweet"),
                                     StartsWith("https://www.facebook.com/sharer/"),
                                     StartsWith("https://twitter.com/intent/tweet")));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::COMPLETE_TICK));

    host.device.online = false;
    tapPicture(UiTexturesEnum::FB_IMG);
    waitFor("NO INTERNET CONNECTION", 500);
    // The offline tap opens no page, so the count stays at the four from before.
    EXPECT_EQ(host.device.openedUrls.size(), 4U);
}

TEST_F(GameResults, TheLocalAchievementsOpenWithoutANetwork) {
    withLocalServices = true;
    runOnCourse();
    giveUpWith(10, 0, 0);
    awaitButtons();
    // The device is left offline here, and the list must open all the same.
    tapPicture(UiTexturesEnum::ACHIEVEMENT_BUTTON);
    waitFor("Free range", 500);
}

} // namespace
} // namespace qv

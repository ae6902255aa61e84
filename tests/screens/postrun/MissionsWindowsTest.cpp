#include "app/assets/Assets.h"
#include "screens/CommonHudComponents.h"
#include "screens/PauseWindow.h"
#include "screens/postrun/PostRunTest.h"
#include "support/Folders.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/missions/ActiveMissionComponent.h"

namespace qv {
namespace {

class MissionsAfterRun : public PostRunTest {
protected:
    void endRunWithMissions(int count) {
        beginRun();
        expBefore_ = player().exp;
        completeMissions(count);
        giveUpRun();
    }
    int expGained() { return player().shownExp() - expBefore_; }
    bool barIsUp() { return c().windowsManager->commonComponents->experienceBar->visible(); }

private:
    int expBefore_ = 0;
};

TEST_F(MissionsAfterRun, TheyArePaidLastFirstWithAStarForEachPointAndReplacedFirstFirst) {
    useMissions({4, 0, 6, 7, 8, 9});
    endRunWithMissions(3);
    waitFor("TASK 3");
    EXPECT_EQ(expGained(), 0);
    waitFor("TASK 2");
    EXPECT_EQ(expGained(), 6);
    waitFor("TASK 1", 2000);
    waitFor("NEW MISSIONS");
    EXPECT_EQ(expGained(), 10);
    EXPECT_FALSE(barIsUp());

    for (const char* row : {"TASK 1", "TASK 2", "TASK 3"}) {
        EXPECT_FALSE(shows("OKAY"));
        waitFor(row, 1500);
    }
    waitFor("OKAY");
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({testing::StartsWith("TASK 4"), testing::StartsWith("TASK 5"),
                                       testing::StartsWith("TASK 6")}));
}

TEST_F(MissionsAfterRun, AHeldFingerHurriesThemAndNeverTheWindowsAfter) {
    endRunWithMissions(1);
    press();
    EXPECT_EQ(c().tweens.globalTimeScale(), 5);
    release();
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);

    press();
    waitFor("NEW MISSION", 1500);
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);
    release();
    press();
    waitFor("OKAY", 500);
    release();
    tapText("OKAY");
    waitFor("GAME RESULTS");
    press();
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);
}

TEST_F(MissionsAfterRun, TheWatchdogPaysOnceAndLeavesNothingBehind) {
    useMissions({4, 5, 30, 7, 8, 9});
    for (const Millis stallAt : {500, 900, 2500}) {
        SCOPED_TRACE(stallAt);
        gameOvers = 0;
        endRunWithMissions(3);
        advance(stallAt);
        host.clock.advance(11'000);
        waitFor("NEW MISSIONS", 600);
        EXPECT_FALSE(barIsUp());
        EXPECT_FALSE(showsPicture(UiTexturesEnum::STAR_IMG));

        advance(12'000);
        EXPECT_FALSE(barIsUp());
        EXPECT_EQ(expGained(), 39);
        EXPECT_EQ(gameOvers, 2);
    }
}

TEST_F(MissionsAfterRun, TheLargestRewardOfTheGameDoesNotWakeTheWatchdog) {
    const auto shipped =
        nlohmann::json::parse(MemoryFiles().read(buildFolder() + "/content/missions.json"));
    int largest = 0;
    for (const auto& mission : shipped.at("missions")) {
        largest = std::max(largest, mission.at("reward").get<int>());
    }
    useMissions({1, largest, 1});
    endRunWithMissions(2);
    waitFor("TASK 1");
    EXPECT_EQ(expGained(), largest);
}

TEST_F(MissionsAfterRun, OneDoneBehindItsWindowIsPaidOnceAndHoldsBackNoLaterRun) {
    useMissions({4, 5, 6, 7});
    endRunWithMissions(0);
    waitFor("GAME RESULTS");
    completeMissions(1);
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(expGained(), 4);

    startRun();
    advance(500);
    stats().exp = 3;
    giveUpRun();
    waitFor("MISSION COMPLETED");
    tapText("OKAY");
    waitFor("GAME RESULTS");
    EXPECT_EQ(expGained(), 4) << "the run's stars before the results";
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(expGained(), 4 + 3);
    EXPECT_EQ(player().exp, player().shownExp());
}

TEST_F(MissionsAfterRun, WithTooFewLeftToHandOutTheChainGoesOnByItself) {
    for (const std::vector<int>& rewards : {std::vector{1, 1, 1}, std::vector{1, 1, 1, 1}}) {
        useMissions(rewards);
        endRunWithMissions(3);
        waitFor("GAME RESULTS", 20'000);
        EXPECT_EQ(missions().active.size(), rewards.size() - 3);
        EXPECT_THAT(missions().finishedMissions, testing::IsEmpty());
        EXPECT_FALSE(shows("NEW MISSIONS"));
    }
}

TEST_F(MissionsAfterRun, ThePauseListsTheActiveMissionsTicksTheDoneAndHidesAnEmptySlot) {
    useMissions({4, 5});
    beginRun();
    missions().active.at(1)->done = true;
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    advance(500);
    PauseWindow& pause = *nodesOfType<PauseWindow>(driver().stage()).at(0);
    const std::vector<ActiveMissionComponent*> rows = nodesOfType<ActiveMissionComponent>(pause);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT(shownTexts(*rows[0]), testing::ElementsAre(testing::StartsWith("TASK 1")));
    EXPECT_THAT(shownTexts(*rows[1]), testing::ElementsAre(testing::StartsWith("TASK 2")));
    EXPECT_FALSE(rows[2]->visible());
    const Texture& tick = c().assets->getScaledTexture(UiTexturesEnum::COMPLETE_TICK);
    EXPECT_THAT(shownWithTexture(*rows[1], tick), testing::SizeIs(1));
    EXPECT_THAT(shownWithTexture(*rows[0], tick), testing::IsEmpty());
}

} // namespace
} // namespace qv

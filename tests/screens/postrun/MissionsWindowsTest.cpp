/*
 * Checks the windows that follow a run in which missions were completed: one pays the finished
 * missions, the next swaps in new ones, and the game results come after. A test sets the rewards,
 * ends a run through the fixture, then either waits for texts or records the time at which each
 * visible moment first comes. Experience is read from two places, the windows' receipt and the
 * player, both measured from the value stored as the run began. The gameOvers counter marks
 * progress along the chain: it reads 2 once the finished window ends and 3 once the new missions
 * window does. The pause window's list of missions is checked here as well.
 */
#include "app/assets/Assets.h"
#include "app/layouts/LayoutsManager.h"
#include "screens/AudioSwitch.h"
#include "screens/CommonHudComponents.h"
#include "screens/PauseWindow.h"
#include "screens/postrun/FinishedMissionsWindow.h"
#include "screens/postrun/NewMissionsWindow.h"
#include "screens/postrun/PostRunTest.h"
#include "support/Folders.h"
#include "ui/MainBoard.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "ui/missions/FinishedMissionComponent.h"

namespace qv {
namespace {

class MissionsAfterRun : public PostRunTest {
protected:
    // The experience is stored once the run has begun and before any mission is completed, so
    // mission rewards count as gained. Later runs started with startRun() leave the stored value
    // alone, and gains then add up over both runs.
    void endRunWithMissions(int count) {
        beginRun();
        expBefore_ = player().exp;
        completeMissions(count);
        giveUpRun();
    }
    /// As the windows after the run show it.
    int expGained() { return c().windowsManager->receipt.exp() - expBefore_; }
    /// As the player has it.
    int expOwned() { return player().exp - expBefore_; }
    bool barIsUp() { return c().windowsManager->commonComponents->experienceBar->visible(); }

    /// When each moment first came, in ms of the host's clock, frame by frame until all have.
    using Moments = std::map<std::string, std::function<bool()>>;
    // Polls first and steps a frame after, so a condition that is already true gets the starting
    // time. The conditions of one frame run in the order of their names, as the map is sorted, and
    // each is dropped once it has been true. Running into the limit is no failure here: the
    // missing moment is caught by expectGaps(). Entries from an earlier call are cleared.
    void timeMoments(const Moments& moments, std::map<std::string, Millis>& came,
                     Millis limit = 6000) {
        came.clear();
        const Millis start = host.clock.millis();
        while (came.size() < moments.size() && host.clock.millis() - start < limit) {
            for (const auto& [name, reached] : moments) {
                if (!came.contains(name) && reached()) {
                    came[name] = host.clock.millis();
                }
            }
            driver().advanceFrames();
        }
    }

    struct Gap {
        const char* from;
        const char* to;
        Millis ms;
    };
    /// Each gap to within a frame either side.
    static void expectGaps(const std::map<std::string, Millis>& came,
                           std::initializer_list<Gap> gaps) {
        for (const Gap& gap : gaps) {
            // ASSERT leaves only this function, not the test, and skips the remaining gaps; it
            // also keeps at() from throwing.
            ASSERT_TRUE(came.contains(gap.from)) << gap.from;
            ASSERT_TRUE(came.contains(gap.to)) << gap.to;
            EXPECT_NEAR(came.at(gap.to) - came.at(gap.from), gap.ms, 20)
                << gap.from << " to " << gap.to;
        }
    }

    // Throws if no such window is on the stage, which fails the test at once.
    template <class Window>
    Window& window() {
        return *nodesOfType<Window>(driver().stage()).at(0);
    }
    // Only a label directly under the window counts as its title. Labels nested deeper, such as
    // those inside mission rows, are passed over.
    static LabelAloneComp& titleOf(Container& window) {
        for (LabelAloneComp* label : nodesOfType<LabelAloneComp>(window)) {
            if (label->parent() == &window) {
                return *label;
            }
        }
        throw std::runtime_error("no title");
    }
    static bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

private:
    int expBefore_ = 0;
};

TEST_F(MissionsAfterRun, TheyArePaidLastFirstWithAStarForEachPointAndReplacedFirstFirst) {
    // The numbers are rewards, in task order. The first three are completed and paid from the
    // back: 6 for TASK 3, then 0, then 4, so the receipt goes 0, 6, 6, 10. The zero checks that a
    // mission without points does not hold up the chain.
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

    // Replacement runs the other way, from TASK 1 on, and OKAY must stay away until the last row
    // has had its turn.
    for (const char* row : {"TASK 1", "TASK 2", "TASK 3"}) {
        EXPECT_FALSE(shows("OKAY"));
        waitFor(row, 1500);
    }
    waitFor("OKAY");
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({testing::StartsWith("TASK 4"), testing::StartsWith("TASK 5"),
                                       testing::StartsWith("TASK 6")}));
}

TEST_F(MissionsAfterRun, AFinishedMissionIsStampedPaidAndFadedOnItsOwnClock) {
    useMissions({3, 5});
    endRunWithMissions(1);
    auto& shown = window<FinishedMissionsWindow>();
    const FinishedMissionComponent& row = *nodesOfType<FinishedMissionComponent>(shown).at(0);
    const LabelAloneComp& title = titleOf(shown);
    const ExperienceBarComponent& bar = *c().windowsManager->commonComponents->experienceBar;
    const double height = c().layouts->stageHeight();
    double share = bar.shownShare();
    double firstSeenAt = 0;
    Millis lastPoint = 0;
    std::map<std::string, Millis> came;
    // Makes a condition count only once another moment has come. It is needed for the endings,
    // which also hold before the beginnings: the row has alpha 0 until it shows, and the bar is
    // hidden until it rises. It holds came by reference and so sees entries as timeMoments() adds
    // them.
    const auto after = [&came](const char* moment, auto reached) {
        return [&came, moment, reached] { return came.contains(moment) && reached(); };
    };
    timeMoments(
        {
            {"over", [] { return true; }},
            {"row shows",
             [&] {
                 // Overwritten on every frame until the row becomes visible, so it ends up as the
                 // scale on the first visible frame.
                 firstSeenAt = row.scaleX();
                 return row.alpha() > 0;
             }},
            {"row full", [&] { return row.scaleX() >= 1.4 - 1e-9 && near(row.alpha(), 1); }},
            {"title in", [&] { return near(title.bounds().top(), 40); }},
            {"bar rises", [&] { return bar.visible(); }},
            {"bar up", [&] { return bar.visible() && near(bar.bounds().bottom(), 0.8 * height); }},
            {"paid",
             [&] {
                 // Besides testing for payment, this notes every change of the bar's share. It is
                 // no longer called once paid has come, so lastPoint keeps the last change up to
                 // then.
                 if (bar.shownShare() != share) {
                     share = bar.shownShare();
                     lastPoint = host.clock.millis();
                 }
                 return expGained() == 3;
             }},
            {"row fades", after("paid", [&] { return row.alpha() < 1; })},
            {"row gone", after("paid", [&] { return row.alpha() == 0; })},
            {"bar down", after("paid", [&] { return !bar.visible(); })},
            {"title out", after("paid", [&] { return title.bounds().bottom() <= 0; })},
            {"ended", [&] { return gameOvers == 2; }},
        },
        came);
    // Added by hand, as the last change can be known only afterwards; timeMoments() records first
    // times.
    came["last point"] = lastPoint;
    expectGaps(came, {{"over", "row shows", 400},
                      {"over", "title in", 600},
                      {"over", "row full", 700},
                      {"bar rises", "bar up", 250},
                      {"last point", "paid", 220},
                      {"paid", "row fades", 100},
                      {"paid", "bar down", 250},
                      {"paid", "row gone", 350},
                      {"paid", "title out", 500},
                      {"paid", "ended", 500}});
    // It grows from six tenths of its size, a frame's growth later.
    EXPECT_GT(firstSeenAt, 0.6);
    // The row grows from 0.6 to 1.4 between 400 and 700 ms, so one frame adds only a little. A
    // larger value would mean that the start of the growth was not shown.
    EXPECT_LT(firstSeenAt, 0.75);
}

TEST_F(MissionsAfterRun, ANewMissionTakesTheFinishedOnesPlaceOnItsOwnClock) {
    // Three missions are active at a time. With the first one done, the fourth, worth 7, is the
    // one that takes its place.
    useMissions({3, 5, 6, 7});
    endRunWithMissions(1);
    ASSERT_TRUE(advanceUntil([this] { return gameOvers == 2; }));
    auto& shown = window<NewMissionsWindow>();
    const Node& done = *nodesOfType<FinishedMissionComponent>(shown).at(0);
    const Node& fresh = *nodesOfType<ActiveMissionComponent>(shown).at(0);
    const LabelAloneComp& title = titleOf(shown);
    const double width = c().layouts->stageWidth();
    const double height = c().layouts->stageHeight();
    // Both sounds may have been played by earlier windows, so the moments below look for a rise
    // above these counts.
    const int rises = host.audio.timesPlayed("UiPopupIntro");
    const int swaps = host.audio.timesPlayed("UiPopupOutro");
    std::map<std::string, Millis> came;
    timeMoments(
        {
            {"over", [] { return true; }},
            {"title in", [&] { return near(title.bounds().top(), 40); }},
            {"rise sound", [&] { return host.audio.timesPlayed("UiPopupIntro") > rises; }},
            {"done up", [&] { return near(done.y(), height / 2); }},
            {"swap sound", [&] { return host.audio.timesPlayed("UiPopupOutro") > swaps; }},
            {"done out", [&] { return near(done.x(), width + done.width() / 2); }},
            {"fresh in", [&] { return near(fresh.x(), width / 2) && near(fresh.y(), height / 2); }},
            {"okay", [&] { return shows("OKAY"); }},
        },
        came);
    // The swap sound falls together with the finished row's arrival at 650 ms, and OKAY with the
    // new row's at 1350 ms.
    expectGaps(came, {{"over", "title in", 200},
                      {"over", "rise sound", 300},
                      {"over", "done up", 650},
                      {"over", "swap sound", 650},
                      {"over", "done out", 1100},
                      {"over", "fresh in", 1350},
                      {"over", "okay", 1350}});
    EXPECT_FALSE(done.visible());
    // A large OKAY, its middle one button height above the bottom.
    const Node& okay = *shownWithText(shown, "OKAY").at(0)->parent();
    EXPECT_EQ(okay.scaleX(), 1.2);
    EXPECT_NEAR(okay.x(), width / 2, 1e-6);
    EXPECT_NEAR(okay.y(), height - okay.height(), 1e-6);

    tapText("OKAY");
    // This clears came, so the gaps below are measured from the tap alone.
    timeMoments(
        {
            {"tapped", [] { return true; }},
            {"fresh drops", [&] { return fresh.y() > height / 2; }},
            {"fresh gone", [&] { return near(fresh.y(), height / 2 + height); }},
            {"ended", [&] { return gameOvers == 3; }},
        },
        came);
    // The end is reported at 500 ms, while the row is still dropping; it is a full stage height
    // lower only at 550 ms.
    expectGaps(
        came,
        {{"tapped", "fresh drops", 200}, {"tapped", "fresh gone", 550}, {"tapped", "ended", 500}});
}

TEST_F(MissionsAfterRun, AHeldFingerHurriesThemAndNeverTheWindowsAfter) {
    endRunWithMissions(1);
    press();
    EXPECT_EQ(c().tweens.globalTimeScale(), 5);
    release();
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);

    press();
    // The finger is still down when the next window opens, yet the speed is back to 1. Hurrying
    // that window takes a new press.
    waitFor("NEW MISSION", 1500);
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);
    release();
    press();
    // Unhurried, OKAY takes about 1350 ms from the window's start; at five times the speed that is
    // 270 ms, which fits in the 500 allowed.
    waitFor("OKAY", 500);
    release();
    tapText("OKAY");
    waitFor("GAME RESULTS");
    // On the results a held finger no longer changes the speed.
    press();
    EXPECT_EQ(c().tweens.globalTimeScale(), 1);
}

TEST_F(MissionsAfterRun, TheWatchdogPaysOnceAndLeavesNothingBehind) {
    useMissions({4, 5, 30, 7, 8, 9});
    // The stalls hit different stages: a row fades in from 400 ms and is at full size by 700, so
    // 500 falls within its growth, 900 just after it and 2500 further into the payments.
    for (const Millis stallAt : {500, 900, 2500}) {
        SCOPED_TRACE(stallAt);
        // The counter runs on from one round to the next, so it is reset for the check against 2
        // below.
        gameOvers = 0;
        endRunWithMissions(3);
        advance(stallAt);
        // An 11 s leap wakes the watchdog, which must bring on the next window within 600 ms, with
        // no bar or star left on screen.
        host.clock.advance(11'000);
        waitFor("NEW MISSIONS", 600);
        EXPECT_FALSE(barIsUp());
        EXPECT_FALSE(showsPicture(UiTexturesEnum::STAR_IMG));

        // Leaves time for anything still pending from the cut-off payment to show itself. The
        // receipt must hold 4 + 5 + 30 = 39 and no more, and the chain must not have moved on a
        // second time.
        advance(12'000);
        EXPECT_FALSE(barIsUp());
        EXPECT_EQ(expGained(), 39);
        EXPECT_EQ(gameOvers, 2);
    }
}

TEST_F(MissionsAfterRun, TheLargestRewardOfTheGameDoesNotWakeTheWatchdog) {
    // Reads the missions from the build folder, so the test follows the game's real content when
    // rewards change.
    const auto shipped =
        nlohmann::json::parse(MemoryFiles().read(buildFolder() + "/content/missions.json"));
    int largest = 0;
    for (const auto& mission : shipped.at("missions")) {
        largest = std::max(largest, mission.at("reward").get<int>());
    }
    // The large reward is second, so it is paid first. When TASK 1 shows, the receipt must hold
    // that reward alone; if everything had been settled at once, it would be one point higher.
    useMissions({1, largest, 1});
    endRunWithMissions(2);
    waitFor("TASK 1");
    EXPECT_EQ(expGained(), largest);
}

TEST_F(MissionsAfterRun, OneDoneBehindItsWindowIsPaidOnceAndHoldsBackNoLaterRun) {
    useMissions({4, 5, 6, 7});
    endRunWithMissions(0);
    waitFor("GAME RESULTS");
    // The run is already over and its results are showing, so this mission missed the finished
    // window. Its 4 points must reach the player by the time the next run can start.
    completeMissions(1);
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(expOwned(), 4);

    startRun();
    advance(500);
    // Experience earned in the second run itself, kept apart from the 4 for the mission.
    stats().exp = 3;
    giveUpRun();
    waitFor("MISSION COMPLETED");
    tapText("OKAY");
    waitFor("GAME RESULTS");
    // The mission is announced after this run but must not be paid again, and the run's own 3 are
    // not in the receipt yet.
    EXPECT_EQ(expGained(), 4) << "the run's stars before the results";
    tapPicture(UiTexturesEnum::PLAY_IMG);
    waitFor("TAP TO PLAY");
    EXPECT_EQ(expOwned(), 4 + 3);
    // By now the receipt and the player must agree, both 7 above the stored start.
    EXPECT_EQ(c().windowsManager->receipt.exp(), player().exp);
}

TEST_F(MissionsAfterRun, WithTooFewLeftToHandOutTheChainGoesOnByItself) {
    // With three missions all are done and none is left; with four, one remains. Nothing is tapped
    // here, so a window waiting for OKAY would keep the results from coming.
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
    // Sets the stage directly, so the mission counts as done while the run goes on. Only its row
    // may carry a tick.
    missions().active.at(1)->stage = BaseMission::Stage::Completed;
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    advance(500);
    PauseWindow& pause = *nodesOfType<PauseWindow>(driver().stage()).at(0);
    const std::vector<ActiveMissionComponent*> rows = nodesOfType<ActiveMissionComponent>(pause);
    // There are three rows even with two missions; the spare one is hidden, not removed.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT(shownTexts(*rows[0]), testing::ElementsAre(testing::StartsWith("TASK 1")));
    EXPECT_THAT(shownTexts(*rows[1]), testing::ElementsAre(testing::StartsWith("TASK 2")));
    EXPECT_FALSE(rows[2]->visible());
    const Texture& tick = c().assets->getScaledTexture(UiTexturesEnum::COMPLETE_TICK);
    EXPECT_THAT(shownWithTexture(*rows[1], tick), testing::SizeIs(1));
    EXPECT_THAT(shownWithTexture(*rows[0], tick), testing::IsEmpty());

    // The buttons two switch widths apart, the rows 35 below them and 2 apart.
    const Rect retry = pictures(UiTexturesEnum::RELOAD_IMG).at(0)->parent()->bounds();
    const Rect resume = pictures(UiTexturesEnum::RESUME_IMG).at(0)->parent()->bounds();
    const Rect music = nodesOfType<AudioSwitch>(pause).at(0)->bounds();
    EXPECT_NEAR(resume.centre().x - retry.centre().x, 2 * music.width, 1e-6);
    EXPECT_NEAR(resume.centre().y, music.centre().y, 1e-6);
    EXPECT_NEAR(rows[0]->y() - music.bottom(), 35, 1e-6);
    // The hidden third row is measured too: it keeps its place, and the board's height below is
    // reckoned from it.
    for (std::size_t slot = 1; slot < rows.size(); ++slot) {
        EXPECT_NEAR(rows[slot]->y() - rows[slot - 1]->y(), rows[slot - 1]->height() + 2, 1e-6);
    }
    const MainBoard& board = *nodesOfType<MainBoard>(pause).at(0);
    // The board ends 40 below the last row, give or take the gap that follows every row.
    EXPECT_NEAR(board.y() + board.height() - (rows.back()->y() + rows.back()->height()), 40, 2);
}

} // namespace
} // namespace qv

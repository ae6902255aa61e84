/*
 * Plays the guided first run and checks its hints, lessons and saved marks. The hero stops at 8
 * metres while the woman waits; two taps lead through two hints to the lessons, which ask for 4
 * coins, then 9 more with a long jump, then a jump over a box. GuidedRun follows this from two
 * sides: by the texts on the screen and by counting the events sent to the HUD. Some tests play by
 * touches alone, others set the coins or the hero's state and call update() themselves to reach a
 * border exactly.
 */
#include "world/tutorial/Tutorial.h"

#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/pursuers/NpcCollection.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "view/Camera.h"
#include "view/WorldView.h"
#include "view/layers/GroundLayer.h"
#include <algorithm>

namespace qv {
namespace {

using Bus = GameStateToWndMediator;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class GuidedRun : public GameTest {
protected:
    static constexpr const char* FIRST_HINT =
        "THIS IS EVIL LADY. \nSHE WILL CHASE YOU\nTRY TO ESCAPE!";

    void runToFirstHint() {
        startRun();
        waitFor(FIRST_HINT);
    }

    /// Touches the screen every so often, as someone who reads the hints but does not aim.
    bool touchUntil(std::string_view text, Millis length) {
        // Gives up after 60 touches. The text is looked for during the 700 ms after each touch, so
        // the touching stops as soon as it shows.
        for (int touches = 0; touches < 60; ++touches) {
            hold(length);
            if (advanceUntil([&] { return shows(text); }, 700)) {
                return true;
            }
        }
        return false;
    }

    /// Counts an event from now on.
    const int& watch(const Event<>& event) {
        // The returned reference stays valid while more events are watched, because a std::map
        // does not move its entries. The listener writes to the same entry, so a test sees the
        // count rise without asking again.
        int& count = sent_[event.name()];
        ec().hudMediator->stateToWnd.listen(event, *this, [&count] { ++count; });
        return count;
    }

    double lead() { return gsc().hero->x - gsc().npcs->primaryNpc->x; }

    /// The tutorial modules whose scenery stands right of x, from left to right.
    std::vector<std::pair<double, std::string>> modulesRightOf(double x) {
        std::vector<std::pair<double, std::string>> modules;
        for (const auto& picture : ec().worldView->ground->middleLayer->children()) {
            if (picture->name().starts_with("tutorial") && picture->x() > x) {
                modules.emplace_back(picture->x(), picture->name());
            }
        }
        // The layer's order need not be the order on the ground. Pairs compare by x first, so
        // front() is the leftmost module and back() the one laid last.
        std::sort(modules.begin(), modules.end());
        return modules;
    }
    std::vector<std::string> namesOf(const std::vector<std::pair<double, std::string>>& modules) {
        std::vector<std::string> names;
        for (const auto& module : modules) {
            names.push_back(module.second);
        }
        return names;
    }
    /// The modules laid from now on, once there are `count` of them.
    std::vector<std::string> nextModules(std::size_t count) {
        const auto laid = modulesRightOf(-1e9);
        const double after = laid.empty() ? -1e9 : laid.back().first;
        EXPECT_TRUE(advanceUntil([&] { return modulesRightOf(after).size() >= count; }));
        auto next = namesOf(modulesRightOf(after));
        // One step may lay more modules than asked for, and these are cut off. If the wait failed,
        // the list is filled up with empty names instead, so the caller's comparison fails without
        // reading past the end.
        next.resize(count);
        return next;
    }

private:
    std::map<std::string_view, int> sent_;
};

TEST_F(GuidedRun, NewPlayerFinishesItByTouchesAloneAndIsNotAskedAgain) {
    boot();
    runToFirstHint();
    // Without a tap the hero stays where he stopped, however long the hint is up.
    advance(5000);
    EXPECT_EQ(ec().gameState->stats.distance, 8);
    tap();
    waitFor("THIS BAR SHOWS YOU\nHOW FAR AWAY SHE IS.");
    tap();

    waitFor("JUMP AND GRAB COINS");
    // The woman keeps her distance through the lessons: after all the jumps the lead must be the
    // same to within a pixel.
    const double heldLead = lead();
    advance(10'000);
    EXPECT_EQ(ec().gameState->stats.coins, 0) << "the coins hang out of a runner's reach";
    ASSERT_TRUE(touchUntil("TAP AND HOLD TO GRAB COINS", 50));
    const int& boxLesson = watch(Bus::SHOW_TUTORIAL_JUMP_3);
    // Long holds pass the second lesson, which short touches would not. The event ends the loop,
    // since it is sent when that lesson is done and brings the box hint.
    for (int touches = 0; touches < 60 && boxLesson == 0; ++touches) {
        hold(800);
        advance(400);
    }
    waitFor("JUMP OVER WOODEN BOX");
    EXPECT_NEAR(lead(), heldLead, 1);
    ASSERT_TRUE(touchUntil("TUTORIAL FINISHED", 50));
    EXPECT_FALSE(gsc().npcs->primaryNpc->isAwaiting);

    restart();
    EXPECT_FALSE(gsc().tutorial->isLaunched());
}

// The run behind the main window is the guided one from the start, but only playing it uses it up.
TEST_F(GuidedRun, ANewPlayerWhoQuitsBeforeTheFirstTapGetsItAtTheNextStart) {
    boot();
    EXPECT_TRUE(gsc().tutorial->isLaunched());
    restart();
    EXPECT_THAT(savedJson(), Not(HasSubstr("tutorialIntro")));
    runToFirstHint();

    restart();
    // Reaching the first hint is enough for both marks to be saved, although no lesson has begun.
    EXPECT_THAT(savedJson(), AllOf(HasSubstr("tutorialIntro"), HasSubstr("tutorialPlay")));
    EXPECT_FALSE(gsc().tutorial->isLaunched())
        << "a guided run left unfinished is not offered again";
}

TEST_F(GuidedRun, EachLessonLaysItsTwoModulesInTurnUntilItsCoinsAreTaken) {
    using testing::ElementsAre;
    boot();
    ASSERT_FALSE(modulesRightOf(-1e9).empty());
    EXPECT_EQ(modulesRightOf(-1e9).front().second, "tutorial11");
    // Each of these events is sent when a lesson has been passed and brings the next text: JUMP_2
    // follows the first coins, JUMP_3 the coins of the held jump, JUMP_4 the box.
    const int& jumpHint = watch(Bus::SHOW_TUTORIAL_JUMP_2);
    const int& heldJumpHint = watch(Bus::SHOW_TUTORIAL_JUMP_3);
    const int& boxHint = watch(Bus::SHOW_TUTORIAL_JUMP_4);
    GameStats& stats = ec().gameState->stats;
    Tutorial& tutorial = *gsc().tutorial;
    runToFirstHint();
    // The view before the run shows only the start ground; the lesson's second module follows as
    // the run goes on.
    EXPECT_THAT(namesOf(modulesRightOf(-1e9)), testing::IsSupersetOf({"tutorial11", "tutorial1"}));
    EXPECT_EQ(modulesRightOf(-1e9).front().second, "tutorial11");
    tap();
    tap();
    waitFor("JUMP AND GRAB COINS");

    stats.coins = 3;
    tutorial.update();
    EXPECT_EQ(jumpHint, 0);
    stats.coins = 4;
    tutorial.update();
    EXPECT_EQ(jumpHint, 1);
    EXPECT_THAT(nextModules(3), ElementsAre("tutorial22", "tutorial2", "tutorial22"));

    // Each of the first two tries misses one condition: 8 new coins with a long jump, then 9
    // without one. Only both together pass the lesson.
    stats.coins = 4 + 8;
    gsc().hero->longJump = true;
    tutorial.update();
    stats.coins = 4 + 9;
    gsc().hero->longJump = false;
    tutorial.update();
    EXPECT_EQ(heldJumpHint, 0);
    gsc().hero->longJump = true;
    tutorial.update();
    EXPECT_EQ(heldJumpHint, 1);
    EXPECT_THAT(nextModules(2), ElementsAre("tutorial33", "tutorial3"));

    tutorial.jumpOverObstacle();
    EXPECT_EQ(boxHint, 1);
    // The closing text comes about a second after the box, between 950 and 1150 ms.
    advance(950);
    EXPECT_FALSE(shows("TUTORIAL FINISHED"));
    EXPECT_TRUE(advanceUntil([&] { return shows("TUTORIAL FINISHED"); }, 200));
}

TEST_F(GuidedRun, HintsFollowTheStopAndTheTapsAfterTheirDelays) {
    boot();
    const int& firstHint = watch(Bus::SHOW_TUTORIAL_INTRO_1);
    const int& secondHint = watch(Bus::SHOW_TUTORIAL_INTRO_2);
    const int& firstLesson = watch(Bus::SHOW_TUTORIAL_JUMP_1);
    const auto delayUntil = [&](const int& sent) {
        // The count must still be 0 here; if the event had already been sent, the wait would end
        // at once and measure no delay.
        const Millis from = c().now;
        EXPECT_TRUE(advanceUntil([&] { return sent == 1; }, 2000));
        return c().now - from;
    };
    startRun();
    ASSERT_TRUE(advanceUntil([&] { return ec().gameState->stats.distance >= 8; }));
    EXPECT_NEAR(delayUntil(firstHint), 300, 20);
    tap();
    EXPECT_NEAR(delayUntil(secondHint), 300, 20);
    tap();
    EXPECT_NEAR(delayUntil(firstLesson), 500, 20);
}

TEST_F(GuidedRun, TheViewTurnsBackToShowTheWomanATenthOfAScreenIn) {
    boot();
    startRun();
    // The hero stops and turns round to the woman, who is then still coming up from behind.
    ASSERT_TRUE(
        advanceUntil([&] { return ec().gameState->stats.distance >= 8 && gsc().hero->vx == 0; }));
    // Taken now and not after the hint, because she is still moving and the view is set by where
    // she stood at this moment.
    const double womanAtTheTurn = gsc().npcs->primaryNpc->x;
    waitFor(FIRST_HINT);
    advance(5000);
    // The run's view keeps the hero 0.16875 of a screen from its left edge; now it is where the
    // woman stood, a tenth of a screen further in.
    EXPECT_NEAR(ec().camera->getVisibleArea().x,
                womanAtTheTurn + (0.1 - 0.16875) * c().layouts->stageWidth(), 5);
}

TEST_F(GuidedRun, EarlyTapsDoNothingAndAQuickDoubleTapLeavesNoHintBehind) {
    boot();
    const int& secondHint = watch(Bus::SHOW_TUTORIAL_INTRO_2);
    startRun();
    advance(1500);
    const int jumps = ec().gameState->stats.jumpsMade;
    tap();
    tap();
    EXPECT_EQ(ec().gameState->stats.jumpsMade, jumps);

    waitFor(FIRST_HINT);
    // The second tap comes within the 300 ms that the second hint waits, so that hint must be
    // dropped and not shown over the lesson.
    tap();
    tap();
    waitFor("JUMP AND GRAB COINS");
    EXPECT_EQ(secondHint, 0);
}

TEST_F(GuidedRun, PauseInTheFirstMetresDoesNotSetTheWomanOff) {
    boot();
    startRun();
    driver().back();
    advance(6000);
    tapPicture("ui_pop_play");
    waitFor(FIRST_HINT);
    EXPECT_TRUE(gsc().npcs->primaryNpc->isAwaiting);
}

TEST_F(GuidedRun, ItsTimersDoNotReachIntoTheNextRun) {
    boot();
    const int& jumpHint = watch(Bus::SHOW_TUTORIAL_JUMP_1);
    const int& pauseShown = watch(Bus::MAKE_PAUSE_VISIBLE);
    runToFirstHint();
    tap();
    tap();
    // The second tap has left the first lesson's 500 ms timer running. Starting anew at once and
    // then waiting 2000 ms would show any timer that survived.
    c().engine->init();
    advance(2000);
    EXPECT_EQ(jumpHint + pauseShown, 0);
    EXPECT_FALSE(gsc().tutorial->isLaunched());
}

TEST_F(GuidedRun, IntroWithoutLessonsStillLetsTheWomanGo) {
    // Only the intro's mark is cleared, so the lessons count as done and nothing but the end of
    // the intro can release the woman.
    boot(veteran(1, 0, R"({"player": {"tutorial": {"tutorialIntro": null}}})"));
    runToFirstHint();
    tap();
    tap();
    advance(1000);
    EXPECT_FALSE(gsc().npcs->primaryNpc->isAwaiting);
}

TEST_F(GuidedRun, PlayerAboveLevelOneGetsOnlyTheFlyingHintAndThatOnce) {
    useBareFlatWorld(host);
    boot(veteran(3, 0, R"({"player": {"tutorial": null}})"));
    EXPECT_FALSE(gsc().tutorial->isLaunched());
    const int& flyingHint = watch(Bus::SHOW_TUTORIAL_FLY_1);
    startRun();
    advance(1500);
    // With this energy the three taps bring the hero into a glide, the one state that brings the
    // hint.
    gsc().hero->energy = 300;
    for (int touches = 0; touches < 3; ++touches) {
        tap();
        advance(250);
    }
    waitFor("TAP TO FLY UP");
    EXPECT_EQ(flyingHint, 1);
}

TEST_F(GuidedRun, OnlyAGlideBringsTheFlyingHint) {
    boot(veteran(3, 0, R"({"player": {"tutorial": null}})"));
    const int& flyingHint = watch(Bus::SHOW_TUTORIAL_FLY_1);
    for (const FSM::State state : {FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FLYING_UP, FSM::BULLET,
                                   FSM::FALLING, FSM::GLIDING}) {
        // Writing the state directly skips the way a run would reach it. GLIDING comes last, so
        // each earlier state is checked while the hint is still unsent.
        gsc().hero->fsm->currentState = state;
        gsc().tutorial->update();
        EXPECT_EQ(flyingHint, state == FSM::GLIDING ? 1 : 0) << static_cast<int>(state);
    }
}

} // namespace
} // namespace qv

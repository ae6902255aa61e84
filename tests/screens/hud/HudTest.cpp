/*
 * Checks what is shown over a run: counters, gauges, buttons, banners, tutorial hints and power-up
 * icons. The tests change the run's statistics, the hero or the player directly, or send an event
 * through the mediator, and then advance frames so that the display can pick the change up. Where
 * the run would overwrite a value, the game is paused first, as the gauges go on following their
 * values. Timings are checked by looking shortly before and after the moment, or by sampling frame
 * by frame. A last group repeats layout checks at three screen widths.
 */
#include "app/assets/Assets.h"
#include "app/assets/ImageScaled.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/MissionEntry.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "progress/Player.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUp.h"
#include "screens/PauseWindow.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HopHud.h"
#include "screens/hud/HudWindow.h"
#include "screens/hud/MissionHud.h"
#include "screens/hud/PlankBanner.h"
#include "screens/hud/TutorialHud.h"
#include "support/CourseTest.h"
#include "ui/ClippableImage.h"
#include "ui/DrawnPieces.h"
#include "ui/MainBoard.h"
#include "ui/UiTexturesEnum.h"
#include "ui/gauges/EnergyProgressBar.h"
#include "ui/gauges/NpcDistanceToHero.h"
#include "ui/gauges/RunCounterDisplays.h"
#include "view/WorldView.h"
#include "view/characters/NpcSubLayer.h"
#include "view/characters/NpcView.h"
#include "view/layers/GroundLayer.h"
#include "world/missions/BaseMission.h"
#include "world/missions/Missions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qv {
namespace {

class Hud : public CourseTest {
protected:
    // The level decides what the screen holds: at 1 the energy bar is missing, at 10 it is there.
    void runAt(int level) {
        runOnCourse({}, veteran(level));
        keepWomanWaiting();
    }
    HudWindow& hud() { return *c().windowsManager->hudWnd; }
    GameStateToWndMediator& run() { return buses().stateToWnd; }
    // An empty result means that the icon is not on show; the picture is found by the asset the
    // content gives for this id.
    std::vector<Node*> iconsOf(int powerUpId) {
        return pictures(c().cnt->cntPowerUp->getById(powerUpId)->asset);
    }
    // Empty while no banner is up, so the tests use it both for the wording and for whether a
    // banner shows at all.
    std::vector<std::string> missionBanner() {
        return shownTexts(*nodesOfType<MissionHud>(hud()).at(0));
    }
};

TEST_F(Hud, CountersFollowTheRunAndTheEnergyBarNeedsFood) {
    runAt(1);
    EXPECT_FALSE(showsPicture(UiTexturesEnum::JAJO));
    stats().coins = 7;
    stats().exp = 1234;
    stats().eggs = 2;
    run().heroRessurectShieldStart();
    driver().advanceFrames(2);
    // The texts come as distance, experience, coins and eggs. The distance is matched by a pattern
    // because the hero keeps running, and the coins are padded to three digits.
    EXPECT_THAT(shownTexts(hud()),
                testing::ElementsAre(testing::MatchesRegex("000[0-9][0-9]"), "1234", "007", "2"));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::HUD_ENERGY_BAR_BACK));
    // The shield was started above, but at this level there is no energy bar to show its icon
    // over.
    EXPECT_THAT(iconsOf(PowerUp::RESSURECT_ID), testing::IsEmpty());
}

TEST_F(Hud, TheGaugesShowTheWomansLeadAndTheEnergyInTheContentsMeasures) {
    runAt(10);
    driver().back(); // the run holds still, and the gauges go on showing it
    advance(500);

    const auto heroIcon = pictures(UiTexturesEnum::HUD_BABA_DISTANCE_HERO_ICO).at(0);
    const auto womanIcon = pictures(UiTexturesEnum::HUD_BABA_DISTANCE_BABA_ICO).at(0);
    // Sets the lead, lets one frame pass and returns the free space between the two icons, from
    // the right edge of the woman's to the left edge of the hero's.
    const auto gapAt = [&](double lead) {
        player().npcToHeroDistance = lead;
        driver().advanceFrames();
        return heroIcon->boundsIn(nullptr).left() - womanIcon->boundsIn(nullptr).right();
    };
    const double full = c().defaults().maxDistanceNpcToHeroRatio * c().layouts->stageWidth();
    const double widest = gapAt(full);
    EXPECT_GT(widest, 100);
    // The gap grows evenly with the lead and stops at the full measure. If that were 400, a lead
    // of 100 would give a quarter of the widest gap, and 1200 no more than 400 does.
    EXPECT_NEAR(gapAt(0), 0, 1e-6);
    EXPECT_NEAR(gapAt(full / 4), widest / 4, 1e-6);
    EXPECT_NEAR(gapAt(3 * full), widest, 1e-6);

    const EnergyProgressBar& bar = *nodesOfType<EnergyProgressBar>(hud()).at(0);
    const Container& fill = *nodesOfType<ClippableImage>(const_cast<EnergyProgressBar&>(bar)).at(0);
    const double width = pictures(UiTexturesEnum::HUD_ENERGY_BAR_BACK).at(0)->width();
    for (const double share : {0.0, 0.3, 1.0}) {
        hero().energy = share * tuning().heroMaxEnergy;
        driver().advanceFrames();
        ASSERT_TRUE(fill.clipRect());
        // The fill is cut off rather than scaled: at a share of 0.3, a bar 200 wide shows 60 of
        // it.
        EXPECT_NEAR(fill.clipRect()->width, share * width, 1e-6) << share;
    }
    const Node* marker = nullptr;
    // Other pictures may use the same texture, so the mark is taken to be the one that hangs
    // directly in the bar and stands right of its origin.
    for (const Node* picture : pictures(UiTexturesEnum::ENBAR_QUORVEL_STATE_INDICATOR)) {
        if (picture->parent() == &bar && picture->x() > 0) {
            marker = picture;
        }
    }
    ASSERT_NE(marker, nullptr) << "the mark of enough energy to fly";
    // If flying needed 30 out of 100, the mark would stand at 0.3 of the bar's width.
    EXPECT_NEAR(marker->x() / width, tuning().heroFlyingAvailableAtEnergy / tuning().heroMaxEnergy,
                1e-6);
    const double height = pictures(UiTexturesEnum::HUD_ENERGY_BAR_BACK).at(0)->height();
    EXPECT_NEAR(marker->y(), 0.374 * height, 1e-6) << "its foot a little above the bar's middle";
}

TEST_F(Hud, TheHeaderKeepsItsMarginsAndEachPartItsScale) {
    runAt(10);
    driver().back(); // the run holds still, and the header goes on showing it
    advance(500);
    HeaderAndBottomHud& header = *nodesOfType<HeaderAndBottomHud>(hud()).at(0);
    const double width = c().layouts->stageWidth();
    const double height = c().layouts->stageHeight();
    const Node& distance = *nodesOfType<DistanceRun>(header).at(0);
    const Node& exp = *nodesOfType<ExpCollected>(header).at(0);
    const Node& coins = *nodesOfType<CoinsCollected>(header).at(0);
    const Node& gauge = *nodesOfType<NpcDistanceToHero>(header).at(0);
    const Node& pause = *pictures(UiTexturesEnum::PAUSE_BTN_IMG).at(0)->parent();

    // The counters stand one under the other, 40 from the left.
    EXPECT_EQ(distance.scaleX(), 1);
    EXPECT_EQ(distance.position(), (Point{40, 12.5}));
    EXPECT_EQ(exp.scaleX(), 0.8);
    EXPECT_EQ(exp.x(), 40);
    EXPECT_GT(exp.y(), distance.y());
    EXPECT_EQ(coins.scaleX(), 0.8);
    EXPECT_EQ(coins.x(), 40);
    EXPECT_GT(coins.y(), exp.y());

    EXPECT_EQ(pause.scaleX(), 1.15);
    // The edges are measured with the button's scale included, so the margin of 25 holds for the
    // size as it is seen.
    EXPECT_NEAR(pause.bounds().right(), width - 25, 1e-6);
    EXPECT_NEAR(pause.bounds().top(), 25, 1e-6);

    EXPECT_EQ(gauge.scaleX(), 1.3);
    EXPECT_NEAR(gauge.bounds().bottom(), height - 25, 1e-6);
    EXPECT_NEAR(gauge.bounds().centre().x, width / 2, 1e-6);
}

TEST_F(Hud, ACounterPunchesWhenItsValueChangesAndSettlesInATenth) {
    runAt(10);
    stats().coins = 5;
    driver().advanceFrames();
    const std::vector<Node*> counter = shownWithText(hud(), "005");
    ASSERT_EQ(counter.size(), 1U);
    const Node& number = *counter[0];
    // The number jumps up within the first frame after the change, and 1.22 is as large as it
    // gets.
    EXPECT_GT(number.scaleX(), 1.1);
    EXPECT_LE(number.scaleX(), 1.22);
    // Ten milliseconds more than the tenth of a second the punch lasts.
    advance(110);
    EXPECT_EQ(number.scaleX(), 1);

    // The same value again is no news.
    driver().advanceFrames(3);
    EXPECT_EQ(number.scaleX(), 1);
    // The number swells about a point 13 up and left of its place, and settles with it.
    const Point settled = number.position();
    stats().coins = 6;
    driver().advanceFrames();
    EXPECT_GT(number.scaleX(), 1.1);
    // How much of the full swell is showing, from 0 to 1. A scale of 1.11 gives 0.5, and the
    // number then stands 6.5 left of its place and 6.5 above it.
    const double swell = (number.scaleX() - 1) / (1.22 - 1);
    EXPECT_NEAR(settled.x - number.x(), 13 * swell, 1e-6);
    EXPECT_NEAR(settled.y - number.y(), 13 * swell, 1e-6);
}

TEST_F(Hud, TheMetreSignFollowsTheDistanceTwoUnitsAfterItsLastDigit) {
    runAt(10);
    driver().back(); // the run holds still, and the gauges go on showing it
    advance(500);
    const Node& sign = *pictures(UiTexturesEnum::DISTANCE_M).at(0);
    // Each a digit longer than the last, which is when the sign moves.
    for (const int metres : {123456, 1234567}) {
        stats().distance = metres;
        driver().advanceFrames();
        const std::vector<TextField*> distance = nodesOfType<TextField>(*sign.parent());
        ASSERT_EQ(distance.size(), 1U);
        const TextField& text = *distance[0];
        // The width of the drawn digits counts and not that of the text's box. Digits 90 wide in a
        // field at 0 put the sign at 92.
        EXPECT_NEAR(sign.x(), text.x() + text.textBounds().width + 2, 1e-6) << text.text();
        EXPECT_NEAR(sign.y() + sign.height(), text.y() + text.height() - 10, 1e-6);
    }
}

TEST_F(Hud, AFlyUpOnAnEmptyTankFlashesTheBarTwiceAndAnotherStartsTheFlashesAgain) {
    runAt(10);
    const Node& back = *pictures(UiTexturesEnum::HUD_ENERGY_BAR_BACK).at(0);
    const auto flashesOver = [&](Millis time) {
        int flashes = 0;
        double last = 0;
        bool rising = false;
        const Millis start = host.clock.millis();
        while (host.clock.millis() - start < time) {
            driver().advanceFrames();
            // One entry of the filter's matrix is read as the strength of the flash. Having no
            // filter counts as 0, the state at rest.
            const double shown = back.filter() ? back.filter()->rows()[0][3] : 0;
            // A flash is counted at the first frame that is weaker than the one before while the
            // strength was growing. The values 0, 0.5, 1, 0.5 count one, at the last of them.
            flashes += rising && shown < last;
            rising = shown > last;
            last = shown;
        }
        return flashes;
    };
    hero().dispatch(HeroState::EVENT_BLINK);
    EXPECT_EQ(flashesOver(400), 1);
    // Sent after the first of two flashes. Two more must follow: carrying on with the old pair
    // would give one, and adding a new pair to it would give three.
    hero().dispatch(HeroState::EVENT_BLINK);
    EXPECT_EQ(flashesOver(2000), 2);
    EXPECT_NEAR(back.filter() ? back.filter()->rows()[0][3] : 0, 0, 1e-9) << "at rest again";
}

TEST_F(Hud, TheShieldShowsBlinkingOverTheEnergyBarWhileItLasts) {
    runAt(10);
    ASSERT_TRUE(showsPicture(UiTexturesEnum::HUD_ENERGY_BAR_BACK));
    EXPECT_THAT(iconsOf(PowerUp::RESSURECT_ID), testing::IsEmpty());
    run().heroRessurectShieldStart();
    driver().advanceFrames(5);
    ASSERT_THAT(iconsOf(PowerUp::RESSURECT_ID), testing::SizeIs(1));
    // The blinking is done through the icon's filter, so a filter being set is taken as the sign
    // of it.
    EXPECT_NE(iconsOf(PowerUp::RESSURECT_ID)[0]->filter(), nullptr) << "it blinks";
    run().heroRessurectShieldStop();
    driver().advanceFrames();
    EXPECT_THAT(iconsOf(PowerUp::RESSURECT_ID), testing::IsEmpty());
}

TEST_F(Hud, PowerUpIconsQueueUpLeftOfTheBarInTheOrderTheyCame) {
    runAt(10);
    HeroPowerUpParams& params = hero().powerUpParams;
    params.magnetDistance = 100;
    // A frame passes between the two power-ups, so that the display sees the magnet come first.
    driver().advanceFrames();
    params.wormMultiplier = 2;
    driver().advanceFrames();
    const Node& worm = *iconsOf(PowerUp::WORM_ID).at(0);
    // The first to come stands at 0, and a later one lies to the left of it at a negative x.
    EXPECT_EQ(iconsOf(PowerUp::MAGNET_ID).at(0)->x(), 0);
    EXPECT_LT(worm.x(), 0);
    // The row starts 10 left of the mark that tells the hero can take off.
    Node& bar = *nodesOfType<EnergyProgressBar>(hud()).at(0);
    double flyReadyLeft = 0;
    const Texture flyReady =
        c().assets->getScaledTexture(UiTexturesEnum::ENBAR_QUORVEL_STATE_INDICATOR);
    for (const Image* mark : nodesOfType<Image>(bar)) {
        if (mark->texture() == flyReady) {
            // The search starts from 0, the bar's own origin, so it ends at the leftmost edge of a
            // mark that reaches left of it.
            flyReadyLeft = std::min(flyReadyLeft, mark->boundsIn(&bar).left());
        }
    }
    EXPECT_NEAR(iconsOf(PowerUp::MAGNET_ID).at(0)->boundsIn(&bar).right(), flyReadyLeft - 10, 1e-6);

    params.magnetDistance = 0;
    driver().advanceFrames();
    EXPECT_THAT(iconsOf(PowerUp::MAGNET_ID), testing::IsEmpty());
    // When the first icon goes, the next one moves up into its place at 0 and leaves no gap.
    EXPECT_EQ(worm.x(), 0);
}

TEST_F(Hud, ButtonsActWhenTouchedAndPauseIsInertWhileTheHeroIsCaught) {
    runAt(10);
    // The finger goes down and is not lifted, so a button that waited for the release would fail
    // these checks.
    const auto touch = [&](const char* texture) {
        driver().press(pictures(texture).at(0)->boundsIn(nullptr).centre());
        driver().advanceFrames();
    };
    // A full tank brings the escape button up, and using it takes the button away again.
    hero().energy = tuning().heroMaxEnergy;
    driver().advanceFrames();
    touch(UiTexturesEnum::ESCAPE_BTN_IMG);
    EXPECT_TRUE(hero().escapeRunOn());
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ESCAPE_BTN_IMG));

    // While the screen is blocked, a touch on pause does nothing. The same touch works once the
    // block is lifted, so it is not held back for later either.
    run().blockPlayingHud();
    touch(UiTexturesEnum::PAUSE_BTN_IMG);
    EXPECT_FALSE(c().engine->isPaused);
    run().unblockPlayingHud();
    touch(UiTexturesEnum::PAUSE_BTN_IMG);
    EXPECT_TRUE(c().engine->isPaused);
}

TEST_F(Hud, TheEscapeAndClockButtonsPulseEachAtItsPaceAndActAtTheTouch) {
    runAt(10);
    // A reference to a running count, so reading it after the touch gives the new number.
    const int& spent = count(buses().wndToState, WndToGameStateMediator::CLOCK_POWERUP_TRIGGERED);
    // The time from one swell of a button to the next, which takes it to 1.15 times its size.
    const auto pulseOf = [this](const char* texture, const Callback& offer) {
        offer();
        EXPECT_TRUE(advanceUntil([&] { return showsPicture(texture); }, 500)) << texture;
        const Node& button = *pictures(texture).at(0)->parent();
        const double resting = button.scaleX();
        std::vector<Millis> swells;
        double largest = 0;
        double last = resting;
        bool growing = true;
        // At 60 frames a second this is 2.5 s, enough for three swells of either button.
        for (int frame = 0; frame < 150; ++frame) {
            driver().advanceFrames();
            const double now = button.scaleX();
            // A swell is noted at the first smaller frame after growing, one frame past the top.
            // The shift is the same for each swell, so the time between them is unaffected.
            if (growing && now < last) {
                swells.push_back(host.clock.millis());
            }
            growing = now >= last;
            last = now;
            largest = std::max(largest, now);
        }
        EXPECT_NEAR(largest / resting, 1.15, 0.003) << texture;
        EXPECT_GE(swells.size(), 3U) << texture;
        // The average over the gaps between swells: tops at 392, 1176 and 1960 ms give 1568 / 2 =
        // 784.
        return static_cast<double>(swells.back() - swells.front()) /
               static_cast<double>(swells.size() - 1);
    };
    // Half-cycles of 0.392 s and 0.42 s.
    EXPECT_NEAR(
        pulseOf(UiTexturesEnum::ESCAPE_BTN_IMG, [&] { hero().energy = tuning().heroMaxEnergy; }),
        2 * 392, 10);
    EXPECT_NEAR(pulseOf(UiTexturesEnum::CLOCK_BTN_IMG, [&] { run().clockPowerupAvailable(true); }),
                2 * 420, 10);

    const Point clock = pictures(UiTexturesEnum::CLOCK_BTN_IMG).at(0)->boundsIn(nullptr).centre();
    driver().press(clock);
    // Checked before the finger lifts, because the clock must be spent at the touch.
    EXPECT_EQ(spent, 1);
    driver().release(clock);
    run().clockPowerupAvailable(false);
    driver().advanceFrames();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::CLOCK_BTN_IMG));
}

TEST_F(Hud, ThePauseButtonWaitsUntilTheTutorialAllowsIt) {
    // Nothing is stored yet, so this boots as a new player, for whom the tutorial holds the pause
    // button back.
    boot();
    startRun();
    advance(1000);
    EXPECT_FALSE(showsPicture(UiTexturesEnum::PAUSE_BTN_IMG));
    run().makePauseVisible();
    driver().advanceFrames();
    EXPECT_TRUE(showsPicture(UiTexturesEnum::PAUSE_BTN_IMG));
}

TEST_F(Hud, TheChaseGaugeMakesWayForAMissionBannerAndComesBackAfterIt) {
    runAt(1);
    advance(500);
    Node& gauge = *nodesOfType<NpcDistanceToHero>(hud()).at(0);
    const auto drawn = [&] {
        int count = 0;
        // Just the nodes on show are visited, so 0 means the gauge is gone, whichever way it was
        // hidden.
        visitShown(gauge, [&](Node&) { ++count; });
        return count;
    };
    ASSERT_GT(drawn(), 0);
    run().missionComplete(gsc().missions->active.at(0)->baseId);
    // At 600 ms the banner, which lasts 1.3 s, is up. A second later it is gone and the gauge has
    // faded back in.
    advance(600);
    ASSERT_THAT(missionBanner(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(drawn(), 0);
    advance(1000);
    EXPECT_THAT(missionBanner(), testing::IsEmpty());
    EXPECT_GT(drawn(), 0);
    EXPECT_DOUBLE_EQ(gauge.alpha(), 1);
}

TEST_F(Hud, MissionBannersWaitForThePauseAndThenTakeTurns) {
    runAt(1);
    advance(2000);
    tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
    // The completions are reported during the pause and have to be kept until it ends, or the
    // player would miss them.
    for (const auto& mission : gsc().missions->active) {
        run().missionComplete(mission->baseId);
    }
    advance(800);
    EXPECT_THAT(missionBanner(), testing::IsEmpty());

    c().windowsManager->leavePause();
    std::set<std::string> seen;
    // The condition returns false throughout, so this runs the full 5000 ms and uses the callback
    // to collect the texts. Three banners of 1.3 s need 3.9 s.
    advanceUntil(
        [&] {
            for (const std::string& text : missionBanner()) {
                seen.insert(text);
            }
            return false;
        },
        5000);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_THAT(missionBanner(), testing::IsEmpty());
}

TEST_F(Hud, AMissionCompletedAndPaidBehindTheWindowsGetsNoBannerInTheNextRun) {
    runAt(1);
    Missions& missions = *gsc().missions;
    // Puts the screen in its state after a run, so that the mission is finished while the windows
    // are in front.
    hud().gameOver();
    for (int coin = 0; coin < 10; ++coin) {
        missions.dispatch(MissionTypes::GRAB_COLLECTABLE, std::string_view("Moneta"));
    }
    ASSERT_EQ(missions.missionToProcess, 1);
    // The mission is paid and the list set up anew before the next run begins. The completion has
    // then been dealt with, and a banner in that run would be stale news.
    missions.processFinishedMission(*missions.finishedMissions.front());
    missions.init();
    hud().powerUpChosen();
    advance(800);
    EXPECT_THAT(missionBanner(), testing::IsEmpty());
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(Hud, AHintThatHasEndedNeverShowsLate) {
    runAt(1);
    run().showTutorialJump_3();
    advance(1000);
    run().showTutorialJump_4();
    // The third jump hint comes 5.5 s after its event. It was replaced after 1 s, and by 7 s it
    // would have shown if its timer were still running.
    advance(6000);
    EXPECT_FALSE(shows("JUMP OVER WOODEN BOX"));

    // Nor does the timer that would have ended the fly hint end the one after it.
    run().showTutorialFly_1();
    waitFor("TAP TO FLY UP");
    run().showTutorialJump_2();
    // The fly hint would end about 4 s after its event, so these 5 s take the new hint past that
    // old timer.
    advance(5000);
    EXPECT_TRUE(shows("TAP AND HOLD TO GRAB COINS"));

    run().showTutorialIntro_2();
    // The end of the run must drop the intro hint too, so that showing the screen again does not
    // bring it back.
    run().gameOver();
    advance(1000);
    hud().show();
    EXPECT_THAT(shownTexts(hud()),
                testing::Not(testing::Contains(testing::ContainsRegex("TAP|BAR"))));
}

TEST_F(Hud, EachInstructionComesOnItsDelayAndTheFingerTapsItsWay) {
    runAt(1);
    // What the banner says, wherever it is on its way.
    const auto bannerReads = [this](const char* text) {
        return std::ranges::any_of(nodesOfType<TextField>(*nodesOfType<TutorialHud>(hud()).at(0)),
                                   [&](const TextField* field) { return field->text() == text; });
    };
    /// The lengths of the finger's presses and lifts over five seconds, long enough to hold a
    /// whole long press between two lifts.
    const auto fingerBeat = [this] {
        std::vector<std::pair<bool, Millis>> phases;
        for (int frame = 0; frame < 300; ++frame) {
            const bool pressed = showsPicture(UiTexturesEnum::FINGER_TAP_ON);
            // Exactly one of the two finger pictures is on show in each frame, and the trace goes
            // with the pressed one.
            EXPECT_NE(pressed, showsPicture(UiTexturesEnum::FINGER_TAP_OFF));
            EXPECT_EQ(pressed, showsPicture(UiTexturesEnum::TAP_TRACE));
            // A new phase starts when the state flips, and it is stored with the time at which it
            // was first seen.
            if (phases.empty() || phases.back().first != pressed) {
                phases.emplace_back(pressed, c().clock.millis());
            }
            driver().advanceFrames();
        }
        std::vector<std::pair<bool, Millis>> lengths;
        // The first and last phases are cut off by the start and end of the watch, so they are
        // left out. Starts at 0, 150, 350 and 550 ms give two lengths of 200.
        for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
            lengths.emplace_back(phases[i].first, phases[i + 1].second - phases[i].second);
        }
        return lengths;
    };
    const auto lastsAbout = [](Millis time) {
        // A phase ends on the first frame after its time is up, so it can run over by about a
        // frame but not fall short.
        return testing::AllOf(testing::Gt(time), testing::Le(time + 20));
    };

    struct Hint {
        void (GameStateToWndMediator::*event)();
        const char* text;
        Millis delay;
        /// How long the finger holds a press.
        Millis press;
    };
    for (const auto& [event, text, delay, press] : {
             Hint{&GameStateToWndMediator::showTutorialJump_1, "JUMP AND GRAB COINS", 1000, 200},
             Hint{&GameStateToWndMediator::showTutorialJump_2, "TAP AND HOLD TO GRAB COINS", 1000,
                  1000},
             Hint{&GameStateToWndMediator::showTutorialJump_3, "JUMP OVER WOODEN BOX", 5500, 200},
         }) {
        (run().*event)();
        // Looks 30 ms before the hint is due and 30 ms after it.
        advance(delay - 30);
        EXPECT_FALSE(bannerReads(text)) << text;
        advance(60);
        EXPECT_TRUE(bannerReads(text)) << text;
        const auto beat = fingerBeat();
        // Without this, a beat that held no whole press would pass the loop below with the length
        // of the press unchecked.
        EXPECT_TRUE(std::ranges::any_of(beat, [](const auto& phase) { return phase.first; }))
            << text << ": no whole press was seen";
        for (const auto& [pressed, length] : beat) {
            // The length of a press depends on the hint, while the lift between two presses stays
            // at 200 ms.
            EXPECT_THAT(length, lastsAbout(pressed ? press : 200)) << text << pressed;
        }
    }

    run().showTutorialFly_1();
    advance(1000 - 30);
    EXPECT_FALSE(bannerReads("TAP TO FLY UP"));
    // Brings the time since the event to 1630 ms, when the banner has finished sliding in.
    advance(60 + 600);
    ASSERT_TRUE(shows("TAP TO FLY UP"));
    const Node& flyHint = *shownWithText(driver().stage(), "TAP TO FLY UP").at(0);
    // Leads to 3950 ms, shortly before the hint ends. The next look, at 4050, finds the finger
    // gone, and 600 ms later the banner has slid away.
    advance(4000 - 1630 - 50);
    EXPECT_TRUE(isOnScreen(flyHint));
    EXPECT_TRUE(showsPicture(UiTexturesEnum::FINGER_TAP_ON) ||
                showsPicture(UiTexturesEnum::FINGER_TAP_OFF));
    advance(100);
    EXPECT_FALSE(showsPicture(UiTexturesEnum::FINGER_TAP_ON) ||
                 showsPicture(UiTexturesEnum::FINGER_TAP_OFF));
    advance(600);
    EXPECT_FALSE(isOnScreen(flyHint));
}

TEST_F(Hud, TheTutorialFingerStandsAtThreeQuartersOfTheWidthAtItsOwnSize) {
    runAt(1);
    run().showTutorialJump_1();
    // Just past the second that this hint waits before it shows.
    advance(1100);
    // The native scale belongs to ImageScaled, so the pictures are cast to that type; a wrong type
    // would throw.
    const auto& finger =
        dynamic_cast<const ImageScaled&>(*pictures(UiTexturesEnum::FINGER_TAP_ON).at(0));
    const auto& mark = dynamic_cast<const ImageScaled&>(*pictures(UiTexturesEnum::TAP_TRACE).at(0));
    EXPECT_NEAR(finger.scaleXNative(), 1.25, 1e-9);
    EXPECT_NEAR(mark.scaleXNative(), 2, 1e-9);
    const Rect hand = finger.boundsIn(&hud());
    EXPECT_NEAR(hand.centre().x, 0.75 * c().layouts->stageWidth(), 1e-6);
    // The hand's height is added to both sides of the comparison, so this says that its top stands
    // at 0.64 of the stage's height.
    EXPECT_NEAR(hand.bottom(), 0.64 * c().layouts->stageHeight() + hand.height, 1e-6);
    const Rect tap = mark.boundsIn(&hud());
    EXPECT_LT(tap.centre().x, hand.centre().x) << "the mark lies above and left of the tip";
    EXPECT_LT(tap.centre().y, hand.centre().y);
}

TEST_F(Hud, TheIntroCloudsFitTheirTextWithRoomToSpare) {
    runAt(1);
    TutorialHud& hints = *nodesOfType<TutorialHud>(hud()).at(0);
    const double width = c().layouts->stageWidth();
    const double height = c().layouts->stageHeight();
    for (const auto& [event, text, turn] :
         {std::tuple{&GameStateToWndMediator::showTutorialIntro_1,
                     "THIS IS EVIL LADY. \nSHE WILL CHASE YOU\nTRY TO ESCAPE!", -90.0},
          {&GameStateToWndMediator::showTutorialIntro_2, "THIS BAR SHOWS YOU\nHOW FAR AWAY SHE IS.",
           -135.0}}) {
        (run().*event)();
        driver().advanceFrames();
        ASSERT_TRUE(shows(text));
        const auto* field = dynamic_cast<const TextField*>(shownWithText(hints, text).at(0));
        ASSERT_NE(field, nullptr);
        const Rect ink = field->textBounds();
        // Measured in the text field's coordinates, the same as the ink, so the two sizes can be
        // subtracted. A difference of 140 leaves 70 on each side.
        const Rect cloud = pictures(UiTexturesEnum::CLOUD_TUTORIAL_IMG).at(0)->boundsIn(field);
        EXPECT_NEAR(cloud.width - ink.width, 140, 1) << text;
        EXPECT_NEAR(cloud.height - ink.height, 140, 1) << text;
        // The text at 0.68 of the width and 0.4 of the height, the cloud 10 lower behind it.
        const Rect words = field->boundsIn(&hints);
        EXPECT_NEAR(words.centre().x, 0.68 * width, 1) << text;
        EXPECT_NEAR(words.centre().y, 0.4 * height, 1) << text;
        const Rect behind = pictures(UiTexturesEnum::CLOUD_TUTORIAL_IMG).at(0)->boundsIn(&hints);
        EXPECT_NEAR(behind.centre().x, words.centre().x, 1) << text;
        EXPECT_NEAR(behind.centre().y, words.centre().y + 10, 1) << text;
        ASSERT_TRUE(showsPicture(UiTexturesEnum::ARROW)) << text;
        const Node& arrow = *pictures(UiTexturesEnum::ARROW).at(0)->parent();
        // The turns are listed in degrees and the node holds radians. The two clouds need
        // different turns because their arrows point at different things.
        EXPECT_NEAR(arrow.rotation(), turn * RADIANS_PER_DEGREE, 1e-9) << text;
    }
    run().showTutorialIntro_3();
    driver().advanceFrames();
    EXPECT_FALSE(showsPicture(UiTexturesEnum::CLOUD_TUTORIAL_IMG));
    EXPECT_FALSE(showsPicture(UiTexturesEnum::ARROW));
}

TEST_F(Hud, TheRecordBannerTellsTheMetresLeftOrCheersAndGoesAfterTwoSeconds) {
    runAt(10);
    struct Case {
        int metresLeft;
        const char* text;
        int cheers;
    };
    for (const auto& [metresLeft, text, cheers] :
         {Case{120, "120M TO NEW RECORD!", 0}, Case{0, "NEW RECORD SET!", 1}}) {
        // Counted before the event, since the sound may already have been played for other
        // reasons.
        const int cheered = host.audio.timesPlayed("UiUpgrade");
        run().hopNotify(metresLeft);
        // Fifty milliseconds short of the two seconds the banner stays. The look at 2350 ms leaves
        // it the 300 ms it needs to rise away.
        advance(1950);
        const std::vector<Node*> banner = shownWithText(driver().stage(), text);
        ASSERT_EQ(banner.size(), 1U) << text;
        EXPECT_TRUE(isOnScreen(*banner[0])) << text;
        EXPECT_EQ(host.audio.timesPlayed("UiUpgrade") - cheered, cheers) << text;
        advance(400);
        EXPECT_FALSE(isOnScreen(*banner[0])) << text;
    }
}

TEST_F(Hud, TheRecordBannerDropsIntoPlaceOverSixTenthsAndRisesAwayOverThreeTenths) {
    runAt(10);
    driver().back(); // the run holds still, and the banner moves by itself
    advance(500);
    PlankBanner& banner = *nodesOfType<PlankBanner>(*nodesOfType<HopHud>(hud()).at(0)).at(0);
    const double height = c().layouts->stageHeight();
    /// How long the banner moves, and where it stops.
    const auto slide = [&](const std::function<void()>& start) {
        start();
        const Millis from = host.clock.millis();
        Millis stopped = 0;
        double y = banner.y();
        while (host.clock.millis() - from < 1500) {
            driver().advanceFrames();
            if (banner.y() != y) {
                stopped = host.clock.millis() - from;
            }
            y = banner.y();
        }
        return std::pair{stopped, y};
    };
    const auto [dropped, shownAt] = slide([&] { banner.show("NEW RECORD SET!"); });
    EXPECT_NEAR(static_cast<double>(dropped), 600, 20);
    // On a stage 720 high the banner would rest at 144 when shown and at -396, above the top edge,
    // when hidden.
    EXPECT_NEAR(shownAt, 0.2 * height, 1e-6);
    const auto [rose, hiddenAt] = slide([&] { banner.hide(); });
    EXPECT_NEAR(static_cast<double>(rose), 300, 20);
    EXPECT_NEAR(hiddenAt, -0.55 * height, 1e-6);
    EXPECT_FALSE(banner.visible());
}

TEST_F(Hud, TheWatchOutMarkSoundsOnceAndGoesAfterItsTimeAsTheContentSets) {
    patchContent(host, "defaultValues.json", R"({"maxNpcWatchOutVisibleMs": 700})");
    runAt(10);
    const int alerts = host.audio.timesPlayed("UiChickenHouseAlert");
    run().showLeftNpcIndicator();
    advance(300);
    // A second report while the mark is up must neither sound again nor start its time over. The
    // looks fall at 670 and 730 ms after the first report, on either side of 700.
    run().showLeftNpcIndicator();
    advance(700 - 300 - 30);
    EXPECT_TRUE(showsPicture(UiTexturesEnum::HUD_WATCH_OUT_INDICATOR));
    advance(60);
    EXPECT_FALSE(showsPicture(UiTexturesEnum::HUD_WATCH_OUT_INDICATOR));
    EXPECT_EQ(host.audio.timesPlayed("UiChickenHouseAlert"), alerts + 1);
}

TEST_F(Hud, APowerUpMarkedForItShowsItsIconAloneForTheContentsTime) {
    patchContent(host, "defaultValues.json", R"({"powerUpAnimationDuration": 1600})");
    runAt(10);
    constexpr Millis SHOWN = 1600;
    constexpr Millis SHRINKING = 300;
    const auto& entries = c().cnt->cntPowerUp->entries;
    for (const auto& [id, entry] : entries) {
        run().animatePowerUp(id);
        driver().advanceFrames();
        // The icon shows exactly for the entries that the content marks for it; the others must
        // stay without one.
        EXPECT_EQ(iconsOf(id).empty(), !entry.showUseIndicatorOnHud) << entry.name;
        // Waits until the icon has shrunk away, so that it is not still up when the next entry is
        // tried.
        advance(SHOWN + SHRINKING + 50);
        EXPECT_THAT(iconsOf(id), testing::IsEmpty()) << entry.name;
    }

    std::vector<int> marked;
    for (const auto& [id, entry] : entries) {
        if (entry.showUseIndicatorOnHud) {
            marked.push_back(id);
        }
    }
    ASSERT_GE(marked.size(), 2U);
    run().animatePowerUp(marked[0]);
    advance(SHOWN / 2);
    // Asked for while the first icon is still up. At 1550 ms the first must stand alone, and at
    // 1950, after its 1600 and the 300 of shrinking, it must be gone.
    run().animatePowerUp(marked[1]);
    advance(SHOWN / 2 - 50);
    EXPECT_THAT(iconsOf(marked[0]), testing::SizeIs(1));
    EXPECT_THAT(iconsOf(marked[1]), testing::IsEmpty());
    advance(SHRINKING + 100);
    EXPECT_THAT(iconsOf(marked[0]), testing::IsEmpty());
}

TEST_F(Hud, MissionBannersFollowEachOtherInTheOrderOfCompletion) {
    auto list = nlohmann::json::array();
    // The counts of 1000 keep the missions from finishing by themselves, and the numbered
    // descriptions let a banner be traced back to its mission.
    for (int id = 1; id <= 3; ++id) {
        list.push_back({{"id", id},
                        {"type", "Jump"},
                        {"count", 1000},
                        {"reward", 1},
                        {"asset", "JUMP"},
                        {"description", "TASK " + std::to_string(id)}});
    }
    patchContent(host, "missions.json", nlohmann::json{{"missions", list}}.dump());
    runAt(1);
    std::vector<int> order;
    for (const auto& mission : gsc().missions->active) {
        order.push_back(mission->baseId);
    }
    ASSERT_EQ(order.size(), 3U);
    // Reversed, so that the order of completion differs from the order in the list and the two
    // cannot be confused.
    std::ranges::reverse(order);
    const std::size_t heard = host.audio.history().size();
    for (const int id : order) {
        run().missionComplete(id);
    }

    // Each banner stays 1.3 s: 0.35 s in, 0.7 s still, 0.25 s out.
    std::vector<std::pair<std::string, Millis>> banners;
    const Millis start = c().clock.millis();
    advanceUntil(
        [&] {
            const std::vector<std::string> shown = missionBanner();
            // A banner is noted when its text differs from the last one noted, so each is entered
            // once, with the time it first appeared.
            if (!shown.empty() && (banners.empty() || banners.back().first != shown.front())) {
                banners.emplace_back(shown.front(), c().clock.millis() - start);
            }
            return false;
        },
        4500);
    ASSERT_EQ(banners.size(), 3U);
    for (std::size_t i = 0; i < banners.size(); ++i) {
        EXPECT_EQ(banners[i].first, "TASK " + std::to_string(order[i]));
        // Measured from the first banner, so its own delay does not matter. The third must come
        // 2600 ms after it.
        EXPECT_NEAR(static_cast<double>(banners[i].second - banners[0].second),
                    1300.0 * static_cast<double>(i), 20);
    }
    // Each comes with a soft chime.
    std::vector<double> chimes;
    // Starts at the history's length from before the completions, so earlier chimes are not
    // counted.
    for (std::size_t i = heard; i < host.audio.history().size(); ++i) {
        if (host.audio.history()[i].name == "UiEggReward") {
            chimes.push_back(host.audio.history()[i].options.volume);
        }
    }
    EXPECT_THAT(chimes, testing::ElementsAre(0.4, 0.4, 0.4));
}

class HudShapes : public CourseTest, public testing::WithParamInterface<int> {
protected:
    HudShapes() : CourseTest({.screenWidth = GetParam(), .screenHeight = 720}) {}
    HudWindow& hud() { return *c().windowsManager->hudWnd; }

    /// A run with a five-digit coin count, paused by its button.
    void pauseWithCoins() {
        runOnCourse();
        keepWomanWaiting();
        stats().coins = 12345;
        // Lets the counter settle after its punch, so that it is at its normal size when the game
        // is paused.
        advance(100);
        tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
        advance(600);
    }
};

TEST_P(HudShapes, ThePauseBoardLeavesAFiveDigitCoinCountInSight) {
    pauseWithCoins();
    const Rect counter = shownWithText(hud(), "12345").at(0)->boundsIn(nullptr);
    PauseWindow& pause = *nodesOfType<PauseWindow>(driver().stage()).at(0);
    const Rect board = nodesOfType<MainBoard>(pause).at(0)->boundsIn(nullptr);
    // Either is enough: the counter ends left of the board, or it lies wholly above it.
    EXPECT_TRUE(counter.right() < board.left() || counter.bottom() < board.top())
        << "the counter ends at " << counter.right() << ", the board begins at " << board.left();
    // Where there was room the board keeps its height: 0.9 of the stage less its margins.
    if (GetParam() > 960) {
        EXPECT_NEAR(board.height, 513.5, 0.5);
    }
}

TEST_P(HudShapes, ThePauseBoardLeavesEveryCounterShown) {
    pauseWithCoins();
    // The three counters have different types, so the list names Node* as their common base.
    for (Node* counter : std::initializer_list<Node*>{nodesOfType<DistanceRun>(hud()).at(0),
                                                      nodesOfType<ExpCollected>(hud()).at(0),
                                                      nodesOfType<CoinsCollected>(hud()).at(0)}) {
        EXPECT_FALSE(shownTexts(*counter).empty());
    }
}

TEST_P(HudShapes, AWindowCoversACounterOnlyWhereWhatItShowsLiesOverTheCountersLetters) {
    runOnCourse();
    keepWomanWaiting();
    stats().coins = 7;
    advance(100);
    WindowsManager& windows = *c().windowsManager;
    HeaderAndBottomHud& header = *hud().headerHud;
    Node& counter = *nodesOfType<CoinsCollected>(hud()).at(0);
    const TextField& count = *nodesOfType<TextField>(counter).at(0);
    // The drawn digits and the field's box are both taken into the windows' coordinates, in which
    // the covering pieces are given too.
    const Rect letters = count.matrixTo(&windows).apply(count.textBounds());
    const Rect box = count.boundsIn(&windows);
    // The count's box reaches well beyond its one digit.
    ASSERT_GT(box.right(), letters.right() + 10);

    // Builds a window, hands its drawn pieces to the header and tells whether the counter still
    // shows in full after 400 ms. The cover is then cleared and the same time waited, so that the
    // next case starts with the counter visible.
    const auto windowShowing = [&](const std::function<void(Container&)>& build) {
        const auto window = windows.add<Container>();
        build(*window);
        // The pieces are collected while the window still hangs in the tree, since their places
        // are worked out relative to the windows manager.
        header.setCoveredBy(drawnPieces(*window, &windows));
        advance(400);
        windows.removeChild(*window);
        const bool shown = counter.alpha() == 1;
        header.setCoveredBy({});
        advance(400);
        return shown;
    };
    const auto quadAt = [](Container& window, const Rect& at, double alpha = 1) {
        const auto quad = window.add<Quad>(at.width, at.height, 0x000000);
        quad->setPosition(at.x, at.y);
        quad->setAlpha(alpha);
        return quad;
    };
    // The upper left quarter of the digits' bounds, so a partial overlap has to be enough to count
    // as covering.
    const Rect onTheLetters{letters.x, letters.y, letters.width / 2, letters.height / 2};

    EXPECT_FALSE(windowShowing([&](Container& window) { quadAt(window, onTheLetters); }))
        << "a picture over a letter";
    EXPECT_TRUE(windowShowing([&](Container& window) {
        // The strip starts 4 right of the digits and ends 2 short of the box. With digits ending
        // at 50 and a box ending at 100, it runs from 54 to 98.
        quadAt(window,
               {letters.right() + 4, letters.y, box.right() - letters.right() - 6, letters.height});
    })) << "a picture in the count's box beside its letters";
    EXPECT_TRUE(windowShowing([&](Container& window) {
        // A text whose box lies over the letters, and its own words far right of them.
        const auto text =
            window.add<TextField>(2000, letters.height, "X", count.font(), count.fontSize());
        // Set to the right in a box 2000 wide, the single letter ends up far from the count,
        // although the box starts on top of it.
        text->setHAlign(HAlign::Right);
        text->setPosition(letters.x, letters.y);
    })) << "a text whose box, not its letters, lies over the letters";
    EXPECT_TRUE(windowShowing([&](Container& window) { quadAt(window, onTheLetters, 0.005); }))
        << "a picture too faint to be seen";
    EXPECT_TRUE(windowShowing([&](Container& window) {
        quadAt(window, onTheLetters)->setVisible(false);
    })) << "a hidden picture";
}

TEST_P(HudShapes, TheArrowOfTheFirstCloudEndsAtTheWoman) {
    boot();
    tap();
    waitFor("THIS IS EVIL LADY.  SHE WILL CHASE YOU TRY TO ESCAPE!");
    const Node& woman = *ec().worldView->ground->npcSubLayer->primaryNpcView;
    // A little more than a swing of the arrow, while the camera settles on her.
    for (Millis waited = 0; waited <= 1500; waited += 50) {
        const Rect arrow = pictures(UiTexturesEnum::ARROW).at(0)->boundsIn(nullptr);
        // Turned to point down and to the left, its tip is the lower left corner.
        const Point tip{arrow.left(), arrow.bottom()};
        const Rect drawn = woman.boundsIn(nullptr);
        // The distance from the tip to the nearest point of her bounds; a direction in which the
        // tip lies within them adds 0. A tip 30 to the left and 20 above gives about 36 and
        // passes.
        const double apart =
            std::hypot(std::max({0.0, drawn.left() - tip.x, tip.x - drawn.right()}),
                       std::max({0.0, drawn.top() - tip.y, tip.y - drawn.bottom()}));
        ASSERT_LT(apart, 40) << "after " << waited << " ms the tip is at " << tip.x << ", "
                             << tip.y;
        advance(50);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudShapes, testing::Values(960, 1280, 1680));

} // namespace
} // namespace qv

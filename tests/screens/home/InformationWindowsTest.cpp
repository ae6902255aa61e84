/*
 * Opens the profile, missions and credits windows from the home screen by simulated taps and
 * checks what the stage then shows. A test boots a prepared save, goes through the menu, lets the
 * animations run and then reads texts, colours and bounds from the scene tree. Expected values
 * come mostly from the live player and the loaded content, so the checks compare the window with
 * the model behind it. Changes to the model, the content or the device are made before the window
 * that must reflect them is opened. The last fixture repeats one profile check on several screen
 * shapes.
 */
#include "app/BuildSettings.h"
#include "app/assets/Font.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentMissions.h"
#include "app/i18n/I18n.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "progress/MainModel.h"
#include "progress/PlayerStatsTypes.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStateContext.h"
#include "screens/home/ActiveMissionsWindow.h"
#include "screens/profile/EdgeShade.h"
#include "screens/profile/MyProfileWindow.h"
#include "screens/profile/PowerUpSmallWidget.h"
#include "screens/profile/StatisticsSection.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "ui/missions/ActiveMissionComponent.h"
#include "world/missions/BaseMission.h"
#include "world/missions/Missions.h"

namespace qv {
namespace {

class InformationWindows : public GameTest {
protected:
    using GameTest::GameTest;

    // Needs the home screen to be showing. The wait outlasts the entrance animations, the last of
    // which in the profile ends about 950 ms after the tap, so callers read settled positions. A
    // test that watches the animation itself has to tap by hand instead.
    void openFromMenu(std::string_view entry) {
        tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
        tapText(entry);
        advance(1500);
    }

    /// Four long swipes to the left along the bottom of the page.
    void swipeToTheEnd() {
        for (int swipe = 0; swipe < 4; ++swipe) {
            driver().press({1100, 690});
            // Moving in steps of 50 turns the press into a drag of 1000 units, 4000 over the four
            // swipes.
            for (double x = 1050; x >= 100; x -= 50) {
                driver().move({x, 690});
            }
            driver().release({100, 690});
            advance(1500);
        }
    }
};

TEST_F(InformationWindows, TheProfileShowsFreshValuesAndScrollsToItsLastColumn) {
    boot(veteran(50, 1234));
    openFromMenu("MY PROFILE");
    // The experience is read from the loaded player because the save is described here only by
    // level and coins.
    const std::string current = "CURRENT EXP: " + std::to_string(player().exp);
    EXPECT_THAT(texts(), testing::IsSupersetOf(std::vector<std::string>{
                             "LEVEL 50", current, "YOUR COINS: 1234", "TOTAL JUMPS: 0 JUMPS"}));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"MY PROFILE", "YOUR PROGRESS", "INVENTORY",
                                                "ACHIEVEMENTS", "YOUR TOTALS & BESTS"}));
    // Golden headings, the two inside the progress column smaller.
    for (const auto& [heading, scale] : {std::pair{"YOUR PROGRESS", 1.0},
                                         {"INVENTORY", 0.8},
                                         {"ACHIEVEMENTS", 0.8},
                                         {"YOUR TOTALS & BESTS", 1.0}}) {
        // A missing heading makes at(0) throw, and a node that is no text field makes the
        // reference cast throw, so neither can slip through as a pass.
        const auto& field =
            dynamic_cast<const TextField&>(*shownWithText(driver().stage(), heading).at(0));
        EXPECT_EQ(field.color(), Font::COLOR_GOLDEN_YELLOW) << heading;
        // The scale sits on the heading's parent, not on the text field.
        EXPECT_EQ(field.parent()->scaleX(), scale) << heading;
    }
    // There is no next level to name, and the coins close the gap.
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("NEXT LEVEL AT"))));
    const Rect exp = shownWithText(driver().stage(), current).at(0)->boundsIn(nullptr);
    const auto coinLines = shownWithText(driver().stage(), "YOUR COINS: 1234");
    // A single match ensures that the bounds measured next belong to the line in the progress
    // column.
    ASSERT_EQ(coinLines.size(), 1);
    const Rect coins = coinLines[0]->boundsIn(nullptr);
    EXPECT_LT(coins.top() - exp.top(), exp.height);

    const char* lastLine = "ENEMIES CHEATED WITH MASK: 0 ENEMIES";
    // The line has to be out of view first, otherwise finding it after the swipes would prove
    // nothing about scrolling.
    EXPECT_FALSE(shows(lastLine));
    swipeToTheEnd();
    ASSERT_TRUE(shows(lastLine));
    EXPECT_LT(shownWithText(driver().stage(), lastLine)[0]->boundsIn(nullptr).right(), 1280);

    tapText("BACK");
    advance(800);
    // Changed after the window was first built, so the reopened one has to read the statistics
    // anew. The value 1 also takes the singular JUMP, where 0 took JUMPS.
    player().statistics.setIntValue(PlayerStatsTypes::JUMPS_TOTAL, 1);
    openFromMenu("MY PROFILE");
    EXPECT_TRUE(shows("TOTAL JUMPS: 1 JUMP"));
    tapText("BACK");
    advance(800);
    // After two visits to the profile the home screen must still lead into a run.
    startRun();
}

TEST_F(InformationWindows, TheProfileFadesItsPageOutAtAnEdgeWhereMoreOfItLiesBeyond) {
    boot(veteran(20, 12500));
    openFromMenu("MY PROFILE");
    const double width = 1280;
    // The share of a line drawn across x that the bands hide there.
    const auto hiddenAt = [&](double x) {
        // What shows through is the product of what each strip lets through. Two strips of alpha
        // 0.5 over the same x leave 0.5 * 0.5 = 0.25 seen, so 0.75 hidden.
        double seen = 1;
        for (EdgeShade* shade : nodesOfType<EdgeShade>(driver().stage())) {
            for (Quad* strip : nodesOfType<Quad>(*shade)) {
                const Rect drawn = strip->boundsIn(nullptr);
                // The right edge is excluded, so a point on the border of two adjoining strips
                // counts for one of them only. It is also why the edge of the screen is probed at
                // width - 1.
                if (drawn.left() <= x && x < drawn.right()) {
                    // The band's own alpha scales its strips; a band faded to 0 gives a factor of
                    // 1 and hides nothing.
                    seen *= 1 - strip->alpha() * shade->alpha();
                }
            }
        }
        return 1 - seen;
    };
    // Counts the text lines cut by the vertical at x; one that merely touches it does not count.
    const auto linesAcross = [&](double x) {
        int lines = 0;
        visitShown(*nodesOfType<MyProfileWindow>(driver().stage()).at(0), [&](Node& node) {
            const Rect drawn = node.boundsIn(nullptr);
            lines +=
                dynamic_cast<TextField*>(&node) != nullptr && drawn.left() < x && drawn.right() > x;
        });
        return lines;
    };

    // At the start the lines of the second column run off the right edge.
    ASSERT_GT(linesAcross(width), 0);
    EXPECT_NEAR(hiddenAt(width - 1), 1, 1e-9);
    EXPECT_LT(hiddenAt(width - 200), 0.01);
    EXPECT_EQ(hiddenAt(1), 0);

    swipeToTheEnd();
    // At the end the last column fits and nothing hides it; the second runs off the left edge.
    ASSERT_GT(linesAcross(0), 0);
    EXPECT_NEAR(hiddenAt(1), 1, 1e-9);
    EXPECT_EQ(hiddenAt(width - 1), 0);
}

TEST_F(InformationWindows, TheProfileDimsTheGameThenLowersItsTitleThenSwingsInItsPage) {
    boot(veteran(5));
    // Tapped directly because openFromMenu would run past the whole entrance.
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    tapText("MY PROFILE");
    const Millis opened = host.clock.millis();
    Node& profile = *nodesOfType<MyProfileWindow>(driver().stage()).at(0);
    // Throws when the text is absent, since a reference must be returned. The fields found are
    // kept across the frames below, which relies on the window not rebuilding them while it
    // animates.
    const auto field = [&](std::string_view text) -> const TextField& {
        for (const TextField* line : nodesOfType<TextField>(profile)) {
            if (line->text() == text) {
                return *line;
            }
        }
        throw std::out_of_range(std::string(text));
    };
    const TextField& title = field("MY PROFILE");
    const TextField& level = field("LEVEL 5");
    const Quad* dark = nullptr;
    for (const Quad* quad : nodesOfType<Quad>(profile)) {
        // The bands along the edges are drawn in the same colour.
        if (quad->color() == 0x252525 &&
            dynamic_cast<const EdgeShade*>(quad->parent()) == nullptr) {
            dark = quad;
        }
    }
    ASSERT_NE(dark, nullptr);
    // When each last moved, from the tap.
    Millis dimmed = 0;
    Millis lowered = 0;
    Millis swung = 0;
    // Not a position but two remembered coordinates: x holds the title's top, y the level line's
    // left.
    Point was{title.boundsIn(nullptr).top(), 0};
    double darkness = dark->alpha();
    // Each frame is compared with the one before, so a time stops changing once its part is at
    // rest. The 2000 ms run well past the last expected move at 950, so a late movement would be
    // caught too.
    while (host.clock.millis() - opened < 2000) {
        driver().advanceFrames();
        const Millis now = host.clock.millis() - opened;
        if (dark->alpha() != darkness) {
            dimmed = now;
        }
        darkness = dark->alpha();
        const double top = title.boundsIn(nullptr).top();
        const double left = level.boundsIn(nullptr).left();
        if (top != was.x) {
            lowered = now;
        }
        if (left != was.y) {
            swung = now;
        }
        was = {top, left};
    }
    EXPECT_NEAR(static_cast<double>(dimmed), 250, 20);
    EXPECT_NEAR(dark->alpha(), 0.82, 1e-9);
    // Only the end at 600 ms is measured; the split into 150 and 450 is not checked. The same goes
    // for the 950 below.
    EXPECT_NEAR(static_cast<double>(lowered), 150 + 450, 20);
    EXPECT_NEAR(static_cast<double>(swung), 350 + 600, 20);
}

TEST_F(InformationWindows, TheProfilesStatisticsStandInThreeColumnsInTheirOrderInAlternateColours) {
    using Stats = PlayerStatsTypes;
    const std::vector<std::vector<std::string_view>> columns{
        {Stats::RUNS_TOTAL, Stats::RUN_DIST_TOTAL, Stats::RUN_BEST_DIST, Stats::RUN_LAST_DIST,
         Stats::RUN_DIST_AVG, Stats::RUN_SERIE_BST_DIST, Stats::RUN_SERIE_AVG_DIST,
         Stats::RUN_BEST_COIN, Stats::RUN_BEST_EXP, Stats::RUN_BEST_EGG, Stats::JUMPS_TOTAL,
         Stats::FLIGHTS_TOTAL, Stats::JUMP_HIGHEST},
        {Stats::FLIGHT_HIGHEST, Stats::FLIGHT_LONGEST, Stats::MISSION_DONE_TOTAL,
         Stats::MISSION_EXP_TOTAL, Stats::COINS_COLL_TOTAL, Stats::COINS_SPENT, Stats::TIME_PLAYED,
         Stats::FOOD_EATEN, Stats::EGGS_BROKEN, Stats::OBSTACLES_OMITTED,
         Stats::PLATFORMS_JUMPED_ON, Stats::TRAPPS_TRIGGERED},
        {Stats::MAGNETS_USED, Stats::MAGNETIZED_ITEMS, Stats::SPEED_UP_USED, Stats::COINS_DOUBLED,
         Stats::WORMS_SACRIFICED, Stats::BATTERIES_RECYCLED, Stats::SLOW_MOTION_PERFORMED,
         Stats::GRANADE_FIRED, Stats::SNACKS_EATEN, Stats::TWISTER_PRODUCED, Stats::BANANAS_THROWN,
         Stats::ENEMIES_CHEATED_MASK}};
    boot(veteran(5));
    openFromMenu("MY PROFILE");
    // Every line of the page, on the screen or not yet.
    std::map<std::string, const TextField*> lines;
    // Keyed by text; emplace keeps the first field if two share the same text.
    visitShown(driver().stage(), [&](Node& node) {
        if (const auto* text = dynamic_cast<const TextField*>(&node)) {
            lines.emplace(text->text(), text);
        }
    });
    // Runs on across the columns instead of restarting. The first column has thirteen lines and
    // ends on the label colour, so the second starts white; its twelve lines make the third start
    // white as well.
    bool light = true;
    // Far enough left for the first column to pass the comparison.
    double lastColumnLeft = -1e9;
    for (const auto& column : columns) {
        const TextField* above = nullptr;
        for (const std::string_view key : column) {
            const std::string line = player().statistics.getAsFormattedString(key);
            SCOPED_TRACE(line);
            ASSERT_TRUE(lines.contains(line));
            const TextField& shown = *lines.at(line);
            const Rect at = shown.boundsIn(nullptr);
            EXPECT_EQ(shown.color(), light ? Font::COLOR_LABEL_EVEN : Font::COLOR_WHITE);
            light = !light;
            if (above == nullptr) {
                EXPECT_GT(at.left(), lastColumnLeft);
                lastColumnLeft = at.left();
            } else {
                EXPECT_NEAR(at.left(), above->boundsIn(nullptr).left(), 1);
                // Compared with the centre of the line above, so neighbouring boxes may overlap by
                // less than half a height.
                EXPECT_GT(at.top(), above->boundsIn(nullptr).centre().y);
            }
            above = &shown;
        }
    }
}

TEST_F(InformationWindows, TheProfileNamesTheNextLevelsThresholdBeforeTheLast) {
    boot(veteran(49));
    openFromMenu("MY PROFILE");
    EXPECT_TRUE(shows("NEXT LEVEL AT: " + std::to_string(c().cnt->cntLevelUp->level(50).reqExp)));
}

TEST_F(InformationWindows, JabCountsAsLargeAsTheSaveHoldsStayApart) {
    // Ten-digit counts, up to the largest signed 32-bit value, make the texts about as wide as
    // they can get.
    boot(veteran(30, 0,
                 R"({"player": {"powerUp": {"7": 2147483647, "5": 2147483646, "10": 999999999,
                                            "8": 1000000, "1": 2147483647}}})"));
    openFromMenu("MY PROFILE");
    std::vector<Rect> counts;
    for (PowerUpSmallWidget* widget : nodesOfType<PowerUpSmallWidget>(driver().stage())) {
        // The expected count is looked up by the widget's own id, so the order of the power-ups
        // does not matter here.
        const std::string count = std::to_string(player().powerUps.getPowerUpCount(widget->cntId));
        counts.push_back(shownWithText(*widget, count).at(0)->boundsIn(nullptr));
    }
    ASSERT_EQ(counts.size(), 5);
    for (std::size_t next = 1; next < counts.size(); ++next) {
        // Relies on the widgets being found from left to right.
        EXPECT_LT(counts[next - 1].right(), counts[next].left()) << next;
    }
}

TEST_F(InformationWindows, TheMissionsWindowListsTheActiveMissionsInTheirSlotsFromTheTop) {
    boot(veteran(5));
    openFromMenu("MISSIONS");
    const Missions::List& active = gsc().missions->active;
    // With fewer than two missions the order could not be tested.
    ASSERT_GE(active.size(), 2U);
    std::vector<std::pair<double, std::string>> rows;
    for (ActiveMissionComponent* row : nodesOfType<ActiveMissionComponent>(driver().stage())) {
        const std::vector<std::string> shown = shownTexts(*row);
        if (row->isVisibleOnStage() && !shown.empty()) {
            rows.emplace_back(row->boundsIn(nullptr).top(), shown.front());
        }
    }
    ASSERT_EQ(rows.size(), active.size());
    // Pairs compare by their first member, the top edge, so this puts the rows in screen order
    // whatever their order in the tree.
    std::ranges::sort(rows);
    for (std::size_t slot = 0; slot < active.size(); ++slot) {
        const std::string description = toUpper(c().i18n->tr(active[slot]->entry.description));
        // Only the text before the first placeholder is compared, as the row shows a number there.
        // Without a '%' find returns npos and the whole description is used.
        const std::string opening = description.substr(0, description.find('%'));
        EXPECT_TRUE(rows[slot].second.starts_with(opening)) << rows[slot].second;
    }
    // Each row overlaps the one above it by 18 units.
    const std::vector<ActiveMissionComponent*> slots = nodesOfType<ActiveMissionComponent>(
        *nodesOfType<ActiveMissionsWindow>(driver().stage()).at(0));
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        // A row 118 high at y 0 puts the next one at 100.
        EXPECT_NEAR(slots[slot]->y() - slots[slot - 1]->y(), slots[slot - 1]->height() - 18, 1e-6);
        EXPECT_NEAR(slots[slot]->x(), slots[slot - 1]->x(), 1e-6);
    }
}

TEST_F(InformationWindows, MissionProgressIsCutToAWholePercentageAndSurvivesNoMissions) {
    boot(veteran());
    // One short of all: with 250 missions, 249 done is 99.6%, which rounding would show as 100%.
    player().missions.completedNum = c().cnt->cntMission->missionsNum - 1;
    openFromMenu("MISSIONS");
    EXPECT_THAT(texts(), testing::Contains(testing::EndsWith("(99%)")));
    tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    advance(800);
    startRun();

    // Put in place before the second boot. With no missions the share would be 0/0, and the window
    // must show 0% for it.
    patchContent(host, "missions.json", R"({"missions": []})");
    boot(veteran());
    openFromMenu("MISSIONS");
    EXPECT_TRUE(shows("TOTAL PROGRESS: 0/0 (0%)"));
}

TEST_F(InformationWindows, TheCreditsListEachGroupsLinesEvenlyUnderItsGoldenHeading) {
    boot(veteran());
    openFromMenu("CREDITS");
    const auto line = [&](std::string_view text) -> const TextField& {
        return *dynamic_cast<const TextField*>(shownWithText(driver().stage(), text).at(0));
    };
    const TextField& heading = line("DEVELOPMENT");
    const TextField& first = line("THE GAMEPLAY TEAM");
    const TextField& second = line("THE ENGINE TEAM");
    EXPECT_EQ(heading.color(), Font::COLOR_GOLDEN_YELLOW);
    // The first line stands 12 units further from the heading than the lines stand from each
    // other.
    EXPECT_NEAR(first.y() - heading.y(), 12 + 50, 1e-9);
    EXPECT_NEAR(second.y() - first.y(), 50, 1e-9);
    EXPECT_NEAR(heading.fontSize() / first.fontSize(), 0.52 / 0.38, 0.02);
    EXPECT_NEAR(line("THE ART TEAM").y(), first.y(), 1e-9) << "beside the first of development";
}

TEST_F(InformationWindows, TheCreditsHeaderIsASecretThatPaysOnlyUnderADebugger) {
    withLocalServices = true;
    for (const bool debugger : {false, true}) {
        // Set before booting, so each pass starts from a fresh save and the first pass's
        // achievement and coins do not carry over.
        host.device.debugger = debugger;
        boot(veteran());
        openFromMenu("CREDITS");
        EXPECT_TRUE(shows(std::string("VERSION: ") + BuildSettings::VERSION));
        EXPECT_THAT(texts(),
                    testing::IsSupersetOf({"DEVELOPMENT", "GRAPHICS", "COMPANY", "VANDREL GAMES"}));
        EXPECT_THAT(texts(), testing::IsSupersetOf(
                                 {"THE GAMEPLAY TEAM", "THE ENGINE TEAM", "THE ART TEAM"}));
        tapText("CREDITS");
        // The achievement is due in both passes; the 500 coins only in the one with a debugger.
        EXPECT_TRUE(player().achievements.contains(AchievementTypes::DISCOVER_SECRET_BUTTON));
        EXPECT_EQ(player().getCoins(), debugger ? 500 : 0);
    }
}

class ProfileShapes : public InformationWindows,
                      public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The test parameter is already set when googletest constructs the fixture, so the screen size
    // can be handed to the base here.
    ProfileShapes()
        : InformationWindows({.screenWidth = GetParam().first, .screenHeight = GetParam().second}) {
    }
};

TEST_P(ProfileShapes, ThePageOpensOnTheFirstColumnOfTotalsWholeAndUnshaded) {
    // The two statistics get long figures, which widen their lines and strain the fit on narrow
    // screens.
    boot(veteran(20, 12500, R"({"player": {"stats": {"rsa": 588.2, "rdtt": 98450}}})"));
    openFromMenu("MY PROFILE");
    const double width = GetParam().first;
    Node& column = *nodesOfType<StatisticsSection>(driver().stage()).at(0);
    ASSERT_TRUE(shows("YOUR TOTALS & BESTS"));
    // Counted so that a column without text cannot pass: the checks inside the visitor would
    // simply never run.
    int lines = 0;
    visitShown(column, [&](Node& node) {
        if (dynamic_cast<TextField*>(&node) == nullptr) {
            return;
        }
        ++lines;
        const Rect drawn = node.boundsIn(nullptr);
        EXPECT_GE(drawn.left(), 0);
        EXPECT_LE(drawn.right(), width) << dynamic_cast<TextField&>(node).text();
        for (EdgeShade* shade : nodesOfType<EdgeShade>(driver().stage())) {
            for (Quad* strip : nodesOfType<Quad>(*shade)) {
                // A band counts as dark from a combined alpha above 0.01; hidden or fainter ones
                // may lie over the text.
                const bool dark = shade->visible() && shade->alpha() * strip->alpha() > 0.01;
                EXPECT_FALSE(dark && strip->boundsIn(nullptr).intersects(drawn))
                    << dynamic_cast<TextField&>(node).text();
            }
        }
    });
    // The heading and the thirteen lines.
    EXPECT_GE(lines, 14);
}

// From 5:4 and 4:3 through 16:9 to a wide 21:9; the narrowest leaves the column 960 units.
INSTANTIATE_TEST_SUITE_P(Shapes, ProfileShapes,
                         testing::Values(std::pair{960, 720}, std::pair{1000, 800},
                                         std::pair{1280, 720}, std::pair{1680, 720}));

} // namespace
} // namespace qv

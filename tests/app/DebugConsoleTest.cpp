/*
 * Types debug keys into the running game and checks their effect on the player, the run and the
 * windows shown. The keys work only where the device reports a debugger, so the tests set that
 * flag before they boot. Where a key starts something lasting, the test waits for a text to appear
 * on screen.
 */
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "support/GameTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

class DebugKeys : public GameTest {
protected:
    // Each character arrives as its own key press, with no named key attached.
    void type(std::string_view keys) {
        for (const char key : keys) {
            driver().runtime().keyDown(Key::Other, key);
        }
    }
};

TEST_F(DebugKeys, TheyDoNothingInAReleaseOrDuringStartUp) {
    boot(veteran(10));
    type("lz");
    EXPECT_EQ(player().levelId, 10);
    EXPECT_FALSE(player().hat);

    host.device.debugger = true;
    launch();
    ASSERT_TRUE(advanceUntil([this] {
        // Presses the keys at every step until both the context and the windows manager exist,
        // then types nothing, so that no key acts on the finished game.
        type(app().context() && c().windowsManager ? "" : "1zxcegilmnsrq");
        return app().context() && c().windowsManager;
    }));
    EXPECT_EQ(player().levelId, 10);
}

TEST_F(DebugKeys, TheyChangeClothesAndOpenWindowsThatCanBeLeft) {
    host.device.debugger = true;
    boot(veteran(10));
    for (int i = 0; i < 60; ++i) {
        const auto before = player().hat;
        type("z");
        // Every press must give a different hat from the one before, also when the choice starts
        // over.
        ASSERT_NE(player().hat, before);
    }
    for (int i = 0; i < 2; ++i) {
        type("r");
        tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
        advance(500);
    }
    type("l");
    EXPECT_EQ(player().levelId, 4);
    waitFor("5");

    boot(veteran(10));
    type("m");
    waitFor("GAME RESULTS", 30'000);
    EXPECT_EQ(player().missions.completedNum, 3);
}

TEST_F(DebugKeys, TheyFillTheEnergyAndBringOnEggsOrMadeUpResults) {
    host.device.debugger = true;
    boot(veteran(10));
    startRun();
    // Emptied first, so that a full value afterwards can only come from the key.
    gsc().hero->energy = 0;
    type("1");
    EXPECT_EQ(gsc().hero->energy, ec().gameState->world.heroMaxEnergy);
    type("e");
    waitFor("X 2");
    for (int egg = 0; egg < 3; ++egg) {
        tapText("SELL FOR 20");
    }
    waitFor("GAME RESULTS");

    boot(veteran(10));
    type("g");
    waitFor("GAME RESULTS");
    const GameStats& made = ec().gameState->stats;
    EXPECT_THAT(made.coins, testing::AllOf(testing::Ge(10), testing::Le(109)));
    EXPECT_THAT(made.distance, testing::AllOf(testing::Ge(50), testing::Le(149)));
    EXPECT_THAT(made.exp, testing::AllOf(testing::Ge(1), testing::Le(4)));
}

} // namespace
} // namespace qv

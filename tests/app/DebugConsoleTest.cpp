#include "progress/MainModel.h"
#include "support/GameTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

class DebugKeys : public GameTest {
protected:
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

} // namespace
} // namespace qv

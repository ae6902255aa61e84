#include "run/ports/HudPort.h"
#include "view/WorldViewTest.h"
#include "view/layers/BlockView.h"

#include <algorithm>

namespace qv {
namespace {

/// Looks at real pixels, on a screen whose size falls on no whole number of layout units. It is
/// near 4:3, where the view before the run opens wide enough to show the earth.
class DrawnWorld : public WorldViewTest {
protected:
    DrawnWorld() : WorldViewTest({.screenWidth = 1001, .screenHeight = 751, .drawing = true}) {
        useBareFlatWorld(host);
        patchContent(host, "assets.json", R"({"groundAddons": {"probability": -1}})");
        boot(veteran());
        takeOver();
        ec().hudPort->setWindowsVisible(false);
    }
};

TEST_F(DrawnWorld, SkyAndMountainsLeaveNoGapAtAnyHeight) {
    ground().setVisible(false);
    hero().fsm->currentState = FSM::GLIDING;
    for (const double y : {800.0, -7001.0, 60'000.0, -200'000.0}) {
        putFootAt(hero().x + 9001, y);
        showFrames(30);
        const Bitmap frame = driver().screenshot();
        const auto isBlack = [](Pixel pixel) { return pixel.r + pixel.g + pixel.b < 60; };
        EXPECT_EQ(std::ranges::count_if(frame.pixels, isBlack), 0) << y;
    }
}

TEST_F(DrawnWorld, TheEarthShowsNoSeamsAtAnyZoom) {
    // From here down, a level block's picture has the colour of the earth.
    constexpr double PLAIN_EARTH_Y = 740 + 340;
    ground().airLayer->setVisible(false);
    ground().frontLayer->setVisible(false);
    c().engine->init();
    for (int zoomStep = 0; zoomStep < 4; ++zoomStep) {
        showFrames(3);
        const Bitmap frame = driver().screenshot();
        const int top = truncate(ground().localToGlobal({0, PLAIN_EARTH_Y}).y) + 1;
        ASSERT_LT(top, frame.height);
        const auto differs = [](Pixel pixel) {
            return std::abs(pixel.g - static_cast<int>(BlockView::EARTH_COLOR >> 8 & 0xFF)) > 3;
        };
        EXPECT_EQ(
            std::count_if(frame.pixels.begin() + top * frame.width, frame.pixels.end(), differs), 0)
            << zoom();
    }
}

} // namespace

} // namespace qv

/*
 * Checks the scene behind the home screen on wide and narrow screens. One fixture compares the
 * visible area with the start ground, and the pieces in the world's layers with the screen, at
 * intervals while the view closes in and again behind the hen house's windows. The other adds
 * drawing and finds out by two screenshots whether the hen house covers a given point, so that the
 * tip of the arrow can be checked against what is really seen.
 */
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/core/Bitmap.h"
#include "run/GameState.h"
#include "run/ports/CameraPort.h"
#include "support/GameTest.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "view/WorldView.h"
#include "view/layers/GroundLayer.h"
#include "world/ground/Blocks.h"

#include <algorithm>
#include <cstdlib>

namespace qv {
namespace {

/// The scene behind the main window and the windows of the hen house, from 4:3 to 32:9.
class TitleScene : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The flag lets the derived fixture switch drawing on while this one does without screenshots.
    explicit TitleScene(bool drawing = false)
        : GameTest({.screenWidth = GetParam(), .screenHeight = 720, .drawing = drawing}) {}

    /// Fails where the view reaches past the start ground, or an item, obstacle or platform shows.
    void expectNothingOfTheRun(Millis waited) {
        const Blocks::Span& ground = gsc().blocks->startGround();
        const Rect& area = ec().cameraPort->getVisibleArea();
        ASSERT_GE(area.left(), ground.left) << "after " << waited << " ms";
        ASSERT_LE(area.right(), ground.right) << "after " << waited << " ms";
        const Rect screen{0, 0, static_cast<double>(GetParam()), 720};
        GroundLayer& world = *ec().worldView->ground;
        for (Container* layer : {world.collectablesLayer.get(), world.obstaclesLayer.get(),
                                 world.platformLayer.get()}) {
            visitShown(*layer, [&](Node& piece) {
                // Containers are passed over and their pieces judged one by one, because a
                // container's bounds can span the screen although nothing in it is there.
                if (piece.asContainer() == nullptr) {
                    // A failure here ends the call for this piece, and the walk goes on, so one
                    // run can report several pieces.
                    ASSERT_FALSE(piece.boundsIn(nullptr).intersects(screen))
                        << "after " << waited << " ms, at " << piece.boundsIn(nullptr).left();
                }
            });
        }
    }
};

TEST_P(TitleScene, ShowsNoPieceOfTheRunWhileItClosesInNorBehindTheHenHousesWindows) {
    boot(veteran(5));
    // The view closes in for about twenty seconds.
    for (Millis waited = 0; waited <= 24'000; waited += 250) {
        expectNothingOfTheRun(waited);
        advance(250);
    }
    tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
    advance(700);
    expectNothingOfTheRun(0);
    for (const char* entry : {"DRESSROOM", "CREDITS"}) {
        SCOPED_TRACE(entry);
        tapText(entry);
        advance(1200);
        expectNothingOfTheRun(0);
        // Closes the window and opens the menu again, which the next entry needs. The pass after
        // the last entry leaves the menu open.
        tapPicture(UiTexturesEnum::EXIT_IMG);
        advance(800);
        tapPicture(UiTexturesEnum::CHICKEN_HOUSE);
        advance(700);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleScene, testing::Values(960, 1280, 1680, 2560));

class TitleSceneDrawn : public TitleScene {
protected:
    TitleSceneDrawn() : TitleScene(true) {}

    /// Whether the hen house is drawn at this point of the screen, as the arrow leaves it.
    bool houseDrawnAt(Point at) {
        Node& arrow = *pictures(UiTexturesEnum::ARROW).at(0)->parent();
        Node& house = *pictures(UiTexturesEnum::CHICKEN_HOUSE).at(0);
        arrow.setVisible(false);
        // The arrow is hidden in both screenshots, so the hen house alone makes the difference,
        // even where the arrow would cover it.
        const Bitmap with = driver().screenshot();
        house.setVisible(false);
        const Bitmap without = driver().screenshot();
        house.setVisible(true);
        arrow.setVisible(true);
        const Pixel a = with.at(static_cast<int>(at.x), static_cast<int>(at.y));
        const Pixel b = without.at(static_cast<int>(at.x), static_cast<int>(at.y));
        // The point counts as covered if a colour channel changes by more than 24; smaller changes
        // are ignored.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
    }
};

TEST_P(TitleSceneDrawn, TheHenHousesArrowEndsOnTheHenHouse) {
    boot(veteran(2));
    Node& arrow = *pictures(UiTexturesEnum::ARROW).at(0)->parent();
    const auto tip = [&] {
        // The origin of the arrow's first child, carried to the screen, is taken as the tip. It
        // moves with the bob, while the parent's origin is where the arrow was set.
        return arrow.asContainer()->children().front()->matrixTo(nullptr).apply(Point{0, 0});
    };
    EXPECT_TRUE(houseDrawnAt(arrow.matrixTo(nullptr).apply(Point{0, 0}))) << "where it is set";
    // Turned half round, it points down and to the right; the deepest point of a whole bob.
    Point deepest = tip();
    for (Millis swung = 0; swung < 1400; swung += 20) {
        advance(20);
        // The sum of x and y grows along the diagonal the arrow points in: (8, 9) with 17 lies
        // deeper than (10, 5) with 15.
        if (tip().x + tip().y > deepest.x + deepest.y) {
            deepest = tip();
        }
    }
    EXPECT_TRUE(houseDrawnAt(deepest)) << "at its deepest, " << deepest.x << ", " << deepest.y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleSceneDrawn, testing::Values(960, 1280, 1680, 2560));

} // namespace
} // namespace qv

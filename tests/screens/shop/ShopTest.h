#pragma once

#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "support/GameTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

/// The game, with the taps that every shop window shares.
class ShopTest : public GameTest {
protected:
    using GameTest::GameTest;
    using Ui = UiTexturesEnum;

    /// Longer than any window's slide.
    static constexpr Millis SLIDE = 500;

    void openFromHub(std::string_view entry) {
        tapPicture(Ui::CHICKEN_HOUSE);
        tapText(entry);
        advance(2 * SLIDE);
    }

    void closeWindow() {
        tapPicture(Ui::EXIT_CORNER_BTN_IMG_BLUE);
        advance(SLIDE);
    }

    bool showsStore() {
        advance(SLIDE);
        return shows("STORE");
    }

    int coins() { return player().getCoins(); }
    static Point middleOf(const Node& node) { return node.boundsIn(nullptr).centre(); }

    /// Drags the finger sideways in small steps, and lets the strip come to rest.
    void drag(Point from, double distance) {
        constexpr int STEPS = 30;
        driver().press(from);
        for (int step = 1; step <= STEPS; ++step) {
            driver().move({from.x + distance * step / STEPS, from.y});
            driver().advanceFrames();
        }
        driver().release({from.x + distance, from.y});
        advance(3 * SLIDE);
    }
};

} // namespace qv

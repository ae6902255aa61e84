#pragma once

#include "app/assets/Assets.h"
#include "app/assets/Font.h"
#include "app/assets/Fonts.h"
#include "platform/text/TextField.h"
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "support/GameTest.h"
#include "support/Scene.h"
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

    /// The one picture of `texture` that shows in `root`.
    Node& onlyPicture(Node& root, std::string_view texture) {
        const std::vector<Node*> found =
            shownWithTexture(root, c().assets->getScaledTexture(texture));
        EXPECT_EQ(found.size(), 1U) << texture;
        if (found.empty()) {
            throw std::out_of_range(std::string(texture) + " does not show");
        }
        return *found.front();
    }
    /// How large a picture is drawn in the units of `space`, across and down, against its own
    /// size.
    Point drawnScale(const Node& picture, std::string_view texture, const Node& space) {
        const Rect drawn = picture.boundsIn(&space);
        const Rect natural = c().assets->getScaledImage(texture)->localBounds();
        return {drawn.width / natural.width, drawn.height / natural.height};
    }
    /// How large a text is drawn in the units of `space`, as a share of the label font's size.
    double drawnSize(const TextField& text, const Node& space) {
        const double scale = text.boundsIn(&space).height / text.localBounds().height;
        return text.fontSize() * scale / c().fonts->getLabelFont().fontSize;
    }
    /// The one text field that shows `text` in `root`.
    TextField& onlyText(Node& root, std::string_view text) {
        const std::vector<Node*> found = shownWithText(root, text);
        EXPECT_EQ(found.size(), 1U) << text;
        if (found.empty()) {
            throw std::out_of_range(std::string(text) + " does not show");
        }
        return dynamic_cast<TextField&>(*found.front());
    }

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

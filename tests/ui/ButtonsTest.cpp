/*
 * Drives the buttons with a simulated finger and checks what they call, how they look while
 * pressed and what they sound like. The tests share `taps`, which the buttons' callbacks count up,
 * and set it back or compare it with an earlier value where one test taps more than once. Sounds
 * are likewise compared with a count taken beforehand. Where a button draws on chance,
 * `host.random.fixed` is set just around that step and reset after it.
 */
#include "app/assets/Assets.h"
#include "app/assets/Fonts.h"
#include "app/assets/ImageScaled.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/text/TextField.h"
#include "progress/Player.h"
#include "ui/KitTest.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/AddCoinsWidget.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/buttons/TapButton.h"

namespace qv {
namespace {

class Buttons : public KitTest {
protected:
    // Covers 200 to 300 both ways, so `MIDDLE` is its centre and an edge is 50 pixels from it.
    std::shared_ptr<BaseButton> addSquareButton() {
        auto button = panel->add<BaseButton>([this] { ++taps; });
        button->add<Quad>(100, 100);
        button->setPosition(200, 200);
        return button;
    }

    static constexpr Point MIDDLE{250, 250};
    int taps = 0;
};

TEST_F(Buttons, AFingerThatStraysTooFarLosesThePressForGood) {
    addSquareButton();
    // The margin is 50 pixels around the box, which makes 150 to 350 the allowed span. A y of 150
    // lies right on the limit and still counts; 149 and 351 are past it.
    const struct {
        Point via;
        int taps;
    } strays[] = {{{340, 250}, 1}, {{351, 250}, 0}, {{149, 250}, 0},
                  {{250, 150}, 1}, {{250, 149}, 0}, {{250, 351}, 0}};
    for (const auto& stray : strays) {
        taps = 0;
        driver().press(MIDDLE);
        driver().move(stray.via);
        // The finger is back on the button before it lifts, so a lost press must stay lost rather
        // than be judged by where the finger ends.
        driver().move(MIDDLE);
        driver().release(MIDDLE);
        EXPECT_EQ(taps, stray.taps) << stray.via.x << ", " << stray.via.y;
    }
}

// A window's scale shrinks or grows the button, but the margin stays fifty pixels of the screen.
TEST_F(Buttons, AFingerMayStrayFiftyScreenPixelsFromAButtonInAScaledWindow) {
    const auto button = addSquareButton();
    panel->setPosition(30, 20);
    const struct {
        const char* way;
        Point beyond;
        /// How far beyond the edge the finger goes, in stage pixels.
        double by;
        int taps;
    } strays[] = {{"right", {1, 0}, 40, 1}, {"right", {1, 0}, 51, 0}, {"left", {-1, 0}, 40, 1},
                  {"left", {-1, 0}, 51, 0}, {"up", {0, -1}, 40, 1},   {"up", {0, -1}, 51, 0},
                  {"down", {0, 1}, 40, 1},  {"down", {0, 1}, 51, 0}};
    // One scale on each side of 1, as each catches a margin that wrongly scales with the window.
    // At 0.4 it would shrink to 20 pixels and the stray of 40 would lose its tap; at 2.5 it would
    // grow to 125 and the stray of 51 would keep it.
    for (const double scale : {0.4, 2.5}) {
        panel->setScale(scale);
        // Measured on the stage after scaling: the square is 40 pixels wide at 0.4 and 250 at 2.5.
        const Rect box = button->boundsIn(nullptr);
        const Point middle = box.centre();
        for (const auto& [way, beyond, by, expected] : strays) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << by << " " << way);
            // The point on the edge in the given direction: from the middle, half the box's size
            // along one axis and nothing along the other.
            const Point edge{middle.x + beyond.x * box.width / 2,
                             middle.y + beyond.y * box.height / 2};
            taps = 0;
            driver().press(middle);
            driver().move({edge.x + beyond.x * by, edge.y + beyond.y * by});
            driver().move(middle);
            driver().release(middle);
            EXPECT_EQ(taps, expected);
        }
        // Only a move is measured: a finger that lifts far away without moving there still taps.
        taps = 0;
        driver().press(middle);
        driver().release({box.right() + 200, middle.y});
        EXPECT_EQ(taps, 1) << "scale " << scale;
    }
}

TEST_F(Buttons, APressDoesNotOutliveItsWindow) {
    addSquareButton();
    driver().press(MIDDLE);
    panel->setTouchable(false);
    // No frame has run since the window went dead, so the release itself has to find that the
    // press no longer counts.
    driver().release(MIDDLE);
    EXPECT_EQ(taps, 0);

    // Not even when the window is back before the finger lifts.
    panel->setTouchable(true);
    driver().press(MIDDLE);
    panel->setTouchable(false);
    // The one frame that runs while the window is dead is where the press gets lost. By the time
    // of the release the window is touchable again and tells nothing.
    driver().advanceFrames();
    panel->setTouchable(true);
    driver().release(MIDDLE);
    EXPECT_EQ(taps, 0);

    // A lost press must not leave the button stuck: the next full tap counts.
    driver().tap(MIDDLE);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, APlankFitsItsLabelAndRecoversFromAPress) {
    BaseButton* tapped = nullptr;
    const auto button = panel->add<ButtonNormal>(
        c(), [&](BaseButton& self) { tapped = &self; }, "A RATHER LONG LABEL");
    button->setPosition(600, 300);
    button->setScale(0.5);
    // The plank is as wide as its label and 60 more, so a long label stretches the picture rather
    // than spilling over it.
    EXPECT_NEAR(button->image->width(), button->textfield->width() + 60, 1e-6);

    const int clicks = host.audio.timesPlayed("UiButton2");
    // The button's own position serves as the touch point, which works as long as the panel is
    // neither moved nor scaled.
    driver().press(button->position());
    // A press swells by a tenth of the scale the button has, 0.5 * 1.1, and not to a fixed 1.1.
    EXPECT_DOUBLE_EQ(button->scaleY(), 0.55);
    EXPECT_NE(button->image->filter(), nullptr);
    driver().release(button->position());
    EXPECT_EQ(tapped, button.get());
    EXPECT_EQ(button->scaleY(), 0.5);
    EXPECT_EQ(button->rotation(), 0);
    EXPECT_EQ(button->image->filter(), nullptr);
    EXPECT_EQ(host.audio.timesPlayed("UiButton2"), clicks + 1);
}

TEST_F(Buttons, AStretchedPlankComesBackFromAPressAtTheScaleOfItsWidth) {
    const auto button = panel->add<ButtonGreen>(
        c(), [this] { ++taps; }, "GO");
    button->setPosition(600, 300);
    button->setScaleX(0.5);
    button->setScaleY(0.8);
    driver().press(button->position());
    // The press goes by the width's scale for both axes: the height becomes 0.55, where its own
    // 0.8 would have given 0.88. After the release it is 0.5, so the uneven height is gone for
    // good.
    EXPECT_NEAR(button->scaleY(), 1.1 * 0.5, 1e-9);
    driver().release(button->position());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->scaleX(), 0.5);
    EXPECT_EQ(button->scaleY(), 0.5);
}

TEST_F(Buttons, EachKindSwellsOrTiltsWhilePressedAndClicksItsOwnWay) {
    // What is to be expected of one kind of button. `make` adds a new one to the panel with the
    // callback it is given.
    struct Kind {
        const char* name;
        std::function<std::shared_ptr<CommonButton>(ButtonCallback)> make;
        /// How often the small click and the plank's knock sound.
        int clicks;
        int knocks;
    };
    const std::vector<Kind> kinds{
        {"icon",
         [&](ButtonCallback tapped) {
             return panel->add<TapButton>(c(), std::move(tapped), UiTexturesEnum::PLAY_IMG);
         },
         1, 0},
        {"plain plank",
         [&](ButtonCallback tapped) {
             return panel->add<ButtonNormal>(c(), std::move(tapped), "GO");
         },
         1, 1},
        {"green plank",
         [&](ButtonCallback tapped) {
             return panel->add<ButtonGreen>(c(), std::move(tapped), "GO");
         },
         1, 0},
        {"red plank",
         [&](ButtonCallback tapped) { return panel->add<ButtonRed>(c(), std::move(tapped), "GO"); },
         1, 0},
    };
    constexpr double MAX_TILT = 0.025 * PI;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        advance(1000); // the sound player drops a click that comes too soon after the last
        taps = 0;
        const auto button = kind.make([this] { ++taps; });
        button->setPosition(600, 300);
        // Taken before the press, because the icon's picture has a scale of its own to which the
        // swelling is added.
        const Point imageScale{button->image->scaleX(), button->image->scaleY()};
        const int clicks = host.audio.timesPlayed("UiButton2");
        // Either of two sounds counts as the knock, so their sum is compared.
        const int knocks =
            host.audio.timesPlayed("UiButton1") + host.audio.timesPlayed("UiButton1a");

        // Fixed only for the press, where the tilt is drawn. A draw of 0.99 lands near the upper
        // end: -1 + 0.99 * 2 is 0.98 of `MAX_TILT`, about 0.077 radians.
        host.random.fixed = 0.99;
        driver().press(button->position());
        host.random.fixed.reset();
        if (kind.name == std::string_view("icon")) {
            // An icon swells its picture by a fixed 0.09 and does not turn, while a plank swells
            // and tilts as a whole.
            EXPECT_NEAR(button->image->scaleX(), imageScale.x + 0.09, 1e-9);
            EXPECT_NEAR(button->image->scaleY(), imageScale.y + 0.09, 1e-9);
            EXPECT_EQ(button->rotation(), 0);
        } else {
            EXPECT_NEAR(button->scaleX(), 1.1, 1e-9);
            EXPECT_NEAR(button->rotation(), -MAX_TILT + 0.99 * 2 * MAX_TILT, 1e-9);
        }
        driver().release(button->position());
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(host.audio.timesPlayed("UiButton2") - clicks, kind.clicks);
        EXPECT_EQ(host.audio.timesPlayed("UiButton1") + host.audio.timesPlayed("UiButton1a") -
                      knocks,
                  kind.knocks);

        button->setEnabled(false);
        EXPECT_EQ(button->alpha(), 0.3);
        // The count stays at the 1 of the tap before, so a disabled button takes no touch.
        driver().tap(button->position());
        EXPECT_EQ(taps, 1);
        button->setEnabled(true);
        EXPECT_EQ(button->alpha(), 1);
        // The next kind is put at the same place, so this one has to go before it can get in the
        // way.
        panel->removeChild(*button);
    }
}

TEST_F(Buttons, APressBrightensThePlankAndADisabledOneLosesHalfItsColour) {
    const auto button = panel->add<ButtonNormal>(
        c(), [](BaseButton&) {}, "GO");
    button->setPosition(600, 300);
    driver().press(button->position());
    ASSERT_NE(button->image->filter(), nullptr);
    // The expected matrix is built by the same adjustments in the same order, so the rows can be
    // compared exactly.
    EXPECT_EQ(button->image->filter()->rows(),
              ColorMatrixFilter().adjustBrightness(0.17).adjustContrast(0.15).rows());
    driver().release(button->position());

    button->setEnabled(false);
    ASSERT_NE(button->filter(), nullptr);
    // The lost colour is on the button as a whole and so reaches the label too, whereas the
    // brightening above is on the plank's picture alone.
    EXPECT_EQ(button->filter()->rows(), ColorMatrixFilter().adjustSaturation(-0.5).rows());
    button->setEnabled(true);
    EXPECT_EQ(button->filter(), nullptr);
}

TEST_F(Buttons, AnOnDownButtonActsAtTheTouchEvenIfThePressIsThenLost) {
    int downs = 0;
    // The first callback is for the touch and the second for a completed tap, each with its own
    // counter.
    const auto button = panel->add<TapButtonOnDown>(
        c(), [&downs] { ++downs; }, [this] { ++taps; }, UiTexturesEnum::PAUSE_BTN_IMG);
    button->setPosition(600, 300);
    driver().press(button->position());
    EXPECT_EQ(downs, 1);
    // Far outside the margin, so the tap is lost; what was done at the touch stands and is not
    // done again.
    driver().move({1200, 900});
    driver().release({1200, 900});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, TheCoinWidgetFollowsTheBalanceAndItsPlusCallsBackOnce) {
    const auto widget = panel->add<AddCoinsWidget>(c(), [this] { ++taps; });
    widget->setPosition(100, 100);
    // Remembered before the coins arrive, since a longer number has to push the plus to the right.
    const double plusAt = widget->plusIcon->x();
    player().addCoins(1234);
    EXPECT_THAT(shownTexts(*widget), testing::ElementsAre("1234"));
    EXPECT_GT(widget->plusIcon->x(), plusAt);

    driver().tap(*widget->plusIcon);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, TheWholeCoinWidgetIsOneButtonOfWhichOnlyThePlusClicks) {
    const auto widget = panel->add<AddCoinsWidget>(c(), [this] { ++taps; });
    widget->setPosition(100, 100);
    EXPECT_EQ(widget->scaleX(), 1.2);
    const std::vector<Node*> coins =
        shownWithTexture(*widget, c().assets->getScaledTexture(UiTexturesEnum::COIN_SMALL));
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_NEAR(dynamic_cast<const ImageScaled&>(*coins[0]).scaleXNative(), 0.65, 1e-9);
    // In the widget's own coordinates, so the scale of 1.2 does not enter into it.
    EXPECT_EQ(coins[0]->position(), (Point{10, 15}));
    // The balance beside the coin, a little smaller than a label.
    const auto& balance = *nodesOfType<TextField>(*widget).at(0);
    EXPECT_NEAR(balance.fontSize(), 0.9 * c().fonts->getLabelFont().fontSize, 1e-9);
    // Placed by the coin's right edge, so the gap of 10 holds whatever the size of the picture.
    EXPECT_NEAR(balance.x(), coins[0]->bounds().right() + 10, 1e-9);
    EXPECT_EQ(balance.y(), -4);
    // The coin, and the margin above the plank, which is there only to be touched.
    for (const Point local : {Point{25, 30}, Point{-10, -8}}) {
        SCOPED_TRACE(local.x);
        // Gives the sound player time to accept another click. Without it, a silent tap could
        // merely be one whose click was dropped.
        advance(1000);
        const int clicks = host.audio.timesPlayed("UiButton2");
        const int before = taps;
        // The conversion takes in the widget's place and its scale of 1.2: in an unmoved panel,
        // 25, 30 becomes 130, 136 and -10, -8 becomes 88, 90.4.
        driver().tap(widget->localToGlobal(local));
        EXPECT_EQ(taps, before + 1);
        EXPECT_EQ(host.audio.timesPlayed("UiButton2"), clicks);
    }
    advance(1000);
    const int clicks = host.audio.timesPlayed("UiButton2");
    const int before = taps;
    driver().tap(*widget->plusIcon);
    // One more and not two: the plus lies within a widget that is a button itself, yet a tap on it
    // calls back once.
    EXPECT_EQ(taps, before + 1);
    EXPECT_EQ(host.audio.timesPlayed("UiButton2"), clicks + 1);
}

TEST_F(Buttons, EachPlankKindPlacesItsLabelShadowAndCoinItsOwnWay) {
    host.random.fixed = 0; // every plank takes its first picture
    const auto plain = panel->add<ButtonNormal>(
        c(), [] {}, "GO");
    const auto green = panel->add<ButtonGreen>(
        c(), [] {}, "GO");
    const auto rate = panel->add<ButtonRateUs>(
        c(), [] {}, "GO");
    const auto sidebar = panel->add<ButtonSidebar>(
        c(), [] {}, "GO", 0xA8E4FF);
    host.random.fixed.reset();

    // The rating plank is measured against a green one and the sidebar's against a plain one; the
    // ratios hold because both of a pair show the same picture.
    EXPECT_NEAR(rate->image->width(), 1.2 * green->image->width(), 1e-6);
    EXPECT_NEAR(rate->image->height(), 1.25 * green->image->height(), 1e-6);
    EXPECT_NEAR(sidebar->image->width(), plain->image->width(), 1e-6);
    EXPECT_NEAR(sidebar->image->height(), 1.25 * plain->image->height(), 1e-6);
    // The list needs a single element type, and these pointers are to different classes, hence the
    // casts to their common base.
    for (const CommonButton* button :
         {static_cast<CommonButton*>(plain.get()), static_cast<CommonButton*>(green.get()),
          static_cast<CommonButton*>(rate.get())}) {
        // The bounds are relative to the button, whose origin is the middle of the plank, so a
        // centre at -14 is 14 above it.
        const Rect label = button->textfield->bounds();
        EXPECT_NEAR(label.centre().x, 0, 1e-6);
        EXPECT_NEAR(label.centre().y, -14, 1e-6) << "a label stands a little above the middle";
    }

    // The sidebar's shadow lies between the plank and its label, down and to the right.
    const std::vector<TextField*> texts = nodesOfType<TextField>(*sidebar);
    ASSERT_EQ(texts.size(), 2U);
    const TextField& shadow = *texts[0];
    const TextField& label = *texts[1];
    // Settles which of the two texts is the label, on which the comparisons below rest.
    EXPECT_EQ(&label, sidebar->textfield.get());
    EXPECT_EQ(label.color(), 0xA8E4FF);
    EXPECT_EQ(shadow.color(), 0x3E0F00);
    EXPECT_EQ(shadow.alpha(), 0.5);
    EXPECT_EQ(shadow.text(), label.text());
    EXPECT_NEAR(shadow.x() - label.x(), 6, 1e-9);
    EXPECT_NEAR(shadow.y() - label.y(), 6, 1e-9);

    // A coin beside a price: 6 right of the label, and lower on the rating plank.
    const struct {
        std::shared_ptr<CommonButton> button;
        std::function<void()> addCoin;
        double drop;
    } priced[] = {
        {plain, [&] { plain->putExtraTexture(UiTexturesEnum::COIN_SMALL); }, 3},
        {rate, [&] { rate->putExtraTexture(UiTexturesEnum::COIN_SMALL); }, 10},
    };
    for (const auto& [button, addCoin, drop] : priced) {
        // Taken before the coin goes in, because the plank then widens by just the coin's width.
        const double plankWidth = button->image->width();
        addCoin();
        // The coin is the child added last, which holds only as long as nothing else is added
        // after it.
        const Node& coin = *button->children().back();
        // Read after the coin is in: it is the label's final place that the coin has to stand
        // beside, 6 to the right and 3 or 10 lower.
        const Rect label = button->textfield->bounds();
        EXPECT_NEAR(coin.bounds().left(), label.right() + 6, 1e-6) << drop;
        EXPECT_NEAR(coin.bounds().top(), label.top() + drop, 1e-6) << drop;
        EXPECT_NEAR(button->image->width(), plankWidth + coin.width(), 1e-6) << drop;
    }
}

} // namespace

} // namespace qv

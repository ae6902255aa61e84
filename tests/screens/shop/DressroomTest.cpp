/*
 * Drives the dressroom with taps and drags, and compares what is drawn and what the player owns
 * with the content that the game has loaded. The layout tests walk the node tree and measure
 * pictures and texts in the coordinates of their own sheet or window, which keeps the fitting to
 * the screen out of the numbers. The purchase tests often start with a balance that is exact to
 * the coin, so that a wrong item or a second charge shows in what is left. Some boot again
 * halfway, and then see only what had been saved by that moment.
 */
#include "ShopTest.h"
#include "app/assets/ImageScaled.h"
#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "screens/shop/SheetStrip.h"
#include "screens/shop/dressroom/ConcreteCustomizeWindow.h"
#include "screens/shop/dressroom/CustomizeElementSheet.h"
#include "screens/shop/dressroom/CustomizeWindow.h"
#include "support/ContentPatch.h"
#include "support/Scene.h"
#include "ui/buttons/AddCoinsWidget.h"
#include "ui/buttons/PlankButtons.h"
#include "view/WorldView.h"
#include "view/characters/HeroSubLayer.h"
#include "view/layers/GroundLayer.h"

namespace qv {
namespace {

class Dressroom : public ShopTest {
protected:
    /// Checks every poster of the wardrobe against the content that the game has loaded.
    void checkPosterLayouts() {
        // The box that a picture covers, in poster widths.
        const std::map<std::string, Point> boxes{
            {"shoes", {0.2, 0.3}}, {"hats", {0.35, 0.4}}, {"bodies", {0.32, 0.42}}};
        // Finds pictures by their texture, since the nodes carry no other mark that tells a poster
        // from a coin or an item.
        const auto imagesIn = [](Node& root, const Texture& texture) {
            std::vector<Image*> found;
            for (Image* image : nodesOfType<Image>(root)) {
                if (image->texture() == texture) {
                    found.push_back(image);
                }
            }
            return found;
        };
        const Texture posterTexture = c().assets->getScaledTexture(Ui::SHEET_IMG);
        const Texture coinTexture = c().assets->getScaledTexture(Ui::COIN_SMALL);
        const double labelFont = c().fonts->getLabelFont().fontSize;
        std::size_t checked = 0;
        // The callers only boot the game and never open the dressroom, so this search has to reach
        // sheets that are not on the screen.
        for (CustomizeElementSheet* sheet : nodesOfType<CustomizeElementSheet>(driver().stage())) {
            const Rect poster = imagesIn(*sheet, posterTexture).at(0)->boundsIn(sheet);
            for (const CustomizationEntry& item : c().cnt->cntCustomizations->customizations) {
                const SkeletonImageScaled natural(c(), item.asset);
                const std::vector<Image*> shown = imagesIn(*sheet, natural.texture());
                // A sheet shows one item and is tried against all of them, so most pairs end here.
                // An item that no sheet shows would slip through as well; the total after the
                // loops catches that.
                if (shown.empty()) {
                    continue;
                }
                SCOPED_TRACE(item.name);
                ++checked;
                const Point box = boxes.at(item.type);
                // The larger ratio wins, so the picture covers its box and may stick out on one
                // side. On a poster 200 wide the box for shoes is 40 by 60; a picture of 100 by
                // 100 gets 200 * max(0.2 / 100, 0.3 / 100) = 0.6 and is drawn 60 by 60.
                const double fitted =
                    poster.width * std::max(box.x / natural.width(), box.y / natural.height());
                const Rect picture = shown.at(0)->boundsIn(sheet);
                EXPECT_NEAR(picture.width, fitted * natural.width() * item.uiFixSX, 0.01);
                EXPECT_NEAR(picture.height, fitted * natural.height() * item.uiFixSY, 0.01);
                // The picture is centred by its width before the item's own scale is applied. A
                // fitted width of 60 on a poster of 200 starts at 70; with a uiFixSX of 0.9 it is
                // 54 wide but still starts at 70, so it shrinks from the right.
                EXPECT_NEAR(picture.left(),
                            (poster.width - fitted * natural.width()) / 2 + item.uiFixX, 0.01);
                EXPECT_NEAR(picture.top(), 0.3 * poster.height + item.uiFixY, 0.01);

                // The title at half the label font's size, centred 0.15 of the way down.
                const std::string title = toUpper(c().i18n->tr(item.title));
                // Counted because the checks inside the loop would pass unnoticed if the title
                // were missing.
                int titles = 0;
                for (const TextField* text : nodesOfType<TextField>(*sheet)) {
                    if (text->text() == title) {
                        ++titles;
                        // The bounds of the glyphs and not of the field, whose box may be larger
                        // than its text and would hide a title that is off centre.
                        const Rect glyphs = text->matrixTo(sheet).apply(text->textBounds());
                        // The font size times the vertical scale down to the sheet is the size at
                        // which the letters are really drawn.
                        EXPECT_NEAR(text->fontSize() * text->matrixTo(sheet).d, 0.5 * labelFont,
                                    0.01);
                        EXPECT_NEAR(glyphs.centre().x, poster.centre().x, 0.5);
                        EXPECT_NEAR(glyphs.centre().y, 0.15 * poster.height, 0.5);
                    }
                }
                EXPECT_EQ(titles, 1);
                // "BUY", "DRESS" and "UNDRESS".
                ASSERT_EQ(nodesOfType<TapButton2>(*sheet).size(), 3U);
                for (Node* button : nodesOfType<TapButton2>(*sheet)) {
                    EXPECT_NEAR(button->boundsIn(sheet).width / button->localBounds().width, 0.65,
                                1e-9);
                }
                const Rect coin = imagesIn(*sheet, coinTexture).at(0)->boundsIn(sheet);
                EXPECT_NEAR(coin.width / c().assets->getScaledImage(Ui::COIN_SMALL)->width(), 0.34,
                            1e-9);
            }
        }
        // Each item must have turned up on exactly as many sheets as make the totals agree, so
        // neither a missing sheet nor an empty wardrobe of sheets passes.
        EXPECT_EQ(checked, c().cnt->cntCustomizations->customizations.size());
    }

    // Asks the skeleton of the hero in the run and not the player's record, so the test sees what
    // is drawn.
    std::string_view heroWears(const char* slot) {
        return ec().worldView->ground->heroSubLayer->heroView->skeleton->shownAttachment(slot);
    }
    /// Where the item's sheet shows its title, which is in capitals; on the strip, if not on
    /// the screen.
    double titleAt(const CustomizationEntry& item) {
        const std::string title = toUpper(c().i18n->tr(item.title));
        std::vector<double> found;
        visitShown(driver().stage(), [&](Node& node) {
            const auto* text = dynamic_cast<const TextField*>(&node);
            if (text != nullptr && text->text() == title) {
                found.push_back(node.boundsIn(nullptr).centre().x);
            }
        });
        // A title shown twice, or not at all, is reported here; the position 0 then lets the
        // caller go on to its other items.
        EXPECT_EQ(found.size(), 1U) << title;
        return found.empty() ? 0 : found.front();
    }
};

TEST_F(Dressroom, WhatIsBoughtIsWornInTheNextRunAndSurvivesACrash) {
    // What the first hat, body and shoes cost together, so three right purchases leave nothing.
    boot(veteran(4, 500 + 1000 + 500));
    openFromHub("DRESSROOM");
    for (const char* kind : {Ui::CUSTOMIZE_HATS, Ui::CUSTOMIZE_BODY, Ui::CUSTOMIZE_SHOES}) {
        tapPicture(kind);
        tapText("BUY");
        tapText("BACK");
    }
    closeWindow();

    for (const char* when : {"at once", "after a crash"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(player().unlockedCustomizations.size(), 3U);
        startRun();
        advance(SLIDE);
        EXPECT_EQ(heroWears("slot_czapka"), "hat_eggshell");
        EXPECT_EQ(heroWears("slot_korpus"), "body_dungarees");
        EXPECT_EQ(heroWears("slot_stopa_L"), "shoes_wellies");
        // The run is cut off here without an orderly end, so the second pass finds only what had
        // been saved before. The boot after the second pass has nothing left to check.
        boot();
    }
}

TEST_F(Dressroom, OpeningAKindSavesWhatWasBoughtInTheOneBefore) {
    boot(veteran(4, 500));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    tapText("BUY");
    tapText("BACK");
    advance(SLIDE);
    tapPicture(Ui::CUSTOMIZE_SHOES);
    advance(SLIDE);
    // The dressroom is still open at this boot, so closing it cannot be what saved the hat.
    boot();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(player().hat, "hat_eggshell");
    EXPECT_TRUE(player().unlockedCustomizations.contains("hat_eggshell"));
}

TEST_F(Dressroom, EachPosterFitsItsPictureToTheBoxOfItsKindThenAppliesTheItemsCorrections) {
    boot(veteran(4));
    checkPosterLayouts();

    // The shipped pictures are all too wide for the width of their box to tell; tall ones show
    // it. Asset names are unique across the wardrobe, so each kind has its own.
    patchContent(host, "customizations.json", R"({"customizations": [
        {"type": "hats", "title": "TALL HAT", "name": "tall_hat", "asset": "baba_shin",
         "cost": 500, "description": "TALL"},
        {"type": "bodies", "title": "TALL BODY", "name": "tall_body", "asset": "lis_arm",
         "cost": 500, "description": "TALL", "uiFixX": 7, "uiFixSY": 1.1},
        {"type": "shoes", "title": "TALL SHOES", "name": "tall_shoes", "asset": "chicken_shin",
         "cost": 500, "description": "TALL", "uiFixY": -6, "uiFixSX": 0.9}]})");
    // The patched wardrobe is read at a boot, so the check needs a new one. Between them the tall
    // body and the tall shoes set each of the four corrections once, and the hat sets none.
    boot(veteran(4));
    checkPosterLayouts();
}

TEST_F(Dressroom, TheDressroomAndItsKindsKeepTheirBoardsButtonsAndMargins) {
    boot(veteran(4));
    openFromHub("DRESSROOM");
    Node& dressroom = *nodesOfType<CustomizeWindow>(driver().stage()).at(0);
    const auto boardOf = [&](Node& window) {
        return drawnScale(onlyPicture(window, Ui::MAIN_BOARD_IMG), Ui::MAIN_BOARD_IMG, window);
    };
    /// An unseen strip 150 above and below the board widens the window fitted to the stage.
    const auto expectMargins = [&](Node& window) {
        const Rect board = onlyPicture(window, Ui::MAIN_BOARD_IMG).boundsIn(&window);
        EXPECT_NEAR(window.localBounds().top(), board.top() - 150, 1e-9);
        EXPECT_NEAR(window.localBounds().bottom(), board.bottom() + 150, 1e-9);
    };
    EXPECT_NEAR(boardOf(dressroom).x, 0.91, 1e-9);
    EXPECT_NEAR(boardOf(dressroom).y, 0.85, 1e-9);
    expectMargins(dressroom);
    for (const auto& [entry, label] : {std::pair{Ui::CUSTOMIZE_HATS, "HATS"},
                                       {Ui::CUSTOMIZE_BODY, "BODIES"},
                                       {Ui::CUSTOMIZE_SHOES, "SHOES"}}) {
        EXPECT_NEAR(drawnScale(onlyPicture(dressroom, entry), entry, dressroom).x, 0.8, 1e-9);
        EXPECT_NEAR(drawnSize(onlyText(dressroom, label), dressroom), 0.8, 1e-9);
    }

    tapPicture(Ui::CUSTOMIZE_BODY);
    advance(SLIDE);
    // The label sits in its button and the button in the window, so the window is two parents up.
    // Starting from a text that is on show picks the kind that is open, and the cast below fails
    // if the nesting ever changes.
    Node& bodies = *shownWithText(driver().stage(), "BACK").at(0)->parent()->parent();
    ASSERT_NE(dynamic_cast<ConcreteCustomizeWindow*>(&bodies), nullptr);
    EXPECT_NEAR(boardOf(bodies).x, 1.1, 1e-9);
    EXPECT_NEAR(boardOf(bodies).y, 1, 1e-9);
    expectMargins(bodies);
    const Node& back = *onlyText(bodies, "BACK").parent();
    EXPECT_NEAR(back.boundsIn(&bodies).width / back.localBounds().width, 0.85, 1e-9);
    const Node& balance = *nodesOfType<AddCoinsWidget>(bodies).at(0);
    EXPECT_NEAR(balance.boundsIn(&bodies).width / balance.localBounds().width, 0.83, 1e-9);
}

TEST_F(Dressroom, EveryItemOfAKindHangsByPriceWithItsTitleInCapitalsAndItsPriceUntilBought) {
    for (const auto& [kind, picture] : {std::pair{"hats", Ui::CUSTOMIZE_HATS},
                                        {"bodies", Ui::CUSTOMIZE_BODY},
                                        {"shoes", Ui::CUSTOMIZE_SHOES}}) {
        SCOPED_TRACE(kind);
        // A fresh boot for each kind, so the coins spent and the item bought for one do not reach
        // the next.
        boot(veteran(4, 8000));
        openFromHub("DRESSROOM");
        tapPicture(picture);
        advance(SLIDE);
        std::vector<std::pair<double, const CustomizationEntry*>> items;
        for (const CustomizationEntry& item : c().cnt->cntCustomizations->customizations) {
            if (item.type == kind) {
                items.emplace_back(titleAt(item), &item);
            }
        }
        ASSERT_FALSE(items.empty());
        // Sorted by where the titles are drawn and not by the order in the content, so the costs
        // are then compared from left to right. Equal prices may hang in either order.
        std::ranges::sort(items, {}, &std::pair<double, const CustomizationEntry*>::first);
        for (std::size_t i = 1; i < items.size(); ++i) {
            EXPECT_LE(items[i - 1].second->cost, items[i].second->cost) << items[i].second->name;
        }
        const auto priced = [this](int price) {
            return shownWithText(driver().stage(), std::to_string(price)).size();
        };
        // Other things on the stage may show the same number, so the test looks for one fewer and
        // not for none.
        const std::size_t cheapest = priced(items.front().second->cost);
        tapText("BUY");
        EXPECT_EQ(priced(items.front().second->cost), cheapest - 1)
            << "a bought item shows no price";
    }
}

TEST_F(Dressroom, OneHatIsWornAtATimeAndADearOneOpensTheStore) {
    // The first two hats cost 500 and 750; the 749 left over does not pay for the third.
    boot(veteran(4, 500 + 750 + 749));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    tapText("BUY");
    // The first hat no longer offers BUY once it is owned, so the same words now reach the second
    // hat, which takes the first one's place on the head.
    tapText("BUY");
    EXPECT_EQ(player().hat, "hat_straw");
    // Of the two owned hats only the one that is not worn offers DRESS, and that is the first
    // again.
    tapText("DRESS");
    EXPECT_EQ(player().hat, "hat_eggshell");
    tapText("UNDRESS");
    EXPECT_EQ(player().hat, std::nullopt);
    EXPECT_FALSE(shows("UNDRESS"));

    tapText("BUY");
    EXPECT_TRUE(showsStore());
    EXPECT_EQ(coins(), 749);
    EXPECT_EQ(player().unlockedCustomizations.size(), 2U);
}

TEST_F(Dressroom, ADragOrAFlickThatStartsOnBuyOnlyScrolls) {
    boot(veteran(4, 8000));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    advance(SLIDE);
    const Node& buy = *shownWithText(driver().stage(), "BUY").at(1);
    // A copy of the place, while the button is a live node: its middle moves with the strip, and
    // the difference is the distance scrolled.
    const Point rest = middleOf(buy);

    drag(rest, -100);
    // At least nine tenths of the pull must reach the strip.
    EXPECT_LT(middleOf(buy).x, rest.x - 90);
    EXPECT_EQ(coins(), 8000);

    // Measured again, because the drag has moved the button away from where it was.
    const Point from = middleOf(buy);
    // A flick: the finger goes down, moves 40 and lifts with no frame between, and must still
    // count as scrolling.
    driver().press(from);
    driver().move({from.x + 40, from.y});
    driver().release({from.x + 40, from.y});
    EXPECT_EQ(coins(), 8000);

    // Shows that the same balance does fall on a plain tap; without this a dead button would pass
    // the checks above.
    tapText("BUY");
    EXPECT_LT(coins(), 8000);
}

TEST_F(Dressroom, TheRollsTurnOnceForEachStretchOfPaperThatPassesThem) {
    boot(veteran(4));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    advance(SLIDE);
    // One digit for each picture, telling how many rolls show it: "2000" is both rolls on the
    // first, "0200" both on the second.
    const auto rollShown = [this] {
        std::string shown;
        for (const char* roll : {Ui::ROLL_1, Ui::ROLL_2, Ui::ROLL_3, Ui::ROLL_4}) {
            shown += std::to_string(pictures(roll).size());
        }
        return shown;
    };
    EXPECT_EQ(rollShown(), "2000") << "both sides show the first picture";

    // Each step moves the paper by one and a half units, of which only the whole one counts.
    const Node& strip = *nodesOfType<SheetStrip>(driver().stage()).at(0);
    // The difference of two mapped points leaves out where the strip stands and keeps only its
    // scale. With 0.75 units to a pixel, a step would be 2 pixels.
    const double unitsPerPixel = strip.globalToLocal({1, 0}).x - strip.globalToLocal({0, 0}).x;
    const double step = 1.5 / unitsPerPixel;
    Point finger{850, 330};
    driver().press(finger);
    // A frame follows each move, so the steps arrive one by one. Two steps taken together would be
    // three whole units, where two single ones count as two.
    const auto pull = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            finger.x -= step;
            driver().move(finger);
            driver().advanceFrames();
        }
    };
    pull(15);
    EXPECT_EQ(rollShown(), "2000") << "15 whole units are not yet enough";
    // The sixteenth whole unit turns the rolls.
    pull(1);
    EXPECT_EQ(rollShown(), "0200");
    // Three more turns of sixteen steps each: to the third picture, the fourth and the first.
    pull(3 * 16);
    EXPECT_EQ(rollShown(), "2000") << "the fourth picture leads back to the first";
    driver().release(finger);
}

TEST_F(Dressroom, TheStripScrollsToTheDearestHatAndNoFurther) {
    boot(veteran(4, 8000));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    advance(SLIDE);
    // The pulls add up to 4500. Whatever is left of them once the strip meets its end must not
    // carry the last hats off the screen.
    for (int pull = 0; pull < 10; ++pull) {
        drag({850, 330}, -450);
    }
    // The index counts from 0, so this is the third BUY on the screen. The crown takes the whole
    // 8000.
    tapText("BUY", 2);
    EXPECT_EQ(player().hat, "hat_crown");
    EXPECT_EQ(coins(), 0);
}

} // namespace
} // namespace qv

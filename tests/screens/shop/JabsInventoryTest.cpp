/*
 * Tests the window that opens between the tap to play and the run, where jabs and slots are bought
 * with coins and jabs are put into slots. Most tests boot a player with a chosen level, balance
 * and patch of the save, open the window, tap in it and compare the coins, the player's stock and
 * what the run holds. A jab has to find a free slot before it can go into the run, so many tests
 * turn on how many slots are unlocked. The tests of the first visit set windowHints to null in the
 * save, which brings up the lesson about the tornado.
 */
#include "ShopTest.h"
#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/PowerUpEntry.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/text/Utf8.h"
#include "run/GameStateContext.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/shop/PriceTag.h"
#include "screens/shop/jabs/JabsInventoryWindow.h"
#include "screens/shop/jabs/PowerUpDescriptionWindow.h"
#include "screens/shop/jabs/PowerUpWidget.h"
#include "screens/shop/jabs/Slot.h"
#include "support/Scene.h"

namespace qv {
namespace {

class JabsInventory : public ShopTest {
protected:
    // These ids are also the keys of the stock in the saves below, where "5" is the banana and "7"
    // the tornado.
    static constexpr int TORNADO = 7;
    static constexpr int BANANA = 5;
    static constexpr int TORNADO_PRICE = 400;
    static constexpr int BANANA_PRICE = 250;
    static constexpr const char* TORNADO_ICON = "ui_pup_tornado";
    static constexpr const char* BANANA_ICON = "ui_pup_banan";

    void open() {
        tapText("TAP TO PLAY");
        advance(SLIDE);
    }

    /// A tile is drawn after the slots that show the same picture.
    Point tile(std::string_view icon) { return middleOf(*pictures(icon).back()); }
    // The stock is what the player keeps from run to run; the run's count is what has been put
    // into slots. A jab taken back out of its slot returns to the stock and not to coins.
    int inStock(int id) { return player().powerUps.getPowerUpCount(id); }
    int inRun(int id) { return gsc().powerUp->getPowerUpCount(id); }
    PowerUpWidget& tileOf(int id) {
        for (PowerUpWidget* widget : nodesOfType<PowerUpWidget>(driver().stage())) {
            if (widget->jab.id == id) {
                return *widget;
            }
        }
        // There is no tile to return a reference to, so the exception ends the test at once.
        throw std::out_of_range("no tile");
    }
};

TEST_F(JabsInventory, CountsAsLargeAsTheSaveHoldsStayInsideTheirTiles) {
    // One count for each of the five tiles, from the largest int with its ten digits down to the
    // two digits of 12. The high level is there so that the tiles are unlocked and show their
    // counts.
    boot(veteran(30, 0,
                 R"({"player": {"powerUp": {"7": 2147483647, "5": 2147483646, "10": 999999999,
                                            "8": 1000000, "1": 12}}})"));
    open();
    const Texture slot = c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG);
    for (PowerUpWidget* widget : nodesOfType<PowerUpWidget>(driver().stage())) {
        const std::string count = std::to_string(inStock(widget->jab.id));
        // Only left and right are compared, because more digits make a count wider and not higher.
        const Rect text = shownWithText(*widget, count).at(0)->boundsIn(nullptr);
        const Rect frame = shownWithTexture(*widget, slot).at(0)->boundsIn(nullptr);
        EXPECT_GE(text.left(), frame.left()) << count;
        EXPECT_LE(text.right(), frame.right()) << count;
    }
}

TEST_F(JabsInventory, TilesSlotsAndControlsShowTheirPicturesAtTheirOwnSizes) {
    constexpr int SNACK = 10;
    // Without coins but with three bananas and two slots, the window shows all the cases at once:
    // a locked jab, one for sale, an owned one, and a third slot that is next to buy.
    boot(veteran(8, 0, R"({"player": {"powerUp": {"5": 3}, "unlockedSlotsCount": 2}})"));
    open();
    Node& window = *nodesOfType<JabsInventoryWindow>(driver().stage()).at(0);
    struct Size {
        Node* space;
        const char* picture;
        double scale;
    };
    PowerUpWidget& locked = tileOf(SNACK);
    PowerUpWidget& forSale = tileOf(TORNADO);
    PowerUpWidget& owned = tileOf(BANANA);
    Slot& nextToBuy = *nodesOfType<Slot>(window).at(2);
    // Each picture must occur exactly once in the space it is looked for in, which is why the
    // coins and the info signs are sought in a single tile or slot and not in the window.
    for (const auto& [space, picture, scale] : {
             Size{&window, Ui::MAIN_BOARD_IMG, 1.4},
             {&window, Ui::EXIT_CORNER_BTN_IMG_BLUE, 1.4},
             {&locked, Ui::POWER_UP_LOCK, 0.5},
             {&locked, Ui::POWER_UP_INFO, 0.75},
             {&forSale, Ui::PLUS_ICON_IMG_GREEN, 0.5},
             {&forSale, Ui::COIN_SMALL, 0.6},
             {&owned, Ui::POWER_UP_INFO, 0.75},
             {&nextToBuy, Ui::PLUS_ICON_IMG_BLUE, 0.75},
             {&nextToBuy, Ui::COIN_SMALL, 0.6},
         }) {
        const Point drawn = drawnScale(onlyPicture(*space, picture), picture, *space);
        EXPECT_NEAR(drawn.x, scale, 1e-9) << picture;
        EXPECT_NEAR(drawn.y, scale, 1e-9) << picture;
    }
    // START swells from its size and back.
    double start = 2;
    for (Millis pulsed = 0; pulsed < 1000; pulsed += 16) {
        start =
            std::min(start, drawnScale(onlyPicture(window, Ui::PLAY_IMG), Ui::PLAY_IMG, window).x);
        advance(16);
    }
    // The smallest of the samples taken every 16 ms. The lowest point may fall between two of
    // them, hence the wider tolerance.
    EXPECT_NEAR(start, 1.5, 0.005);
    EXPECT_NEAR(drawnSize(onlyText(owned, "3"), owned), 0.75, 1e-9);
    EXPECT_NEAR(drawnSize(onlyText(nextToBuy, std::to_string(nextToBuy.currPrice)), nextToBuy), 0.8,
                1e-9);
}

TEST_F(JabsInventory, JabsAndSlotsBoughtAreThereAfterARestart) {
    // The first slot to buy costs 1000, so the balance of 1650 is used up: 250 for the banana,
    // 1000 for the slot and 400 for the tornado.
    boot(veteran(8, 1000 + BANANA_PRICE + TORNADO_PRICE));
    open();
    driver().tap(tile(BANANA_ICON));
    // Refused and not charged; otherwise the slot could not be paid for below.
    driver().tap(tile(TORNADO_ICON));
    EXPECT_EQ(inRun(TORNADO), 0) << "the only slot is taken";

    tapPicture(Ui::PLUS_ICON_IMG_BLUE);
    driver().tap(tile(TORNADO_ICON));
    EXPECT_EQ(coins(), 0);
    // The first slot holds the banana. Taking it out gives back the jab but no coins, so the
    // balance stays at 0.
    tapPicture(Ui::MINUS_ICON_BLUE_IMG);
    EXPECT_EQ(inStock(BANANA), 1);
    EXPECT_EQ(inRun(BANANA), 0);

    // The tornado was still in its slot and no run had started, so it has to be back in the stock
    // after the restart.
    restart();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(player().unlockedSlotsCount, 2);
    EXPECT_EQ(inStock(BANANA), 1);
    EXPECT_EQ(inStock(TORNADO), 1);
}

TEST_F(JabsInventory, TooFewCoinsOpenTheStoreAndBuyNothing) {
    // With 249 coins neither the banana nor the second slot can be paid for.
    boot(veteran(8, BANANA_PRICE - 1));
    open();
    for (const char* control : {BANANA_ICON, Ui::PLUS_ICON_IMG_BLUE}) {
        tapPicture(control);
        EXPECT_TRUE(showsStore()) << control;
        // Closes the store, so that the next control is tapped in the window below it.
        closeWindow();
    }
    EXPECT_EQ(coins(), BANANA_PRICE - 1);
    EXPECT_EQ(inRun(BANANA), 0);
    EXPECT_EQ(player().unlockedSlotsCount, 1);
}

TEST_F(JabsInventory, TwoFingersBuyNeitherASecondTornadoNorAJabWithoutASlot) {
    boot(veteran(8, 5000, R"({"player": {"unlockedSlotsCount": 2}})"));
    open();
    // Both fingers are down before either is lifted, so the second release arrives at a control
    // that was pressed while the purchase was still allowed.
    const auto tapBoth = [this](Point first, Point second) {
        driver().press(first, 0);
        driver().press(second, 1);
        driver().release(first, 0);
        driver().release(second, 1);
    };
    tapBoth(tile(TORNADO_ICON), middleOf(*pictures(Ui::PLUS_ICON_IMG_GREEN).front()));
    // Two slots are unlocked and one is free, so only the rule of one tornado a run can refuse
    // this tap.
    driver().tap(tile(TORNADO_ICON));
    EXPECT_EQ(inRun(TORNADO), 1);
    EXPECT_EQ(coins(), 5000 - TORNADO_PRICE);

    // One slot is free when both fingers go down, and the first release fills it. A second banana
    // would show in the balance, which must be 5000 - 400 - 250 = 4350.
    tapBoth(tile(BANANA_ICON), middleOf(*pictures(Ui::PLUS_ICON_IMG_GREEN).front()));
    EXPECT_EQ(inRun(BANANA), 1);
    EXPECT_EQ(coins(), 5000 - TORNADO_PRICE - BANANA_PRICE);
}

TEST_F(JabsInventory, AnOwnedJabIsFreeAndWaitsInItsSlotUntilTheRunStarts) {
    // The player has no coins, so a price asked for an owned jab could not be paid and the banana
    // would not reach the slot.
    boot(veteran(8, 0, R"({"player": {"powerUp": {"5": 2}}})"));
    open();
    // The count so far, so that only a sound played by the next tap matters.
    const int purchaseSounds = host.audio.timesPlayed("UiJabBought");
    tapPicture(BANANA_ICON);
    EXPECT_EQ(host.audio.timesPlayed("UiJabBought"), purchaseSounds);
    closeWindow();

    open();
    // The minus sign shows that the banana is still in its slot after the window was closed and
    // opened again.
    EXPECT_TRUE(showsPicture(Ui::MINUS_ICON_BLUE_IMG));
    tapText("START");
    advance(SLIDE);
    EXPECT_FALSE(c().engine->isPaused);
    EXPECT_EQ(inRun(BANANA), 1);
    // Of the two bananas one is now in the run and one is left.
    EXPECT_EQ(inStock(BANANA), 1);

    driver().back();
    tapPicture(Ui::RELOAD_IMG);
    tapPicture(Ui::PLAY_IMG);
    open();
    EXPECT_FALSE(showsPicture(Ui::MINUS_ICON_BLUE_IMG));
    // The banana that the abandoned run did not use has come back, 1 + 1 = 2, and the slot is
    // empty.
    EXPECT_EQ(inStock(BANANA), 2);
}

TEST_F(JabsInventory, FullSlotsDimEveryUnlockedTileButLeaveTheLockedOnesToAsk) {
    boot(veteran(8, 5000));
    open();
    // The player has a single slot, so one banana fills them all.
    driver().tap(tile(BANANA_ICON));
    const std::vector<PowerUpWidget*> tiles = nodesOfType<PowerUpWidget>(driver().stage());
    // Without a tile the loops below would check nothing and pass.
    ASSERT_FALSE(tiles.empty());
    for (const PowerUpWidget* jab : tiles) {
        EXPECT_EQ(jab->alpha(), jab->isLocked() ? 1 : 0.7);
        EXPECT_EQ(jab->touchable(), jab->isLocked());
    }
    tapPicture(Ui::MINUS_ICON_BLUE_IMG);
    // The tiles found before the tap are looked at again, so the window must have kept the same
    // widgets and not built new ones.
    for (const PowerUpWidget* jab : tiles) {
        EXPECT_EQ(jab->alpha(), 1);
    }
}

TEST_F(JabsInventory, TheLastSlotCanBeBought) {
    // Eleven of the twelve slots are unlocked, and the balance is exactly the price of the last.
    boot(veteran(8, 100'000, R"({"player": {"unlockedSlotsCount": 11}})"));
    open();
    tapPicture(Ui::PLUS_ICON_IMG_BLUE);
    EXPECT_EQ(player().unlockedSlotsCount, 12);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(showsPicture(Ui::PLUS_ICON_IMG_BLUE));
}

TEST_F(JabsInventory, EachSlotCostsItsOwnPriceAndOpensTheNextOne) {
    boot(veteran(8));
    // The price of a slot stands at its number less one, so slot 2 is at index 1. Index 0 belongs
    // to the first slot, which is not bought here.
    const std::vector<int>& prices = c().defaults().slotPrices;
    const int slots = c().defaults().maxSlotsInPowerUpWindow;
    // Adds up the prices of all the slots still to buy, so the balance must come to 0 with the
    // last one and a single wrong price spoils the total.
    for (int slot = 2; slot <= slots; ++slot) {
        player().addCoins(prices.at(static_cast<std::size_t>(slot - 1)));
    }
    open();
    for (int slot = 2; slot <= slots; ++slot) {
        SCOPED_TRACE(slot);
        const int price = prices.at(static_cast<std::size_t>(slot - 1));
        EXPECT_TRUE(shows(std::to_string(price)));
        const int before = coins();
        tapPicture(Ui::PLUS_ICON_IMG_BLUE);
        EXPECT_EQ(before - coins(), price);
        EXPECT_EQ(player().unlockedSlotsCount, slot);
    }
    EXPECT_EQ(coins(), 0);
}

TEST_F(JabsInventory, OnlyTheNextSlotIsForSaleAndTheOnesAfterItStandFaded) {
    boot(veteran(8, 0, R"({"player": {"unlockedSlotsCount": 1}})"));
    open();
    const std::vector<Slot*> slots = nodesOfType<Slot>(driver().stage());
    ASSERT_GE(slots.size(), 3U);
    const Texture frame = c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG);
    const Texture plus = c().assets->getScaledTexture(Ui::PLUS_ICON_IMG_BLUE);
    // The frame has to be the first picture in the slot. If another one is, the result is -1,
    // which matches no alpha expected below.
    const auto frameAlpha = [&](Slot& slot) {
        return nodesOfType<Image>(slot).at(0)->texture() == frame
                   ? nodesOfType<Image>(slot).at(0)->alpha()
                   : -1;
    };
    EXPECT_EQ(slots[0]->alpha(), 1);
    EXPECT_EQ(frameAlpha(*slots[0]), 1);
    EXPECT_THAT(shownWithTexture(*slots[0], plus), testing::IsEmpty());
    const std::string price = std::to_string(c().defaults().slotPrices.at(1));
    EXPECT_EQ(slots[1]->alpha(), 1);
    EXPECT_THAT(shownWithText(*slots[1], price), testing::SizeIs(1));
    // The slots after the next one already carry their plus sign, but they are faded and take no
    // touch, so they cannot be bought out of turn.
    for (std::size_t i = 2; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->alpha(), 0.75);
        EXPECT_EQ(frameAlpha(*slots[i]), 0.5);
        EXPECT_THAT(shownWithTexture(*slots[i], plus), testing::SizeIs(1));
        EXPECT_FALSE(slots[i]->touchable());
    }
}

TEST_F(JabsInventory, ADimmedTileTakesNoTapAndALockedOneOnlyTellsItsLevel) {
    constexpr int SNACK = 10;
    constexpr double DIMMED = 0.7;
    boot(veteran(8, 5000, R"({"player": {"unlockedSlotsCount": 2}})"));
    open();
    // Counted beforehand, because a dimmed tile hides its info sign and the number drops by one
    // for each.
    const std::size_t infos = pictures(Ui::POWER_UP_INFO).size();
    driver().tap(tile(c().cnt->cntPowerUp->entries.at(SNACK).asset));
    EXPECT_EQ(inRun(SNACK), 0) << "a locked jab is not for sale";
    EXPECT_EQ(coins(), 5000);

    driver().tap(tile(TORNADO_ICON));
    // The tornado dims although a slot is still free; the banana beside it stays bright.
    EXPECT_EQ(tileOf(TORNADO).alpha(), DIMMED) << "one tornado a run";
    EXPECT_EQ(tileOf(BANANA).alpha(), 1);
    EXPECT_EQ(pictures(Ui::POWER_UP_INFO).size(), infos - 1);

    driver().tap(tile(BANANA_ICON));
    // Now it is the lack of a slot that dims the banana. The locked snack stays bright, since it
    // can still be asked for its level.
    EXPECT_EQ(tileOf(BANANA).alpha(), DIMMED) << "every slot is taken";
    EXPECT_EQ(tileOf(SNACK).alpha(), 1);
    EXPECT_EQ(pictures(Ui::POWER_UP_INFO).size(), infos - 2);
    EXPECT_TRUE(showsPicture(Ui::POWER_UP_LOCK));
    // Both unlocked tiles have lost their info signs, so the first one left belongs to the snack.
    tapPicture(Ui::POWER_UP_INFO);
    EXPECT_TRUE(shows("REQUIRED \nLEVEL: 12"));

    // This empties the tornado's slot. That lights up both tiles: no tornado is in the run any
    // more, and the banana has a free slot to go to.
    tapPicture(Ui::MINUS_ICON_BLUE_IMG);
    EXPECT_EQ(tileOf(TORNADO).alpha(), 1);
    EXPECT_EQ(tileOf(BANANA).alpha(), 1);
}

TEST_F(JabsInventory, InfoDescribesAnUnlockedJabAndGivesTheLevelOfALockedOne) {
    boot(veteran(8));
    open();
    // At level 8 the signs at 0 and 1 belong to the tornado and the banana, which are unlocked;
    // those from 2 on belong to locked jabs.
    tapPicture(Ui::POWER_UP_INFO, 2);
    EXPECT_TRUE(shows("REQUIRED \nLEVEL: 12"));
    tapPicture(Ui::POWER_UP_INFO, 3);
    EXPECT_TRUE(shows("REQUIRED \nLEVEL: 16"));
    // Asking a second jab must take the first one's answer off the screen.
    EXPECT_FALSE(shows("REQUIRED \nLEVEL: 12"));

    tapPicture(Ui::POWER_UP_INFO, 0);
    waitFor("TORNADO");
    closeWindow();
    tapPicture(Ui::POWER_UP_INFO, 1);
    advance(SLIDE);
    EXPECT_TRUE(shows("BANANA"));
    EXPECT_TRUE(shows(toUpper(c().i18n->tr(c().cnt->cntPowerUp->entries.at(BANANA).description))));
    Node& description = *nodesOfType<PowerUpDescriptionWindow>(driver().stage()).at(0);
    // The tornado was described just before, so its picture must not be left beside the banana's.
    EXPECT_THAT(shownWithTexture(description, c().assets->getScaledTexture(TORNADO_ICON)),
                testing::IsEmpty());
    EXPECT_EQ(shownWithTexture(description, c().assets->getScaledTexture(BANANA_ICON)).size(), 1U);
}

TEST_F(JabsInventory, TheFirstVisitGivesOneTornadoAndHidesStartUntilItIsTaken) {
    constexpr const char* REQUEST = "TAKE TORNADO TO \nYOUR INVENTORY";
    // With no hints on record the game takes this for the first visit.
    boot(veteran(7, 0, R"({"player": {"windowHints": null}})"));
    open();
    EXPECT_TRUE(shows(REQUEST));
    closeWindow();

    // The second visit repeats neither the request nor the gift: one tornado is in stock, not two.
    // START stays hidden all the same, until that tornado is in a slot.
    open();
    EXPECT_FALSE(shows(REQUEST));
    EXPECT_FALSE(shows("START"));
    EXPECT_EQ(inStock(TORNADO), 1);
    tapPicture(TORNADO_ICON);
    EXPECT_TRUE(showsPicture(Ui::ARROW));
    tapText("START");
    EXPECT_TRUE(gsc().powerUp->isActive(TORNADO));
}

TEST_F(JabsInventory, TheLessonsArrowReachesTheTornadoAndThenStartOverNoOtherFrame) {
    boot(veteran(7, 0, R"({"player": {"windowHints": null}})"));
    open();
    // The frames of every slot and every tile.
    const std::vector<Node*> frames =
        shownWithTexture(driver().stage(), c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG));
    // Twelve slots and five tiles.
    ASSERT_EQ(frames.size(), 17U);
    // The arrow swings, so it is sampled every 40 ms for two seconds. It has to touch its target
    // at least once, and in no sample may it touch a frame other than the allowed one; with
    // nullptr no frame is allowed.
    const auto arrowReaches = [&](const Rect& target, const Node* allowed) {
        bool reached = false;
        for (Millis swung = 0; swung < 2000; swung += 40) {
            const Rect arrow = pictures(Ui::ARROW).at(0)->boundsIn(nullptr);
            reached = reached || arrow.intersects(target);
            for (const Node* frame : frames) {
                ASSERT_TRUE(frame == allowed || !arrow.intersects(frame->boundsIn(nullptr)))
                    << "after " << swung << " ms";
            }
            advance(40);
        }
        EXPECT_TRUE(reached);
    };
    const std::vector<PowerUpWidget*> tiles = nodesOfType<PowerUpWidget>(driver().stage());
    // One star takes the widget's pointer out of the iterator and the other follows it.
    PowerUpWidget& tornado = **std::ranges::find_if(tiles, &PowerUpWidget::isTornado);
    const Node* tornadoFrame =
        shownWithTexture(tornado, c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG)).at(0);
    arrowReaches(tornadoFrame->boundsIn(nullptr), tornadoFrame);

    tapPicture(TORNADO_ICON);
    // The label's parent is the button, whose bounds are a larger target than the word.
    arrowReaches(shownWithText(driver().stage(), "START").at(0)->parent()->boundsIn(nullptr),
                 nullptr);
}

TEST_F(JabsInventory, OnTheFirstVisitALockedJabsLevelIsDrawnOverTheLesson) {
    boot(veteran(7, 0, R"({"player": {"windowHints": null}})"));
    open();
    // At level 7 the sign at 0 is the tornado's and the four after it belong to locked jabs, so
    // this asks the last of them.
    tapPicture(Ui::POWER_UP_INFO, 4);
    std::vector<Node*> drawn;
    // Nodes are visited in the order in which they are drawn, so a later place in the list means
    // that the text lies on top.
    visitShown(driver().stage(), [&](Node& node) { drawn.push_back(&node); });
    const auto place = [&](std::string_view text) {
        return std::ranges::find(drawn, shownWithText(driver().stage(), text).at(0)) -
               drawn.begin();
    };
    EXPECT_GT(place("REQUIRED \nLEVEL: 18"), place("TAKE TORNADO TO \nYOUR INVENTORY"));
}

TEST_F(JabsInventory, NoLockedJabsLevelCoversAWordOfTheLessonNorTheLessonTheFirstSlotOrItsPrice) {
    // The window is fitted to the screen as a whole, so this holds at every shape or at none.
    boot(veteran(7, 0, R"({"player": {"windowHints": null}})"));
    open();
    const TextField& lesson = onlyText(driver().stage(), "TAKE TORNADO TO \nYOUR INVENTORY");
    // The bounds of the words and not of their cloud: a locked jab's bubble may overlap the edge
    // of the cloud as long as the text can be read.
    const Rect words = lesson.matrixTo(nullptr).apply(lesson.textBounds());
    const Rect cloud = onlyPicture(driver().stage(), Ui::CLOUD_TUTORIAL_IMG).boundsIn(nullptr);
    const Rect firstSlot = shownWithTexture(*nodesOfType<Slot>(driver().stage()).at(0),
                                            c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG))
                               .at(0)
                               ->boundsIn(nullptr);
    EXPECT_FALSE(cloud.intersects(firstSlot)) << "the tornado goes there";
    const Rect price =
        nodesOfType<PriceTag>(*nodesOfType<Slot>(driver().stage()).at(1)).at(0)->boundsIn(nullptr);
    EXPECT_FALSE(cloud.intersects(price)) << "the next slot's price is not cut";
    int asked = 0;
    for (PowerUpWidget* tile : nodesOfType<PowerUpWidget>(driver().stage())) {
        if (tile->isLocked()) {
            SCOPED_TRACE(tile->jab.name);
            // Counted up before use, so the first locked tile asks the sign at index 1 and passes
            // over the tornado's at 0.
            tapPicture(Ui::POWER_UP_INFO, static_cast<std::size_t>(++asked));
            // Exactly one bubble must be on show, so the one from the tile before has to be gone
            // by now.
            const Rect bubble =
                onlyPicture(driver().stage(), Ui::CLOUD_COIMCS_IMG).boundsIn(nullptr);
            EXPECT_FALSE(bubble.intersects(words));
        }
    }
    // Four tiles are locked at level 7; a smaller number would mean that some bubble was not
    // compared.
    EXPECT_EQ(asked, 4);
}

TEST_F(JabsInventory, NoDamagedSaveKeepsStartHiddenOnTheFirstVisit) {
    // The damage is in another field each time: an empty entry among the hints, a negative number
    // of slots and a negative balance.
    for (const char* damage : {R"({"player": {"windowHints": {"tutorialJab1": null}}})",
                               R"({"player": {"windowHints": null, "unlockedSlotsCount": -3}})",
                               R"({"player": {"windowHints": null, "coins": -5}})"}) {
        boot(veteran(7, 0, damage));
        // Starting the run leads through this window, so a START that never appears would end in
        // an exception here.
        EXPECT_NO_THROW(startRun()) << damage;
    }
}

} // namespace
} // namespace qv

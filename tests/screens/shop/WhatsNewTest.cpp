/*
 * Checks the pages of news shown between the main window and a run. Each test boots a save; most
 * then put names into the player's lists of new things and open the pages with a tap to play,
 * while the last lets a save full of experience supply the news. next() leaves a page for the one
 * after it, and past the last page comes the inventory choice or the run itself.
 */
#include "ShopTest.h"
#include "app/assets/Resources.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/text/Utf8.h"
#include "screens/shop/news/EnergyDemo.h"
#include "support/Scene.h"
#include "ui/gauges/RunCounterDisplays.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WhatsNew : public ShopTest {
protected:
    using ShopTest::ShopTest;

    void open() {
        tapText("TAP TO PLAY");
        advance(SLIDE);
    }

    void next() {
        tapPicture(Ui::PLAY_IMG);
        advance(2 * SLIDE);
    }

    /// How far the bar's filled width moves in one frame.
    double stepOf(const Container& bar) {
        // The filled part is the bar's clip rectangle, so a negative step means draining, a
        // positive one filling and zero a bar at rest.
        const double before = bar.clipRect()->width;
        driver().advanceFrames();
        return bar.clipRect()->width - before;
    }

    // The bar is the demo's last child, which must be a Container, as the cast does not check. The
    // shared pointer keeps it readable after its window has closed.
    std::shared_ptr<Container> energyBar() {
        const auto bar = nodesOfType<EnergyDemo>(driver().stage()).at(0)->children().back();
        return std::static_pointer_cast<Container>(bar);
    }
};

TEST_F(WhatsNew, PagesComeByKindLastFirstAndLeadToTheJabs) {
    boot(veteran(8));
    player().newActions = {"how-to-fly"};
    player().newJABs = {"banana"};
    player().newPowerUps = {"magness"};
    // Shown last first, SuperMoneta before Jajko; then come the power-up, the jab and the action.
    player().newCollectables = {"Jajko", "SuperMoneta"};
    open();
    for (const char* picture :
         {"item_super_moneta", "item_jajo_ui", "ui_pup_magnet", "ui_pup_banan"}) {
        EXPECT_TRUE(shows("WHAT'S NEW"));
        EXPECT_TRUE(showsPicture(picture)) << picture;
        next();
    }
    EXPECT_TRUE(shows("HOW TO FLY?"));
    next();
    EXPECT_TRUE(shows("CHOOSE INVENTORY"));
    EXPECT_EQ(c().staticData->getResourceBitmapData("how-to-fly"), nullptr);
}

TEST_F(WhatsNew, EachPageTellsInCapitalsWhatTheContentSaysOfItsNews) {
    boot(veteran(8));
    player().newJABs = {"banana"};
    player().newPowerUps = {"magness"};
    player().newCollectables = {"SuperMoneta"};
    open();
    const auto says = [this](const std::string& key) { return toUpper(c().i18n->tr(key)); };
    EXPECT_TRUE(shows(says(c().cnt->cntCollectables->getById("SuperMoneta")->description)));
    next();
    EXPECT_TRUE(shows(says(c().cnt->cntPowerUp->getByName("magness")->description)));
    next();
    EXPECT_TRUE(shows(says(c().cnt->cntPowerUp->getByName("banana")->description)));
}

TEST_F(WhatsNew, TheEnergyBarDrainsOrFillsAndStopsWithItsPage) {
    boot(veteran(4));
    // Shown in reverse: Zbuk drains the bar, Jajko leaves it still and Jablko fills it.
    player().newCollectables = {"Jablko", "Jajko", "Zbuk"};
    open();
    // Fetched once, because the same bar serves all three pages.
    const auto bar = energyBar();
    EXPECT_THAT(texts(), testing::Contains(HasSubstr("COST YOU 50 ENERGY")));
    EXPECT_LT(stepOf(*bar), 0);
    next();
    EXPECT_EQ(stepOf(*bar), 0);
    next();
    EXPECT_GT(stepOf(*bar), 0);
    EXPECT_NE(bar->filter(), nullptr);

    // Tapped without the wait in next(), so the bar must have stopped and lost its filter as soon
    // as the run goes on.
    tapPicture(Ui::PLAY_IMG);
    EXPECT_FALSE(c().engine->isPaused);
    EXPECT_EQ(stepOf(*bar), 0);
    EXPECT_EQ(bar->filter(), nullptr);
}

TEST_F(WhatsNew, AFoodPageGivesTheContentsEnergyAndFillsAHundredthOfTheBarAFrame) {
    boot(veteran(4));
    player().newCollectables = {"Jablko"};
    open();
    const int energy = c().cnt->cntCollectables->getById("Jablko")->value;
    EXPECT_TRUE(shows("GRAB AND GET +" + std::to_string(energy) + " ENERGY"));
    const auto bar = energyBar();
    // The back's width stands for a full bar, so filling it takes a hundred frames at this pace.
    const double width = pictures(Ui::HUD_ENERGY_BAR_BACK).at(0)->width();
    EXPECT_NEAR(stepOf(*bar), width / 100, 1e-6);
}

TEST_F(WhatsNew, UnknownNewsIsLoggedAndSkipped) {
    boot(veteran(4));
    player().newCollectables = {"Jajko", "no item"};
    player().newJABs = {"no jab"};
    player().newActions = {"no picture"};
    open();
    EXPECT_TRUE(showsPicture("item_jajo_ui"));
    next();
    // A single next() reached the run, so none of the three unknown names got a page.
    EXPECT_FALSE(c().engine->isPaused);
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("no item"), HasSubstr("no jab"), HasSubstr("no picture")));
}

class NarrowWhatsNew : public WhatsNew {
protected:
    // A 4:3 screen, where the board and the counter have less width to share.
    NarrowWhatsNew() : WhatsNew({.screenWidth = 960, .screenHeight = 720}) {}
};

TEST_F(NarrowWhatsNew, TheBoardsFlowerLeavesTheRunsCoinCounterUncovered) {
    boot(veteran(2, 0, R"({"player": {"exp": 35, "windowHints": {"MainWindowTime": 1}}})"));
    open();
    advance(SLIDE);
    const Rect counter = nodesOfType<CoinsCollected>(driver().stage()).at(0)->boundsIn(nullptr);
    // Ends the test if no news shows, since there would be no flower to measure.
    ASSERT_TRUE(shows("WHAT'S NEW"));
    EXPECT_FALSE(pictures(Ui::FLOWER_TOP).at(0)->boundsIn(nullptr).intersects(counter));
}

TEST_F(WhatsNew, TheNewsOfEveryLevelHasAPage) {
    boot(veteran(1, 0, R"({"player": {"exp": 1000000, "windowHints": null}})"));
    // Checked first, for below the last level some levels' news would go untested.
    ASSERT_TRUE(player().isAtLastLevel());
    startRun();
    EXPECT_THAT(player().newCollectables, testing::IsEmpty());
    EXPECT_THAT(player().newActions, testing::IsEmpty());
}

} // namespace
} // namespace qv

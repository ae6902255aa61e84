/*
 * Checks the upgrade window: its grid of tiles, the details and price of the chosen power-up,
 * buying, padlocks, stars and the hint arrow. Each test boots its own save, enters the window
 * through the hub or the windows manager, chooses a power-up by tapping its picture, and then
 * reads the texts, the pictures or the player's state. Two star pictures are kept apart:
 * POWER_UP_UPGRADE_STAR_IMG follows the chosen power-up, while POWER_UP_STAR_IMG sits on the
 * tiles.
 */
#include "ShopTest.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/text/Utf8.h"
#include "run/buses/Mediator.h"
#include "screens/shop/upgrades/UpgradeWidget.h"
#include "screens/shop/upgrades/UpgradeWindow.h"
#include "support/ContentPatch.h"
#include "support/Scene.h"

#include <fmt/format.h>

namespace qv {
namespace {

class Upgrades : public ShopTest {
protected:
    // The power-up's id, which is also the key \"9\" under powerUpLevels in the saves below.
    static constexpr int SPEED_UP = 9;

    std::size_t filledStars() { return pictures(Ui::POWER_UP_UPGRADE_STAR_IMG).size(); }
    std::size_t padlocks() { return pictures(Ui::POWER_UP_LOCK).size(); }
    // The lookup is dereferenced unchecked, so the name must be one the content knows.
    const PowerUpEntry& entry(std::string_view name) {
        return *c().cnt->cntPowerUp->getByName(name);
    }
    Rect icon(std::string_view name) {
        return pictures(entry(name).asset).at(0)->boundsIn(nullptr);
    }
};

TEST_F(Upgrades, TheGridHoldsThePowerUpsInTheirOrderAndATapShowsWhatTheContentSays) {
    const std::vector<std::string> grid{"speedUp", "magness", "coins", "battery", "worm", "clock"};
    boot(veteran(30));
    openFromHub("UPGRADES");
    for (std::size_t i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(grid[i]);
        const Point at = icon(grid[i]).centre();
        // i - i % 2 is the left tile of the same row and i % 2 the top tile of the same column:
        // tile 3 is held against tile 2 for its height and tile 1 for its column.
        const Point first = icon(grid[i - i % 2]).centre();
        const Point above = icon(grid[i % 2]).centre();
        EXPECT_NEAR(at.y, first.y, 1) << "two to a row";
        EXPECT_NEAR(at.x, above.x, 1) << "in two columns";
        if (i % 2 == 1) {
            EXPECT_GT(at.x, first.x);
        }
        if (i >= 2) {
            EXPECT_GT(at.y, icon(grid[i - 2]).centre().y);
        }
    }
    // From the last, so that each tap chooses another power-up than the one chosen.
    for (auto name = grid.rbegin(); name != grid.rend(); ++name) {
        SCOPED_TRACE(*name);
        // Measured before the tap, while the tile is still unchosen, to compare with its width
        // afterwards.
        const double smallWidth = icon(*name).width;
        tapPicture(entry(*name).asset);
        EXPECT_TRUE(shows(c().i18n->tr(entry(*name).title)));
        EXPECT_TRUE(shows(toUpper(c().i18n->tr(entry(*name).description))));
        // Entry 1 is the price of going from level 1 to level 2, the step on offer here.
        EXPECT_TRUE(shows(std::to_string(entry(*name).levelUpCost.at(1))));
        EXPECT_GT(icon(*name).width, smallWidth * 1.1) << "the chosen one stands out";
    }
}

TEST_F(Upgrades, TheChosenTileStandsOutByItsSizesAndTheLockedOnesWearASmallPadlock) {
    boot(veteran(4));
    openFromHub("UPGRADES");
    Node& window = *nodesOfType<UpgradeWindow>(driver().stage()).at(0);
    for (const auto& [picture, scale] :
         {std::pair{Ui::MAIN_BOARD_IMG, 1.35}, {Ui::EXIT_CORNER_BTN_IMG_BLUE, 1.2}}) {
        const Point drawn = drawnScale(onlyPicture(window, picture), picture, window);
        EXPECT_NEAR(drawn.x, scale, 1e-9) << picture;
        EXPECT_NEAR(drawn.y, scale, 1e-9) << picture;
    }
    const std::vector<UpgradeWidget*> tiles = nodesOfType<UpgradeWidget>(window);
    // Ends the test on a wrong count, since the lines below index the tiles.
    ASSERT_EQ(tiles.size(), 6U);
    const auto frameOf = [&](UpgradeWidget& tile) -> Node& {
        return onlyPicture(tile, Ui::POWER_UP_SLOT_IMG);
    };
    // The first, speed-up, is chosen when the window opens.
    const std::string& chosenIcon = entry("speedUp").asset;
    // The second tile is not chosen, so its frame gives the plain width. Each frame is measured in
    // its own tile's units, which keeps the tile's place and scale on the stage out of the
    // comparison.
    const double plainFrame = frameOf(*tiles[1]).boundsIn(tiles[1]).width;
    EXPECT_NEAR(frameOf(*tiles[0]).boundsIn(tiles[0]).width, 0.95 * plainFrame, 1e-9);
    EXPECT_NEAR(frameOf(*tiles[0]).alpha(), 0.5, 1e-9);
    EXPECT_NEAR(drawnScale(onlyPicture(*tiles[0], chosenIcon), chosenIcon, *tiles[0]).x, 1.22,
                1e-9);
    std::size_t locks = 0;
    for (UpgradeWidget* tile : std::span(tiles).subspan(1)) {
        const std::string& icon = tile->powerUp.asset;
        SCOPED_TRACE(icon);
        EXPECT_NEAR(frameOf(*tile).boundsIn(tile).width, plainFrame, 1e-9);
        EXPECT_NEAR(frameOf(*tile).alpha(), 1, 1e-9);
        EXPECT_NEAR(drawnScale(onlyPicture(*tile, icon), icon, *tile).x, 1.05, 1e-9);
        for (Node* lock :
             shownWithTexture(*tile, c().assets->getScaledTexture(Ui::POWER_UP_LOCK))) {
            ++locks;
            EXPECT_NEAR(drawnScale(*lock, Ui::POWER_UP_LOCK, *tile).x, 0.55, 1e-9);
        }
    }
    // Without this the padlock's size would pass unchecked if no tile wore one.
    EXPECT_GT(locks, 0U);
}

TEST_F(Upgrades, WhatALevelPlaysWithIsForSaleWhateverLevelThePowerUpNames) {
    // Patched before the boot, so that the game starts with it. Level 4 now plays with the clock,
    // whatever minimum level the clock's own entry names.
    patchContent(host, "levelUp.json", R"({"4": {"collectables": ["Exp", "Moneta", "clock"]}})");
    boot(veteran(4, 100'000));
    openFromHub("UPGRADES");
    EXPECT_TRUE(shows("AVAILABLE AT LEVEL: " + std::to_string(entry("speedUp").minLevel)));
    EXPECT_FALSE(shows("UPGRADE"));
    // Five of the six tiles are locked; only the clock is for sale.
    EXPECT_EQ(padlocks(), 5U);

    tapPicture(entry("clock").asset);
    tapText("UPGRADE");
    EXPECT_EQ(player().powerUpLevel(entry("clock").id), 2);
    EXPECT_EQ(coins(), 100'000 - entry("clock").levelUpCost.at(1));
}

TEST_F(Upgrades, AnUpgradeIsSavedAtOnceAndOneCoinShortOpensTheStore) {
    // The first upgrade costs 1000 and leaves 4999, one coin short of the 5000 that the next one
    // asks.
    boot(veteran(2, 1000 + 4999, R"({"player": {"windowHints": {"MainWindowTime": 1}}})"));
    openFromHub("UPGRADES");
    tapText("UPGRADE");
    EXPECT_EQ(filledStars(), 2U);
    EXPECT_EQ(pictures(Ui::POWER_UP_STAR_IMG).size(), 2U);
    EXPECT_TRUE(shows("5000"));
    tapText("UPGRADE");
    EXPECT_TRUE(showsStore());

    // Boots again with no save given and without closing the window first, so only what was saved
    // at the purchase can come back.
    boot();
    EXPECT_EQ(player().powerUpLevel(SPEED_UP), 2);
    EXPECT_EQ(coins(), 4999);
    // The refused second tap must not count as an upgrade.
    EXPECT_EQ(player().achievements[1], 1) << "the count of upgrades";
}

TEST_F(Upgrades, NeitherACompleteNorAnUnavailablePowerUpIsSold) {
    boot(veteran(4, 60'000, R"({"player": {"powerUpLevels": {"9": 4}}})"));
    openFromHub("UPGRADES");
    // Takes speed-up from level 4 to 5, the last, and 60,000 coins down to 30,000. The later tap
    // on the complete power-up must change neither figure.
    tapText("UPGRADE");
    tapPicture("ui_pup_magnet");
    EXPECT_TRUE(shows("AVAILABLE AT LEVEL: 5"));
    EXPECT_FALSE(shows("UPGRADE"));
    // The chosen magnet is unavailable, so it shows no filled star, although speed-up is complete.
    EXPECT_EQ(filledStars(), 0U);

    tapPicture("ui_pup_speed");
    EXPECT_EQ(filledStars(), 5U);
    driver().tap(*shownWithText(driver().stage(), "UPGRADE").front());
    EXPECT_EQ(player().powerUpLevel(SPEED_UP), 5);
    EXPECT_EQ(coins(), 30'000);
}

TEST_F(Upgrades, OnlyTheFirstNewPowerUpShakesOffItsPadlockAndOnlyOnce) {
    boot(veteran(10));
    int indications = 0;
    // Counts through a reference, so the test reads the number of signals from its own variable.
    struct Listener : Owner {
        explicit Listener(int& counter) : heard(counter) {}
        void hear() { ++heard; }
        int& heard;
    } listener(indications);
    WndToWndMediator& bus = ec().hudMediator->wndToWnd;
    bus.on(WndToWndMediator::REFRESH_UPGRADES_INDICATOR, &listener, &Listener::hear);
    bus.askUpgradesIndicator();
    EXPECT_EQ(indications, 0) << "what is there at start-up is no news";

    // Passes level 11, where the power-up that the window will present becomes available.
    while (player().levelId < 13) {
        player().levelUp();
    }
    bus.askUpgradesIndicator();
    EXPECT_EQ(indications, 1);

    c().windowsManager->enterUpgrade();
    // Long enough for the window to come in, but the padlock is still on: three show, and the text
    // still names the level.
    advance(2200);
    EXPECT_TRUE(shows("AVAILABLE AT LEVEL: 11"));
    EXPECT_EQ(padlocks(), 3U);
    // A tap on another tile in the middle of the shaking shows that tile's title, yet 200 ms later
    // the opened power-up shows with its price and one padlock fewer.
    tapPicture("ui_pup_speed");
    EXPECT_TRUE(shows("SPEED UP"));
    advance(200);
    EXPECT_TRUE(shows("DOUBLE COINS"));
    EXPECT_TRUE(shows("2500"));
    EXPECT_EQ(padlocks(), 2U);

    closeWindow();
    // The news has been seen, so asking again sends no second signal.
    bus.askUpgradesIndicator();
    EXPECT_EQ(indications, 1);
}

TEST_F(Upgrades, ATilesStarsLieEvenlyOnAnArcThatDipsUnderTheMiddleOfItsIcon) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // Doubled braces are fmt's way to write a single one: level 3 gives {\"player\":
        // {\"powerUpLevels\": {\"9\": 3}}}.
        boot(
            veteran(4, 0, fmt::format(R"({{"player": {{"powerUpLevels": {{"9": {}}}}}}})", level)));
        openFromHub("UPGRADES");
        const Rect icon = pictures("ui_pup_speed").at(0)->boundsIn(nullptr);
        std::vector<Point> stars;
        for (const Node* star : pictures(Ui::POWER_UP_STAR_IMG)) {
            stars.push_back(middleOf(*star));
        }
        ASSERT_EQ(stars.size(), static_cast<std::size_t>(level));
        // From left to right, since the mirror pairs and the spacing below rely on that order.
        std::ranges::sort(stars, {}, &Point::x);

        const double starWidth = pictures(Ui::POWER_UP_STAR_IMG).at(0)->boundsIn(nullptr).width;
        // A single star has no neighbour; its own width stands in, and the check below then holds.
        const double spacing = level > 1 ? stars[1].x - stars[0].x : starWidth;
        EXPECT_GT(spacing, starWidth / 2) << "no star hides another";
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // With five stars, 0 pairs with 4, 1 with 3, and 2 with itself. The two of a pair lie
            // equally far from the icon's middle and equally low.
            const Point& mirror = stars[stars.size() - 1 - i];
            EXPECT_NEAR(stars[i].x + mirror.x, 2 * icon.centre().x, 1);
            EXPECT_NEAR(stars[i].y, mirror.y, 1);
            EXPECT_GT(stars[i].y, icon.centre().y);
            if (i > 0) {
                EXPECT_NEAR(stars[i].x - stars[i - 1].x, spacing, 1);
            }
            // Looks at the left half only, as the mirror covers the right. Of five stars it takes
            // 0 and 1, of four only 0, because the middle two lie level. A larger y is further
            // down.
            if (2 * (i + 1) < stars.size()) {
                EXPECT_LT(stars[i].y, stars[i + 1].y) << "the middle is lowest";
            }
        }
    }
}

TEST_F(Upgrades, TheStarsOfACompleteTileReachNoFurtherOutThanItsFrameChosenOrNot) {
    boot(veteran(13, 0, R"({"player": {"powerUpLevels": {"9": 5, "6": 5}}})"));
    openFromHub("UPGRADES");
    const Texture frame = c().assets->getScaledTexture(Ui::POWER_UP_SLOT_IMG);
    const Texture star = c().assets->getScaledTexture(Ui::POWER_UP_STAR_IMG);
    int complete = 0;
    for (UpgradeWidget* tile : nodesOfType<UpgradeWidget>(driver().stage())) {
        const std::vector<Node*> stars = shownWithTexture(*tile, star);
        // Other tiles are passed over; the count after the loop proves that both complete ones
        // were measured.
        if (stars.size() != 5) {
            continue;
        }
        ++complete;
        SCOPED_TRACE(tile->powerUp.name);
        // The arc straddles the frame's lower rim, and reaches no further out than the frame.
        const Rect inside = shownWithTexture(*tile, frame).at(0)->boundsIn(nullptr);
        for (const Node* one : stars) {
            const Rect drawn = one->boundsIn(nullptr);
            EXPECT_GE(drawn.left(), inside.left());
            EXPECT_LE(drawn.right(), inside.right());
        }
    }
    EXPECT_EQ(complete, 2) << "the chosen speed-up and the magnet";
}

TEST_F(Upgrades, TheHintArrowComesOnlySoonAfterTheHubMenus) {
    // Level, age of the hub's time stamp in milliseconds, and whether the arrow comes: a stamp 13
    // seconds old is too old, and at level 3 even a fresh one brings no arrow.
    for (const auto& [level, age, expected] :
         {std::tuple{2, 1000, true}, {2, 13'000, false}, {3, 1000, false}}) {
        boot(veteran(level, 1000, R"({"player": {"windowHints": {"MainWindowTime": 1}}})"));
        advance(4000);
        // Written after the wait and just before entering, so the age is exact when the window
        // opens.
        player().windowHints["ChickenHouseTime"] = host.clock.wallMillis() - age;
        c().windowsManager->enterUpgrade();
        advance(3100);
        EXPECT_EQ(showsPicture(Ui::ARROW), expected);
        // The window notes its own time only when the arrow has shown.
        EXPECT_EQ(player().windowHints.contains("UpgradeTime"), expected);
        tapText("UPGRADE");
        EXPECT_FALSE(showsPicture(Ui::ARROW));
    }
}

} // namespace
} // namespace qv

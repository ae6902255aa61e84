#include "ShopTest.h"
#include "engine/EngineContext.h"
#include "platform/skeleton/Skeleton.h"
#include "screens/shop/SheetStrip.h"
#include "support/Scene.h"
#include "view/WorldView.h"
#include "view/characters/HeroSubLayer.h"
#include "view/layers/GroundLayer.h"

namespace qv {
namespace {

class Dressroom : public ShopTest {
protected:
    std::string_view heroWears(const char* slot) {
        return ec().worldView->ground->heroSubLayer->heroView->skeleton->shownAttachment(slot);
    }
};

TEST_F(Dressroom, WhatIsBoughtIsWornInTheNextRunAndSurvivesACrash) {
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
        boot();
    }
}

TEST_F(Dressroom, OneHatIsWornAtATimeAndADearOneOpensTheStore) {
    boot(veteran(4, 500 + 750 + 749));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    tapText("BUY");
    tapText("BUY");
    EXPECT_EQ(player().hat, "hat_straw");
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
    const Point rest = middleOf(buy);

    drag(rest, -100);
    EXPECT_LT(middleOf(buy).x, rest.x - 90);
    EXPECT_EQ(coins(), 8000);

    const Point from = middleOf(buy);
    driver().press(from);
    driver().move({from.x + 40, from.y});
    driver().release({from.x + 40, from.y});
    EXPECT_EQ(coins(), 8000);

    tapText("BUY");
    EXPECT_LT(coins(), 8000);
}

TEST_F(Dressroom, TheRollsTurnOnceForEachStretchOfPaperThatPassesThem) {
    boot(veteran(4));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    advance(SLIDE);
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
    const double unitsPerPixel = strip.globalToLocal({1, 0}).x - strip.globalToLocal({0, 0}).x;
    const double step = 1.5 / unitsPerPixel;
    Point finger{850, 330};
    driver().press(finger);
    const auto pull = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            finger.x -= step;
            driver().move(finger);
            driver().advanceFrames();
        }
    };
    pull(15);
    EXPECT_EQ(rollShown(), "2000") << "15 whole units are not yet enough";
    pull(1);
    EXPECT_EQ(rollShown(), "0200");
    pull(3 * 16);
    EXPECT_EQ(rollShown(), "2000") << "the fourth picture leads back to the first";
    driver().release(finger);
}

TEST_F(Dressroom, TheStripScrollsToTheDearestHatAndNoFurther) {
    boot(veteran(4, 8000));
    openFromHub("DRESSROOM");
    tapPicture(Ui::CUSTOMIZE_HATS);
    advance(SLIDE);
    for (int pull = 0; pull < 10; ++pull) {
        drag({850, 330}, -450);
    }
    tapText("BUY", 2);
    EXPECT_EQ(player().hat, "hat_crown");
    EXPECT_EQ(coins(), 0);
}

} // namespace
} // namespace qv

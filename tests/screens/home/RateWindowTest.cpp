/*
 * Checks when the rating prompt appears, what it pays and what it remembers. The prompt has an
 * early turn at level 4 and a late one at level 14, and two stored flags say which turns are used
 * up. Most tests boot a save with those flags written into it, answer or close the prompt, and
 * then look at the flags, the coins or a second boot. A recorder takes the place of the rating
 * page, and it must be set on the host before the game boots.
 */
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "support/GameTest.h"
#include "support/RecordingServices.h"
#include "ui/UiTexturesEnum.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

class RatePrompt : public GameTest {
protected:
    RatePrompt() { host.services.ratingPage = &page; }

    // Boots a new save on each call, so several cases can be asked in one test without affecting
    // each other.
    bool asksAt(int level, bool rated, bool declined) {
        bootWith(veteran(level), rated, declined);
        return shows("RATE US");
    }
    void bootWith(const std::string& save, bool rated, bool declined) {
        auto json = nlohmann::json::parse(save);
        json["settings"]["isApplicationRated"] = rated;
        json["settings"]["isRatingDeclined"] = declined;
        boot(json.dump());
        // Gives the prompt time to slide in before its text is looked for.
        advance(500);
    }
    void goToRate() {
        ASSERT_TRUE(asksAt(4, false, false));
        host.device.online = true;
        // Emptied first, so that the check below sees just the call that the button made.
        page.takeCalls();
        tapText("RATE AND GRAB 500");
        advance(1000);
        EXPECT_THAT(page.takeCalls(), testing::ElementsAre("open"));
        // The prompt has gone by now, but the reward is still to come; the tests that call this
        // rely on that gap.
        EXPECT_EQ(player().getCoins(), 0);
    }

    RecordingRatingPage page;
};

TEST_F(RatePrompt, ItOffersFiveStarsForTheCoins) {
    ASSERT_TRUE(asksAt(4, false, false));
    EXPECT_TRUE(shows("5 STARS = 500 COINS"));
    const std::vector<Node*> stars = pictures(UiTexturesEnum::EXP_BIG_IMG);
    ASSERT_EQ(stars.size(), 5U);
    // Evenly in a row, each 1.15 of its width from the next.
    for (std::size_t i = 1; i < stars.size(); ++i) {
        const Rect before = stars[i - 1]->bounds();
        const Rect star = stars[i]->bounds();
        // Stars 100 wide would have their centres 115 apart.
        EXPECT_NEAR(star.centre().x - before.centre().x, 1.15 * star.width, 1e-6) << i;
        EXPECT_NEAR(star.centre().y, before.centre().y, 1e-6) << i;
    }
}

TEST_F(RatePrompt, ItAsksOnceEarlyAndOnceLate) {
    EXPECT_FALSE(asksAt(3, false, false));
    EXPECT_FALSE(asksAt(13, true, false));
    EXPECT_FALSE(asksAt(14, true, true));

    ASSERT_TRUE(asksAt(14, true, false));
    // Booting without a save goes on from what the game stored, so the prompt seen just before has
    // already been used up.
    boot();
    advance(500);
    EXPECT_FALSE(shows("RATE US")) << "a prompt counts even if it is never answered";
}

TEST_F(RatePrompt, ClosingTheFirstPromptLeavesTheReminderAndClosingThatAsksNoMore) {
    ASSERT_TRUE(asksAt(4, false, false));
    const auto closeAndComeBack = [this] {
        tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
        advance(500);
        c().windowsManager->enterMain();
        advance(500);
    };
    closeAndComeBack();
    EXPECT_FALSE(shows("RATE US"));
    player().levelId = 14;
    c().windowsManager->enterMain();
    advance(500);
    ASSERT_TRUE(shows("RATE US"));
    closeAndComeBack();
    EXPECT_FALSE(shows("RATE US"));
    restart();
    advance(500);
    EXPECT_FALSE(shows("RATE US"));
}

TEST_F(RatePrompt, OfflineItStaysUpAndClosingKeepsTheReminder) {
    ASSERT_TRUE(asksAt(4, false, false));
    tapText("RATE AND GRAB 500");
    waitFor("NO INTERNET CONNECTION");
    tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
    advance(3000);
    // Closing the first prompt sets the first flag alone. The second stays unset, which leaves the
    // late reminder open.
    EXPECT_TRUE(c().mainModel->settings.isApplicationRated);
    EXPECT_FALSE(c().mainModel->settings.isRatingDeclined);
    EXPECT_EQ(player().getCoins(), 0);
    startRun();
}

TEST_F(RatePrompt, TheRewardComesTwoSecondsAfterThePromptHasGone) {
    ASSERT_TRUE(asksAt(4, false, false));
    host.device.online = true;
    tapText("RATE AND GRAB 500");
    // The prompt slides out for 200 ms.
    advance(200 + 2000 - 30);
    EXPECT_EQ(player().getCoins(), 0);
    advance(60);
    EXPECT_EQ(player().getCoins(), 500);
}

TEST_F(RatePrompt, TheRewardIsSavedWhenPaidAndPaidBeforeAnExit) {
    goToRate();
    // With the 1000 ms spent in goToRate this makes 2300 ms, just past the payment.
    advance(1300);
    boot();
    EXPECT_EQ(player().getCoins(), 500);
    EXPECT_TRUE(c().mainModel->settings.isRatingDeclined);

    goToRate();
    // Leaves about 1200 ms before the payment is due, and the coins must be in the stored save all
    // the same.
    driver().back();
    boot();
    EXPECT_EQ(player().getCoins(), 500);
}

} // namespace
} // namespace qv

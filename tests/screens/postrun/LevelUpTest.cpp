/*
 * Drives the level-up ceremony on a clock the tests move themselves, and checks what is shown,
 * heard and paid at given moments. The fixture boots a player owning BALANCE coins, grants the
 * experience the next level requires and has the windows manager open the ceremony. Tapping OK
 * starts the payout: the total on screen counts up first, and the player's own coins follow later,
 * so the two are read separately. Tests that need the moment of entry, or two levels due at once,
 * do this setup without celebrate().
 */
#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "screens/CommonHudComponents.h"
#include "screens/postrun/PostRunTest.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {
namespace {

class LevelUpCeremony : public PostRunTest {
protected:
    // Returns with OK on screen but untapped, so nothing has been paid yet. The experience must be
    // set after boot, which makes the player, and before enterLevelUp(), which needs a level to be
    // due. For example, celebrate(6) grants what level 7 requires and shows level 7's ceremony.
    void celebrate(int from) {
        boot(veteran(from, BALANCE));
        player().exp = level(from + 1).reqExp;
        c().windowsManager->enterLevelUp();
        waitFor("OK");
    }
};

TEST_F(LevelUpCeremony, TheCountEndsOnTheNewBalanceEvenAfterAStall) {
    celebrate(LEVEL);
    const int balance = BALANCE + level(LEVEL + 1).coinReward;
    const TextField& total = *c().windowsManager->commonComponents->coinsTotal->textfield;
    tapText("OK");
    // Waits for the count to be under way, so that the stall hits a running count and not the
    // pause before it.
    ASSERT_TRUE(advanceUntil([&] { return std::stoi(total.text()) > BALANCE; }));
    // The clock leaps 20 s in one step. The 50 ms that follow must be enough for the label to land
    // on the exact sum.
    host.clock.advance(20'000);
    advance(50);
    EXPECT_EQ(total.text(), std::to_string(balance));
    EXPECT_TRUE(shows("0"));
    // The label runs ahead of the player here: the coins are credited within the next 2 s.
    EXPECT_EQ(player().getCoins(), BALANCE);

    advance(2000);
    EXPECT_EQ(player().getCoins(), balance);
    startRun();
}

TEST_F(LevelUpCeremony, TwentyFiveSparksFlyAndOkRisesLastWithAQuieterWhoosh) {
    boot(veteran(LEVEL, BALANCE));
    player().exp = level(LEVEL + 1).reqExp;
    // The history also holds sounds from before the ceremony, so the scan below starts at this
    // index.
    const std::size_t before = host.audio.history().size();
    const auto entered = static_cast<double>(host.clock.millis());
    c().windowsManager->enterLevelUp();
    advance(5000);

    const Texture spark = c().assets->getScaledTexture(UiTexturesEnum::SPARK_LEVEL_UP);
    const auto sparks =
        std::ranges::count_if(nodesOfType<Image>(driver().stage()),
                              [&](const Image* image) { return image->texture() == spark; });
    EXPECT_EQ(sparks, 25);

    std::vector<std::pair<double, double>> whooshes; // when, and how loud
    for (std::size_t i = before; i < host.audio.history().size(); ++i) {
        const auto& played = host.audio.history()[i];
        if (played.name == "UiPopupIntro") {
            whooshes.emplace_back(played.startedAt - entered, played.options.volume);
        }
    }
    ASSERT_FALSE(whooshes.empty());
    EXPECT_NEAR(whooshes.back().first, 3850, 20) << "OK rises last";
    EXPECT_NEAR(whooshes.back().second, 0.8, 1e-9);
    // Leaves out the last whoosh, which belongs to OK and is the only one at 0.8. Adding to i, not
    // subtracting from the unsigned size, keeps the bound from wrapping.
    for (std::size_t i = 0; i + 1 < whooshes.size(); ++i) {
        EXPECT_NEAR(whooshes[i].second, 1, 1e-9) << whooshes[i].first;
    }
}

TEST_F(LevelUpCeremony, HeadingsFollowWhatResolves) {
    // Must come before celebrate(), which boots the game. For level 6 one collectable resolves,
    // giving the singular NEW ITEM, and two of three obstacles do, giving the plural NEW
    // OBSTACLES. The id that resolves to nothing is left out and reported as one error.
    patchContent(host, "levelUp.json", R"({
        "5": {"collectables": [], "JABs": [], "obstacles": []},
        "6": {"collectables": ["Jablko"], "JABs": [], "obstacles": ["Bloto", "Nowhere", "Konar"]}
    })");
    celebrate(LEVEL);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"YOUR REWARD", "NEW ITEM", "NEW OBSTACLES"}));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));

    // Level 19 has no entry in the patch, so no heading for new things may appear.
    celebrate(18);
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("NEW "))));
}

TEST_F(LevelUpCeremony, NewItemsShowJabsFirstAndAPowerUpLarger) {
    // Finds an icon by its texture and gives its box in stage coordinates. Finding none fails the
    // expectation but returns an empty box, so the test goes on without indexing an empty vector.
    // It asks for c() on each call, so it stays usable after celebrate() boots again.
    const auto iconOf = [this](const char* id) {
        const Texture texture =
            c().assets->getCollectableTex(*c().cnt->cntCollectables->getById(id), true);
        const std::vector<Node*> shown = shownWithTexture(driver().stage(), texture);
        EXPECT_EQ(shown.size(), 1U) << id;
        return shown.empty() ? Rect{} : shown[0]->boundsIn(nullptr);
    };
    celebrate(6); // level 7 brings the tornado and the super coin
    advance(4000);
    EXPECT_TRUE(shows("NEW ITEMS"));
    EXPECT_LT(iconOf("tornado").centre().x, iconOf("SuperMoneta").centre().x);

    // Icons differ in shape, so their longer sides are compared.
    const auto largerSide = [](const Rect& box) { return std::max(box.width, box.height); };
    celebrate(2); // level 3 brings an apple
    advance(4000);
    const double plain = largerSide(iconOf("Jablko"));
    celebrate(1); // level 2 brings the speed-up
    advance(4000);
    EXPECT_NEAR(largerSide(iconOf("speedUp")) / plain, 1.7, 0.01);
}

TEST_F(LevelUpCeremony, EachDueLevelHasItsCeremonyInTurnAndTheCallbackFollowsTheLast) {
    boot(veteran(LEVEL, BALANCE));
    player().exp = level(LEVEL + 2).reqExp;
    int leaves = 0;
    c().windowsManager->enterLevelUp([&leaves] { ++leaves; });
    int balance = BALANCE;
    for (const int next : {LEVEL + 1, LEVEL + 2}) {
        SCOPED_TRACE(next);
        const std::string reward = std::to_string(level(next).coinReward);
        // The label, then the number, then the reward, then OK.
        advance(500);
        EXPECT_TRUE(shows("LEVEL UP"));
        EXPECT_FALSE(shows(std::to_string(next)));
        advance(700);
        EXPECT_TRUE(shows(std::to_string(next)));
        // Now 2950 ms in, since 500 + 700 + 1750. The reward must appear by 3350 ms, and OK after
        // that but by 4350 ms.
        advance(1750);
        EXPECT_FALSE(shows("YOUR REWARD"));
        advance(400);
        EXPECT_TRUE(shows("YOUR REWARD"));
        EXPECT_TRUE(shows(reward));
        EXPECT_FALSE(shows("OK"));
        advance(1000);
        EXPECT_TRUE(shows("OK"));
        // The level stays at the old one until OK is tapped and the reward has been counted.
        EXPECT_EQ(player().levelId, next - 1);
        EXPECT_EQ(leaves, 0);
        tapText("OK");
        balance += level(next).coinReward;
        waitFor(std::to_string(balance));
        ASSERT_TRUE(advanceUntil([&] { return player().levelId == next; }));
        EXPECT_EQ(player().getCoins(), balance);
        // What follows comes 0.3 s after the level.
        advance(290);
        EXPECT_EQ(leaves, 0);
        // Passes the 300 ms mark, at 310. After the first level this opens the next ceremony;
        // after the second it fires the callback, so leaves must still be 0 throughout the loop.
        advance(20);
    }
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(shows("LEVEL UP"));
}

} // namespace
} // namespace qv

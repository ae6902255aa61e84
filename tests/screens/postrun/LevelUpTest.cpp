#include "screens/CommonHudComponents.h"
#include "screens/postrun/PostRunTest.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {
namespace {

class LevelUpCeremony : public PostRunTest {
protected:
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
    ASSERT_TRUE(advanceUntil([&] { return std::stoi(total.text()) > BALANCE; }));
    host.clock.advance(20'000);
    advance(50);
    EXPECT_EQ(total.text(), std::to_string(balance));
    EXPECT_TRUE(shows("0"));
    EXPECT_EQ(player().getCoins(), BALANCE);

    advance(2000);
    EXPECT_EQ(player().getCoins(), balance);
    startRun();
}

TEST_F(LevelUpCeremony, HeadingsFollowWhatResolves) {
    patchContent(host, "levelUp.json", R"({
        "5": {"collectables": [], "JABs": [], "obstacles": []},
        "6": {"collectables": ["Jablko"], "JABs": [], "obstacles": ["Bloto", "Nowhere", "Konar"]}
    })");
    celebrate(LEVEL);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"YOUR REWARD", "NEW ITEM", "NEW OBSTACLES"}));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));

    celebrate(18);
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::StartsWith("NEW "))));
}

} // namespace
} // namespace qv

#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "support/GameTest.h"
#include "support/players/RunPlayer.h"
#include "ui/UiTexturesEnum.h"
#include "world/tutorial/Tutorial.h"

namespace qv {
namespace {

/// Nothing is arranged here: the player has only the screen and a finger.
class FirstLaunch : public GameTest {
protected:
    FirstLaunch() { withLocalServices = true; }

    /// Someone who tries short and long touches until the lessons are over.
    void muddleThroughTutorial() {
        for (int touches = 0; touches < 200 && !shows("TUTORIAL FINISHED"); ++touches) {
            hold(touches % 2 == 0 ? 50 : 800);
            advanceUntil([this] { return shows("TUTORIAL FINISHED"); }, 700);
        }
        waitFor("CONGRATULATIONS!");
        tapPicture(UiTexturesEnum::PLAY_IMG);
    }

    /// Takes the way on that each window offers, until the text shows.
    void goOnUntil(std::string_view goal) {
        for (int looks = 0; looks < 600 && !shows(goal); ++looks) {
            for (const char* text : {"BREAK", "OKAY", "OK"}) {
                for (const Node* label : shownWithText(driver().stage(), text)) {
                    driver().tap(*label);
                }
            }
            if (showsPicture(UiTexturesEnum::PLAY_IMG) && !shows(goal)) {
                driver().tap(*pictures(UiTexturesEnum::PLAY_IMG).back());
            }
            advanceUntil([&] { return shows(goal); }, 500);
        }
        waitFor(goal);
    }
};

TEST_F(FirstLaunch, LeadsThroughTheTutorialAndTheResultsIntoASecondRun) {
    boot();
    tapText("TAP TO PLAY");
    waitFor("THIS IS EVIL LADY. \nSHE WILL CHASE YOU\nTRY TO ESCAPE!");
    muddleThroughTutorial();

    // Left alone, the chicken is caught.
    goOnUntil("GAME RESULTS");
    const RunCounters firstRun = ec().gameState->stats;
    EXPECT_GT(firstRun.coins, 0);
    goOnUntil("TAP TO PLAY");
    const int coins = player().getCoins();
    EXPECT_GE(coins, firstRun.coins);

    startRun();
    EXPECT_FALSE(gsc().tutorial->isLaunched());
    EXPECT_EQ(RunPlayer(*this).playTo(50), RunPlayer::Ending::Goal);

    // Even a crash now takes nothing of the first run.
    boot();
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_EQ(player().statistics.runSerie(), std::vector{firstRun.distance});
}

} // namespace
} // namespace qv

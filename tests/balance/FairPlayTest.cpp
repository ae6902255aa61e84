// A few seeds of what `./dev balance` measures over many. The bounds leave room for chance.
#include "progress/MainModel.h"
#include "support/GameTest.h"
#include "support/players/CareerPlayer.h"
#include "support/players/Trial.h"

namespace qv {
namespace {

/// One run at each of four levels for each of `seeds`.
std::vector<Trial> playAcrossLevels(const Skill& skill, int seeds, int goalMetres) {
    // Starting the seeds at the level number gives the levels different seeds: with three, level 1
    // plays 1 to 3 and level 10 plays 10 to 12.
    std::vector<Trial> trials;
    for (const int level : {1, 10, 30, 50}) {
        for (int seed = level; seed < level + seeds; ++seed) {
            // The reference holds just until the next emplace_back, which may move the trials.
            const Trial& trial = trials.emplace_back(Trial::play(skill, level, seed, goalMetres));
            EXPECT_NE(trial.ending, RunPlayer::Ending::Stuck) << "level " << level;
            EXPECT_EQ(trial.errors, 0) << "level " << level;
        }
    }
    return trials;
}

TEST(FairPlay, ASkilledPlayerGetsFar) {
    const auto trials = playAcrossLevels(SKILLED, 1, 1000);
    EXPECT_GE(std::ranges::count(trials, RunPlayer::Ending::Goal, &Trial::ending), 3);
    // Levels are played in rising order, so the last trial is the one at level 50.
    EXPECT_GT(trials.back().metresFlown, 100);
}

TEST(FairPlay, AClumsyPlayerGetsSomeWayAndLoses) {
    auto trials = playAcrossLevels(CLUMSY, 3, 750);
    std::ranges::sort(trials, {}, &Trial::metres);
    // Twelve trials sorted by metres make index 6 the upper median, so a few lucky or unlucky runs
    // cannot decide the test.
    EXPECT_GT(trials[trials.size() / 2].metres, 100);
    EXPECT_LT(trials[trials.size() / 2].metres, 750);
}

TEST(FairPlay, APlayerWhoNeverTapsComesToAGameOver) {
    for (const Trial& trial : playAcrossLevels(NEVER_TAPPING, 1, 1000)) {
        EXPECT_TRUE(trial.gameOver);
    }
}

using Career = GameTest;

TEST_F(Career, EvenAClumsyBeginnerLevelsUpSoonAndKeepsRising) {
    boot();
    CareerPlayer beginner(*this, CLUMSY, 1);
    for (const auto& [level, withinRuns] : {std::pair{2, 2}, std::pair{10, 40}}) {
        // Runs add up across both goals: level 10 has to come by the fortieth run in all, not
        // forty runs after level 2.
        while (player().levelId < level && beginner.runs < withinRuns) {
            beginner.playRun();
        }
        ASSERT_GE(player().levelId, level);
    }
}

} // namespace
} // namespace qv

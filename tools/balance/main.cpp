// Lets the scripted players play, and prints how fair the game is as `name value` lines.
#include "balance/InParallel.h"
#include "progress/MainModel.h"
#include "run/GameStateContext.h"
#include "support/GameRig.h"
#include "support/players/CareerPlayer.h"
#include "support/players/Trial.h"
#include "world/missions/Missions.h"

#include <fmt/format.h>

#include <cmath>

namespace qv {
namespace {

using Ending = RunPlayer::Ending;

constexpr int LEVELS[] = {1, 10, 30, 50};
constexpr int LAST_LEVEL = 50;
constexpr int GOAL_METRES = 1000;
/// About where the woman comes into view, in pixels.
constexpr double CLOSE_CALL = 1000;
constexpr int MOST_RUNS_IN_A_CAREER = 1500;
/// A mission that holds its slot for longer has jammed it.
constexpr int MOST_RUNS_IN_A_SLOT = 30;

// Comes back from a child process through inParallel(), so it must stay trivially copyable: fixed
// arrays and numbers, no vectors or strings.
struct Career {
    /// By level, the run after which it was reached.
    std::array<int, LAST_LEVEL + 1> runsTo{};
    int slowestMission = 0;
    int slowestMissionRuns = 0;
    int runsWithEmptySlot = 0;
    int plainBlocks = 0;
    int branches = 0;
    int mud = 0;
    int errors = 0;
};

Career playCareer(const Skill& skill, std::uint64_t seed) {
    GameRig rig({.seed = seed});
    rig.boot();
    CareerPlayer player(rig, skill, seed << 32);
    Career career;
    // A level that is never reached keeps 1501, one more than the bound on level 50, so a career
    // cut off too early misses its mark.
    career.runsTo.fill(MOST_RUNS_IN_A_CAREER + 1);
    for (int level = 1; level < LAST_LEVEL && player.runs < MOST_RUNS_IN_A_CAREER;) {
        const Missions& missions = *rig.gsc().missions;
        // Counted before the run, when the missions to play it with are set; a run adds 1 however
        // many slots are empty.
        career.runsWithEmptySlot += std::ssize(missions.active) < missions.maxActiveMissionsAtTime;
        player.playRun();
        // One run may bring several levels: going from 3 to 5 in run 12 enters 12 for both 4 and
        // 5.
        while (level < rig.player().levelId) {
            career.runsTo.at(++level) = player.runs;
        }
    }
    std::tie(career.slowestMission, career.slowestMissionRuns) = *std::ranges::max_element(
        player.runsInSlot, {}, [](const auto& mission) { return mission.second; });
    career.plainBlocks = player.ground.plainBlocks;
    career.branches = player.ground.branches;
    career.mud = player.ground.mud;
    career.errors = static_cast<int>(rig.errors().size());
    return career;
}

// The value may be a member pointer or a function. A bool counts as 0 or 1, so a test sums to the
// number of items that pass it.
template <class Item, class Value>
double sumOf(const std::vector<Item>& items, Value value) {
    double sum = 0;
    for (const Item& item : items) {
        sum += std::invoke(value, item);
    }
    return sum;
}

// Needs at least one trial, as it divides by their number: 40 passes among 50 trials give 80.
template <class Test>
double percentOf(const std::vector<Trial>& trials, Test test) {
    return 100 * sumOf(trials, test) / static_cast<double>(trials.size());
}

auto endsAs(Ending ending) {
    return [ending](const Trial& trial) { return trial.ending == ending; };
}

// Expects the trials sorted by metres. The index is rounded down: of 100 trials, percentile 10 is
// the element at 10, with ten shorter ones before it. Percentile 100 would be past the end and
// throw.
int metresAt(const std::vector<Trial>& byMetres, std::size_t percentile) {
    return byMetres.at(byMetres.size() * percentile / 100).metres;
}

/// Plays, prints the figures and keeps track of those that miss their mark.
class Survey {
public:
    Survey(int processes, int seeds) : processes_(processes), seeds_(seeds) {}

    void skilled(int level) {
        const auto trials = play("skilled", SKILLED, level);
        print("reached_1000m_percent", percentOf(trials, endsAs(Ending::Goal)), 80);
        print("close_call_percent",
              percentOf(trials, [](const Trial& trial) { return trial.closestCall < CLOSE_CALL; }));
        const double metres = sumOf(trials, &Trial::metres);
        const double flown = sumOf(trials, &Trial::metresFlown);
        // Coins on foot are the rest after those in flight, over the rest of the way. With 1000
        // metres, 200 of them flown, and 90 coins, 10 of them in flight, that is 80 coins on 800
        // metres, or 10 per 100.
        const double coinsInFlight = sumOf(trials, &Trial::coinsInFlight);
        print("flown_percent", 100 * flown / metres);
        print("coins_per_100m_on_foot",
              100 * (sumOf(trials, &Trial::coins) - coinsInFlight) / (metres - flown));
        // Where nobody flew, there is no distance to divide by.
        print("coins_per_100m_in_flight", flown > 0 ? 100 * coinsInFlight / flown : 0);
        printGround(trials);
    }

    void clumsy(int level) {
        const auto trials = play("clumsy", CLUMSY, level);
        // Only the median has bounds; the other three figures are for reading and cannot fail the
        // survey.
        print("median_metres", metresAt(trials, 50), 150, 600);
        print("p10_metres", metresAt(trials, 10));
        print("p90_metres", metresAt(trials, 90));
        print("caught_percent", percentOf(trials, endsAs(Ending::Caught)));
    }

    void neverTapping(int level) {
        const auto trials = play("never_tapping", NEVER_TAPPING, level);
        print("game_over_percent", percentOf(trials, &Trial::gameOver), 100);
        // The last trial is the longest, because play() sorts them.
        print("most_metres", trials.back().metres);
    }

    /// Each figure is the worst of the careers.
    void careers(const char* name, const Skill& skill, int count) {
        const auto careers =
            inParallel(count, processes_, [&](int index) { return playCareer(skill, index + 1); });
        // Finds the career with the greatest value and then reads that value from it, so the same
        // argument serves as projection and as getter.
        const auto most = [&](auto value) {
            return std::invoke(value, std::ranges::max(careers, {}, value));
        };
        const auto runsTo = [](int level) {
            return [level](const Career& career) { return career.runsTo.at(level); };
        };
        prefix_ = fmt::format("{}_career_", name);
        print("runs_to_level_2", most(runsTo(2)), 0, 2);
        print("runs_to_level_10", most(runsTo(10)), 0, 40);
        print("runs_to_level_30", most(runsTo(30)));
        print("runs_to_level_50", most(runsTo(LAST_LEVEL)), 0, MOST_RUNS_IN_A_CAREER);
        // The whole career is kept so that the mission printed below is the one that took this
        // many runs.
        const Career slowest = std::ranges::max(careers, {}, &Career::slowestMissionRuns);
        print("slowest_mission_runs", slowest.slowestMissionRuns, 0, MOST_RUNS_IN_A_SLOT);
        print("slowest_mission_id", slowest.slowestMission);
        print("runs_with_empty_slot", most(&Career::runsWithEmptySlot));
        printGround(careers);
        errors_ += sumOf(careers, &Career::errors);
    }

    /// Whether every figure was within its bounds.
    bool finish() {
        prefix_.clear();
        print("stuck", stuck_, 0, 0);
        print("errors", errors_, 0, 0);
        return fair_;
    }

private:
    /// How often the hero passes a branch and a mud on the blocks that modules did not lay.
    template <class Item>
    void printGround(const std::vector<Item>& items) {
        // At least 1, so that runs without plain blocks give 0 and not a division by zero.
        const double blocks = std::max(1.0, sumOf(items, &Item::plainBlocks));
        print("branches_per_10000_plain_blocks", 10000 * sumOf(items, &Item::branches) / blocks);
        print("mud_per_10000_plain_blocks", 10000 * sumOf(items, &Item::mud) / blocks);
    }

    /// Shortest first.
    std::vector<Trial> play(const char* name, const Skill& skill, int level) {
        auto trials = inParallel(seeds_, processes_, [&](int index) {
            return Trial::play(skill, level, index + 1, GOAL_METRES);
        });
        // Names the figures printed from here on, so a measure has to call play() before its first
        // print().
        prefix_ = fmt::format("{}_level_{}_", name, level);
        stuck_ += sumOf(trials, endsAs(Ending::Stuck));
        errors_ += sumOf(trials, &Trial::errors);
        std::ranges::sort(trials, {}, &Trial::metres);
        return trials;
    }

    // Without bounds given, a figure that is not negative passes. The bounds apply to the exact
    // value, not to the rounded one shown: 79.6 is printed as 80 but misses a least of 80.
    void print(std::string_view name, double value, double least = 0, double most = HUGE_VAL) {
        std::cout << prefix_ << name << ' ' << std::lround(value) << std::endl;
        if (value < least || value > most) {
            std::cerr << prefix_ << name << " is out of bounds\n";
            fair_ = false;
        }
    }

    const int processes_;
    const int seeds_;
    std::string prefix_;
    double stuck_ = 0;
    double errors_ = 0;
    bool fair_ = true;
};

bool survey(int processes, int seeds, int careers) {
    Survey survey(processes, seeds);
    for (const auto measure : {&Survey::skilled, &Survey::clumsy, &Survey::neverTapping}) {
        for (const int level : LEVELS) {
            // With 0 seeds the trials are left out, as their percentages and percentiles need at
            // least one; the careers can then be run alone.
            if (seeds > 0) {
                (survey.*measure)(level);
            }
        }
    }
    if (careers > 0) {
        survey.careers("average", AVERAGE, careers);
        survey.careers("clumsy", CLUMSY, careers);
    }
    return survey.finish();
}

} // namespace
} // namespace qv

int main(int count, char** arguments) {
    const auto argument = [&](int index, int absent) {
        // atoi() gives 0 for text that is no number, so a first argument like that ends in the
        // usage message.
        return index < count ? std::atoi(arguments[index]) : absent;
    };
    if (argument(1, 0) < 1) {
        std::cerr << "usage: balance PROCESSES [SEEDS [CAREERS]]\n";
        return 2;
    }
    try {
        // By default 100 seeds and 3 careers. The exit code is 0 when all figures are within
        // bounds, 1 when one is not or a process failed, and 2 for wrong usage.
        return qv::survey(argument(1, 0), argument(2, 100), argument(3, 3)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

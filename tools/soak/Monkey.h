#pragma once

#include "platform/core/Units.h"
#include "platform/desktop/SeededRandom.h"
#include "soak/Fingers.h"
#include "support/players/RunPlayer.h"

#include <deque>
#include <string>

namespace qv {

struct Report;

/// Does at random all that a player and a device can do to the game, in moods that last a while:
/// pure noise would pause or lose every run within seconds.
class Monkey final {
public:
    enum class Ending { None, Exit, Crash };

    /// `afterInput` follows each thing that the game may have answered.
    Monkey(GameRig& game, Report& report, std::uint64_t seed, std::function<void()> afterInput)
        : game_(game), report_(report), random_(seed), fingers_(game),
          afterInput_(std::move(afterInput)) {}

    /// Takes its turn before a frame.
    Ending act();
    void onLaunch();
    void changeMood() { moodFrames_ = 0; }
    /// Its latest deeds, a line each.
    std::string diary() const;

    /// Whether it may end the application.
    bool restarts = true;
    /// While set, it only taps controls, as a player does who wants to get on: the way on, or what
    /// closes the windows over it.
    bool earnest = false;

private:
    /// What makes a run long: a hero that is kept fed and shielded, or a player who can play.
    enum class Help { None, Luck, Skill };

    struct Mood {
        /// Each is a chance per frame.
        double tapOnControl;
        double tapAnywhere;
        double mischief;
        /// The share of taps on controls that go for the way to the next run.
        double purpose;
        /// The first two while a run is in play.
        double controlInRun;
        double tapInRun;
        Help help;
    };
    static const Mood MOODS[];

    bool chance(double share) { return random_.next() < share; }
    int upTo(int most) { return static_cast<int>(random_.index(most + 1)); }
    Point anywhere();
    std::optional<Point> onTheWayOn();
    /// What a player who wants to play taps: the way on where a finger reaches it, or else what
    /// closes the highest window that can be closed, until the way on shows.
    std::optional<Point> towardsARun();
    std::optional<Point> onAControl();
    void note(const char* deed, const std::string& details = {});

    void touch(bool inRun);
    void tapControls();
    void helpHero(bool inRun);
    void guardHero();
    Ending makeMischief();
    void pressBack();
    void goToBackground();
    void recover();

    GameRig& game_;
    Report& report_;
    SeededRandom random_;
    Fingers fingers_;
    std::function<void()> afterInput_;
    std::optional<RunPlayer> expert_;
    const Mood* mood_ = nullptr;
    int moodFrames_ = 0;
    int backgroundFrames_ = 0;
    std::string lastControl_;
    std::deque<std::string> diary_;
};

} // namespace qv

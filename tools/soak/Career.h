#pragma once

#include "soak/Ledger.h"
#include "soak/Monkey.h"
#include "support/GameRig.h"

namespace qv {

/// One player's device and save file in a monkey's hands, watched after every input and frame.
class Career final : public Owner {
public:
    struct Start {
        std::uint64_t seed = 0;
        /// 0 for a device on which the game has never run.
        int level = 0;
        int coins = 0;
        int screenWidth = 1280;
        int screenHeight = 720;
        bool restarts = true;
    };

    Career(const Start& start, Report& report);

    void play(Millis time);
    /// Opens the profile from the main window and goes back, as a player might first thing. The
    /// game builds that page when it is first shown, a one-time cost of some hundreds of kilobytes
    /// with what draws it, which the heap's growth would otherwise count as piling up.
    void lookAtProfile();
    /// Of the one screenshot that the game keeps, which the first runs may not have taken yet.
    std::size_t screenshotBytes();
    /// For a test that plants a fault in the game.
    GameRig& game() { return game_; }

private:
    /// With no headway for this long, the monkey tries in earnest.
    static constexpr int FRAMES_UNTIL_EARNEST = 60 * 60;
    static constexpr int FRAMES_UNTIL_STUCK = 300 * 60;
    /// Of a run in play that gains no ground.
    static constexpr int FRAMES_UNTIL_RUN_STUCK = 60 * 60;
    static constexpr int FRAMES_BETWEEN_PAINTS = 8;

    void launch();
    void crash();
    /// Plays frames without the monkey until `done`, for at most `limit`.
    void playUntil(const std::function<bool()>& done, Millis limit);
    void playFrame();
    void onAssembled();
    void inspect();
    void inspectWindows(const std::vector<std::string>& windows);
    void inspectRun();
    void watchHeadway();
    void complain(const std::string& fault, const std::string& details = {});
    std::string circumstances();

    const Start start_;
    Report& report_;
    GameRig game_;
    Ledger ledger_;
    Monkey monkey_;
    bool assembled_ = false;
    std::vector<std::string> windows_;
    long frames_ = 0;
    int metres_ = 0;
    int resultsShown_ = 0;
    int framesWithoutHeadway_ = 0;
    int runFramesWithoutHeadway_ = 0;
};

} // namespace qv

/*
 * Plays one game for a long time with a monkey at the controls, and reports what goes wrong
 * without stopping. In each frame the monkey acts, the game advances, inspect() checks the log,
 * the windows, the ledger and the hero, and watchHeadway() relaunches a game that gets nowhere.
 * The first inspection that finds the game assembled after a launch attaches the listeners. Faults
 * are noted together with the circumstances of the moment, so they must be reported before a
 * relaunch changes these.
 */
#include "soak/Career.h"

#include "engine/Engine.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "screens/Window.h"
#include "screens/WindowsManager.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "ui/UiTexturesEnum.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace qv {
namespace {

constexpr int LONG_RUN_METRES = 1000;

/// Of these, one follows another; they never take touches together.
constexpr std::string_view STAGES_OF_THE_GAME[] = {
    "MainWindow",        "WhatsNewWindow",   "JabsInventoryWindow",
    "PauseWindow",       "GoldenEggsWindow", "FinishedMissionsWindow",
    "NewMissionsWindow", "GameOverWindow",   "LevelUpWindow"};

} // namespace

Career::Career(const Start& start, Report& report)
    : start_(start), report_(report), game_({.seed = start.seed,
                                             .screenWidth = start.screenWidth,
                                             .screenHeight = start.screenHeight}),
      ledger_(game_, report,
              [this](const auto& fault, const auto& details) { complain(fault, details); }),
      monkey_(game_, report, ~start.seed, [this] { inspect(); }) {
    monkey_.restarts = start.restarts;
    game_.withLocalServices = true;
    game_.storeAddress = "https://store.example/quorvel";
    // At level 0 no save is set here.
    if (start.level > 0) {
        // With the hints and the request for a rating still to come.
        game_.setSave(GameRig::veteran(start.level, start.coins, R"({
            "player": {"windowHints": null}, "settings": {"isRatingDeclined": false}})"));
    }
    launch();
}

// Everything that is counted per launch starts again, while frames_ and the report carry on.
// Clearing assembled_ makes the next inspection of an assembled game attach the listeners anew.
void Career::launch() {
    game_.launch();
    game_.driver().tolerateErrors = true;
    monkey_.onLaunch();
    assembled_ = false;
    windows_.clear();
    metres_ = resultsShown_ = framesWithoutHeadway_ = runFramesWithoutHeadway_ = 0;
}

// Unlike the exit in playFrame(), this does not call the runtime's exit(), and the ledger is told
// to write off instead of to leave.
void Career::crash() {
    ledger_.writeOff();
    launch();
}

// Time is counted in frames of a 60th of a second, rounded down: 1000 ms are 60 frames, and 20 ms
// are one.
void Career::play(Millis time) {
    // There is one log, so this game has also heard the errors of any that played meanwhile.
    game_.errors().clear();
    for (const long end = frames_ + time * 60 / 1000; frames_ < end; ++frames_) {
        playFrame();
    }
    report_.played += time;
    // Over a long soak these histories would otherwise keep growing.
    game_.host.audio.forgetHistory();
    game_.host.device.openedUrls.clear();
}

// Opens the profile and goes back, without the monkey. Each wait has a limit, and if the main
// window does not come to stand alone, the look is given up.
void Career::lookAtProfile() {
    constexpr Millis LIMIT = 60'000;
    constexpr Millis A_LOOK = 2000;
    const auto showsOnlyMain = [this] {
        return visibleWindows(game_) == std::vector<std::string>{"MainWindow"};
    };
    const auto showsProfile = [this] {
        return std::ranges::count(visibleWindows(game_), "MyProfileWindow") > 0;
    };
    // The main window comes up with the request for a rating over it.
    const auto canDecline = [this] {
        return isAssembled(game_) && game_.canReachPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
    };
    playUntil(canDecline, LIMIT);
    if (canDecline()) {
        game_.tapPicture(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
    }
    playUntil(showsOnlyMain, LIMIT);
    if (!showsOnlyMain()) {
        return;
    }
    game_.c().windowsManager->enterMyProfile();
    playUntil(showsProfile, LIMIT);
    // The condition never holds, so this plays the full 2000 ms, which is 120 frames.
    playUntil([] { return false; }, A_LOOK);
    // Not by the Back key, which ends the application outside a run.
    playUntil([this] { return game_.canReachText("BACK"); }, LIMIT);
    game_.tapText("BACK");
    playUntil(showsOnlyMain, LIMIT);
}

// Checks the condition before each frame, so one that already holds costs none. It does not tell
// whether the condition was met or the time ran out; a caller that needs to know asks again.
void Career::playUntil(const std::function<bool()>& done, Millis limit) {
    for (const long end = frames_ + limit * 60 / 1000; frames_ < end && !done(); ++frames_) {
        game_.driver().renderEveryFrame = true;
        game_.driver().advanceFrames();
        inspect();
    }
}

std::size_t Career::screenshotBytes() {
    if (!isAssembled(game_) || !game_.c().engine->bmp) {
        return 0;
    }
    // The capacity, not the size, is what the picture holds in memory.
    return game_.c().engine->bmp->pixels.capacity() * sizeof(Pixel);
}

void Career::playFrame() {
    const Monkey::Ending ending = monkey_.act();
    if (ending == Monkey::Ending::Crash) {
        crash();
    } else if (ending == Monkey::Ending::Exit || game_.driver().runtime().hasExited()) {
        game_.driver().runtime().exit();
        // Looks once more at the game that is ending, before the ledger closes it and launch()
        // forgets its windows.
        inspect();
        ledger_.leave();
        launch();
    }
    game_.driver().renderEveryFrame = frames_ % FRAMES_BETWEEN_PAINTS == 0;
    game_.driver().advanceFrames();
    inspect();
    // Comes after inspect(), which sets the counters back when the hero has got further.
    watchHeadway();
}

void Career::onAssembled() {
    ledger_.open();
    for (const auto& child : game_.c().windowsManager->children()) {
        if (dynamic_cast<const Window*>(child.get()) != nullptr) {
            // Enters the window with a count of zero, so that one that is never shown is still in
            // the report. A count from an earlier launch is kept.
            report_.windows.try_emplace(kindOf(*child));
        }
    }
    game_.ec().hudMediator->stateToWnd.listen(GameStateToWndMediator::POWER_UP_USED, *this,
                                              [this](int id) { report_.powerUpsUsed.insert(id); });
    // Each such event counts as one finished run. The furthest distance of that run is still in
    // metres_, so it is looked at before the reset.
    game_.c().engine->listen(Engine::EVENT_INITIALIZED, *this, [this] {
        monkey_.changeMood();
        ++report_.counts["runs_finished"];
        report_.counts["runs_over_1000_metres"] += metres_ >= LONG_RUN_METRES ? 1 : 0;
        metres_ = resultsShown_ = framesWithoutHeadway_ = runFramesWithoutHeadway_ = 0;
    });
}

void Career::inspect() {
    // The game logs what the runtime has caught, too.
    game_.driver().errors.clear();
    // The log is emptied as it is taken, so that no line is reported again in the next frame.
    for (const std::string& line : std::exchange(game_.errors(), {})) {
        complain("Logged: " + line);
    }
    if (!isAssembled(game_)) {
        return;
    }
    if (!std::exchange(assembled_, true)) {
        onAssembled();
    }
    std::vector<std::string> windows = visibleWindows(game_);
    // The windows of the frame before are included, since one that has just closed may account for
    // a change that shows only now.
    std::vector<std::string> lately = windows;
    lately.insert(lately.end(), windows_.begin(), windows_.end());
    ledger_.balance(lately);
    inspectWindows(windows);
    inspectRun();
    // Replaced last, because inspectWindows() needs the windows of the frame before to tell which
    // are new.
    windows_ = std::move(windows);
}

void Career::inspectWindows(const std::vector<std::string>& windows) {
    for (const std::string& kind : windows) {
        // A window counts as shown when it appears, not for each frame that it stays open.
        if (std::ranges::count(windows_, kind) == 0) {
            ++report_.windows[kind];
            if (kind == "GameOverWindow" && ++resultsShown_ > 1) {
                complain("A run's results were shown twice");
            }
        }
    }
    std::vector<std::string> stages;
    for (const std::string& kind : visibleWindows(game_, Shown::ForTouches)) {
        if (!game_.c().engine->isPaused) {
            complain("A run is in play behind " + kind);
        }
        if (std::ranges::count(STAGES_OF_THE_GAME, kind) > 0) {
            stages.push_back(kind);
        }
    }
    if (stages.size() > 1) {
        complain(fmt::format("At the same time: {}", fmt::join(stages, " and ")));
    }
}

void Career::inspectRun() {
    const HeroState& hero = *game_.gsc().hero;
    report_.heroStates.insert(static_cast<int>(hero.fsm->currentState));
    // One test covers all five, since a sum with an infinity or a NaN in it is never finite.
    if (!std::isfinite(hero.x + hero.y + hero.vx + hero.vy + hero.energy)) {
        complain("The hero's state is no number");
    }
    // Only a distance beyond the furthest of this run, while unpaused, is headway; standing still
    // lets both counters go on.
    if (const int metres = game_.ec().gameState->stats.distance;
        metres > metres_ && !game_.c().engine->isPaused) {
        metres_ = metres;
        report_.longestRun = std::max(report_.longestRun, metres);
        framesWithoutHeadway_ = runFramesWithoutHeadway_ = 0;
    }
}

// One counter takes in every frame, the other just those of an unpaused run, so time spent in
// windows counts towards the first alone.
void Career::watchHeadway() {
    ++framesWithoutHeadway_;
    runFramesWithoutHeadway_ += assembled_ && !game_.c().engine->isPaused ? 1 : 0;
    // The monkey turns earnest halfway to the limit for a run, which leaves it the other half to
    // get the hero moving.
    monkey_.earnest = framesWithoutHeadway_ > FRAMES_UNTIL_EARNEST ||
                      runFramesWithoutHeadway_ > FRAMES_UNTIL_RUN_STUCK / 2;
    const bool runStuck = runFramesWithoutHeadway_ > FRAMES_UNTIL_RUN_STUCK;
    if (runStuck || framesWithoutHeadway_ > FRAMES_UNTIL_STUCK) {
        ++report_.stuck;
        // A stuck run is named as such even when the general limit has passed too.
        report_.addFault(runStuck ? "Stuck in a run"
                                  : fmt::format("Stuck in [{}]", fmt::join(windows_, ", ")),
                         circumstances());
        crash();
    }
}

void Career::complain(const std::string& fault, const std::string& details) {
    ++report_.errors;
    report_.addFault(fault, "  " + details + "\n" + circumstances());
}

// Also works while the game is still starting, when the hero's line is left out.
std::string Career::circumstances() {
    std::string text =
        fmt::format("  career {} from level {}, at {} ms, in [{}]\n", start_.seed, start_.level,
                    game_.host.clock.millis(), fmt::join(visibleWindows(game_), ", "));
    if (isAssembled(game_)) {
        const HeroState& hero = *game_.gsc().hero;
        text += fmt::format("  the hero is in state {} at {:.0f},{:.0f}\n",
                            static_cast<int>(hero.fsm->currentState), hero.x, hero.y);
    }
    return text + fmt::format("  on the screen: {}\n", fmt::join(game_.texts(), " | ")) +
           monkey_.diary();
}

} // namespace qv

// Measures the game on the desktop host, in real time: its start, a run, and every window. See
// docs/performance.md.

#include "app/BuildSettings.h"
#include "app/assets/Assets.h"
#include "bench/Figures.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopHost.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "screens/WindowsManager.h"
#include "support/GameRig.h"
#include "ui/UiTexturesEnum.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace qv {
namespace {

constexpr double RUN_SECONDS = 40;
constexpr double WINDOW_SECONDS = 0.6;
constexpr double PATIENCE_SECONDS = 30;
constexpr double LONGEST_GOOD_FRAME_MS = 18;

/// A word of a file in /proc: the one so many words after the first that ends in `mark`.
double numberAfter(const char* path, std::string_view mark, int words) {
    std::ifstream file(path);
    std::string word;
    while (file >> word && !word.ends_with(mark)) {
    }
    while (words-- > 0) {
        file >> word;
    }
    return std::stod(word);
}

/// Counted from the birth of the process, so that the loading of its libraries is included.
double secondsSinceLaunch() {
    constexpr int START_TIME_AFTER_NAME = 20;
    const double ticks = numberAfter("/proc/self/stat", ")", START_TIME_AFTER_NAME);
    return secondsOn(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double peakResidentMib() {
    return numberAfter("/proc/self/status", "VmHWM:", 1) / 1024;
}

/// An empty folder that stands in for the user's data and caches, so that their save is safe and
/// the GL driver compiles its shaders as on a first launch.
class ScratchHome final {
public:
    ScratchHome() : path_(std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX") {
        if (mkdtemp(path_.data()) == nullptr) {
            throw std::runtime_error("Cannot make " + path_);
        }
        setenv("XDG_DATA_HOME", path_.c_str(), 1);
        setenv("XDG_CACHE_HOME", path_.c_str(), 1);
    }
    ~ScratchHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

/// The game as main.cpp puts it together.
class DesktopGame final {
public:
    DesktopGame() {
        const Host& host = runtime_.host;
        const std::string save = GameRig::veteran(BENCH_LEVEL);
        host.files.write(host.files.storagePath(SaveManager::FILE_NAME),
                         SaveCipher(host.cipher, host.device).seal(save));
    }

    void waitForMainWindow() {
        waitUntil([this] { return app_.context() && c().layouts && !c().isSplashUp(); });
    }

    void visitWindows() {
        using W = WindowsManager;
        for (const auto enter : {&W::enterUpgrade, &W::enterActiveMissions, &W::enterMyProfile,
                                 &W::enterCustomize, &W::enterCredits}) {
            std::invoke(enter, c().windowsManager);
            wait(WINDOW_SECONDS);
            if (!tapAny({"BACK"})) {
                tapPicture(UiTexturesEnum::EXIT_IMG);
            }
            wait(WINDOW_SECONDS);
        }
    }

    void startRun() {
        waitUntil([this] {
            if (c().engine->isPaused) {
                tapAny({"START", "TAP TO PLAY"});
            }
            return !c().engine->isPaused;
        });
    }

    /// Returns the milliseconds from each frame shown to the next.
    std::vector<double> playRun() {
        std::vector<double> shownAt;
        desktop_.runUntil(runtime_, [&] {
            shownAt.push_back(secondsOn(CLOCK_MONOTONIC) * MILLIS_PER_SECOND);
            hopAlong(shownAt.size());
            return shownAt.back() - shownAt.front() >= RUN_SECONDS * MILLIS_PER_SECOND;
        });
        if (c().engine->isPaused) {
            throw std::runtime_error("The run ended early");
        }
        std::adjacent_difference(shownAt.begin(), shownAt.end(), shownAt.begin());
        return {shownAt.begin() + 1, shownAt.end()};
    }

    /// Gives the run up, and looks at its results and the store.
    void endRun() {
        c().windowsManager->enterPause();
        wait(WINDOW_SECONDS);
        tapPicture("ui_pop_retry");
        wait(5 * WINDOW_SECONDS);
        c().windowsManager->enterStore();
        wait(WINDOW_SECONDS);
    }

private:
    Context& c() { return *app_.context(); }

    void wait(double seconds) {
        const double end = secondsOn(CLOCK_MONOTONIC) + seconds;
        waitUntil([end] { return secondsOn(CLOCK_MONOTONIC) >= end; });
    }

    void waitUntil(const std::function<bool()>& condition) {
        const double limit = secondsOn(CLOCK_MONOTONIC) + PATIENCE_SECONDS;
        desktop_.runUntil(runtime_,
                          [&] { return condition() || secondsOn(CLOCK_MONOTONIC) > limit; });
        if (!condition()) {
            throw std::runtime_error("The game did not get where it should");
        }
    }

    /// A player who thinks would do so inside the frames that are timed. This one jumps to a beat,
    /// behind a shield, while the country woman is kept waiting.
    void hopAlong(std::size_t frame) {
        constexpr std::size_t BEAT_FRAMES = 70;
        constexpr std::size_t HELD_FRAMES = 15;
        constexpr Point FREE_SPOT{760, 400};
        GameStateContext& run = c().engine->ec.gameState->gsc;
        run.hero->hasRessurectShield = true;
        run.npcs->primaryNpc->gameStart();
        if (frame % BEAT_FRAMES == 0) {
            runtime_.touch(0, TouchPhase::Began, FREE_SPOT);
        } else if (frame % BEAT_FRAMES == HELD_FRAMES) {
            runtime_.touch(0, TouchPhase::Ended, FREE_SPOT);
        }
    }

    void tap(const Node& node) {
        const Point middle = node.boundsIn(nullptr).centre();
        runtime_.touch(0, TouchPhase::Began, middle);
        runtime_.touch(0, TouchPhase::Ended, middle);
    }

    void tapPicture(std::string_view name) {
        const auto shown = shownWithTexture(runtime_.stage(), c().assets->getScaledTexture(name));
        if (shown.empty()) {
            throw std::runtime_error(std::string(name) + " is not on the screen");
        }
        tap(*shown.back());
    }

    /// Taps the first of these texts that shows; returns whether one did.
    bool tapAny(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            if (const auto shown = shownWithText(runtime_.stage(), text); !shown.empty()) {
                tap(*shown.back());
                return true;
            }
        }
        return false;
    }

    ScratchHome home_;
    DesktopHost desktop_{{.title = "Quorvel",
                          .windowSize = {1280, 720},
                          .iconPath = "media/app/icon.png",
                          .maker = "bench",
                          .application = "quorvel"}};
    Runtime runtime_{desktop_.host(), desktop_.screenSize().width, desktop_.screenSize().height};
    LocalServices services_{runtime_, BuildSettings::DESKTOP_STORE_URL};
    Quorvel app_{runtime_};
};

void printPacing(const std::vector<double>& frameMillis) {
    const auto frames = static_cast<double>(frameMillis.size());
    const auto good = std::ranges::count_if(
        frameMillis, [](double millis) { return millis < LONGEST_GOOD_FRAME_MS; });
    const double millis = std::accumulate(frameMillis.begin(), frameMillis.end(), 0.0);
    printFigure("frames_per_second", frames * MILLIS_PER_SECOND / millis);
    printFigure("frames_under_18ms_percent", 100 * static_cast<double>(good) / frames);
    printFigure("frame_ms_99th_percentile", percentile(frameMillis, 0.99));
}

} // namespace
} // namespace qv

int main() try {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // OpenAL's own silent device: it holds and mixes the sounds as a sound card's would.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const bool inWindow = std::getenv("DISPLAY") != nullptr;
    setenv("SDL_VIDEODRIVER", inWindow ? "x11" : "offscreen", 1);

    qv::DesktopGame game;
    game.waitForMainWindow();
    qv::printFigure("startup_seconds", qv::secondsSinceLaunch());
    qv::printFigure("startup_cpu_seconds", qv::secondsOn(CLOCK_THREAD_CPUTIME_ID));
    game.visitWindows();
    game.startRun();
    const std::vector<double> frameMillis = game.playRun();
    game.endRun();
    qv::printFigure("peak_rss_mib", qv::peakResidentMib());
    if (inWindow) {
        qv::printPacing(frameMillis);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}

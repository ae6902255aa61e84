#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "support/Folders.h"
#include "support/GameTest.h"
#include "support/ScratchFolder.h"
#include "ui/UiTexturesEnum.h"
#include "whole/VirtualDisplay.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

/// Something that tells one screen from the others, and how it looks there.
struct Landmark {
    static constexpr int SIDE = 24;
    static constexpr int TOLERANCE = 16;

    bool showsOn(const VirtualDisplay& display) const {
        const int left = truncate(at.x) - SIDE / 2;
        const int top = truncate(at.y) - SIDE / 2;
        const Bitmap patch = display.look({1.0 * left, 1.0 * top, SIDE, SIDE});
        int alike = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const Pixel seen = patch.at(x, y);
                const Pixel known = picture.at(left + x, top + y);
                alike += std::max({std::abs(seen.r - known.r), std::abs(seen.g - known.g),
                                   std::abs(seen.b - known.b)}) <= TOLERANCE;
            }
        }
        return alike > 0.9 * SIDE * SIDE;
    }

    std::string name;
    Point at;
    Bitmap picture;
};

/// The executable as `cmake --install` leaves it, in a window. It has no test mode, so all that is
/// known of it is its screen and its save file; the headless game shows what to look for.
class InstalledGame : public GameTest {
protected:
    InstalledGame() : GameTest({.drawing = true}) {}

    void install() {
        ASSERT_EQ(ChildProcess(fmt::format("cmake --install '{}' --prefix '{}/first' >/dev/null",
                                           buildFolder(), scratch.path))
                      .waitForEnd(),
                  0);
        disk.rename(scratch.path + "/first", disk.applicationPath(""));
    }

    Landmark landmark(const char* texture) {
        advanceUntil([&] { return showsPicture(texture); });
        advance(1500);
        return {texture, pictures(texture).at(0)->boundsIn(nullptr).centre(),
                driver().screenshot()};
    }

    /// So that nothing comes between a run and its results.
    std::string everyMissionFinished() {
        const auto content =
            nlohmann::json::parse(disk.read(buildFolder() + "/content/missions.json"));
        nlohmann::json save;
        for (const auto& mission : content["missions"]) {
            save["player"]["missions"][mission["id"].dump()]["finished"] = true;
        }
        return save.dump();
    }

    void rehearse(int level = 1) {
        withLocalServices = true;
        boot(veteran(level, 123, everyMissionFinished()));
        disk.write(savePath, host.files.stored(SaveManager::FILE_NAME));
        home = landmark(UiTexturesEnum::COMPANY_LOGO);
        startRun();
        pauseButton = landmark(UiTexturesEnum::PAUSE_BTN_IMG);
        tapPicture(UiTexturesEnum::PAUSE_BTN_IMG);
        retryButton = landmark(UiTexturesEnum::RELOAD_IMG);
    }

    void start() { game.emplace(command("errors")); }

    /// Starts the game with what it writes to its standard error going to `errors`.
    std::string command(const std::string& errors) const {
        // D-Bus and the display's drivers leak a little as they unload. The game's own leaks show
        // in the headless tests.
        return fmt::format("cd / && exec env -u WAYLAND_DISPLAY DISPLAY={0} "
                           "XDG_DATA_HOME='{1}/data' ALSOFT_DRIVERS=null "
                           "ASAN_OPTIONS=detect_leaks=0 "
                           "'{1}/moved/bin/quorvel' 2>>'{1}/{2}'",
                           display.name(), scratch.path, errors);
    }

    void waitToSee(const Landmark& mark) {
        if (!eventually([&] { return game->hasEnded() || mark.showsOn(display); }) ||
            game->hasEnded()) {
            const std::string path = buildFolder() + "/installed-game.png";
            host.savePicture(display.look({0, 0, 1280, 720}), path);
            throw std::runtime_error(mark.name + " never showed; see " + path + "\n" +
                                     errorStream());
        }
    }

    void startAndTapToPlay() {
        start();
        waitToSee(home);
        display.click(playSpot());
        waitToSee(pauseButton);
    }

    /// Counts pictures and not seconds, so that a slow machine too gets past the first landing.
    void keepJumping() {
        constexpr Point CLEAR_OF_ALL_BUTTONS{30, 360};
        for (int pictures = 0; pictures < 24; ++pictures) {
            const std::string before = display.snapshot();
            display.click(CLEAR_OF_ALL_BUTTONS);
            ASSERT_TRUE(eventually([&] { return display.snapshot() != before; }));
        }
    }

    /// Ends the run in play, given up or caught, and waits for its results.
    void giveUpForTheResults() {
        ASSERT_TRUE(eventually([&] {
            if (retryButton.showsOn(display)) {
                display.click(retryButton.at);
            } else if (!results.showsOn(display)) {
                display.click(pauseButton.at);
            }
            return results.showsOn(display) || game->hasEnded();
        }));
        waitToSee(results);
    }

    nlohmann::json savedPlayer() {
        return nlohmann::json::parse(
            SaveCipher(host.cipher, host.device).open(disk.read(savePath)))["player"];
    }
    std::string errorStream() { return disk.read(scratch.path + "/errors"); }

    ScratchFolder scratch;
    DiskFiles disk{scratch.path + "/moved", scratch.path + "/data/vandrelgames/quorvel"};
    const std::string savePath = disk.storagePath(SaveManager::FILE_NAME);
    VirtualDisplay display{scratch.path, host.options.screenWidth, host.options.screenHeight};
    std::optional<ChildProcess> game;
    Landmark home;
    Landmark pauseButton;
    Landmark retryButton;
    Landmark results;
};

TEST_F(InstalledGame, PlaysInAWindowFromAnyFolderAndKeepsItsProgress) {
    ASSERT_NO_FATAL_FAILURE(install());
    EXPECT_THAT(disk.read(disk.applicationPath("share/applications/quorvel.desktop")),
                testing::HasSubstr("Exec=quorvel\nIcon=quorvel\n"));
    EXPECT_TRUE(disk.exists(disk.applicationPath("share/icons/hicolor/scalable/apps/quorvel.svg")));
    rehearse();

    // Escape pauses the run, which is given up unless the woman was quicker. Over the results,
    // the same key closes the game.
    startAndTapToPlay();
    ASSERT_NO_FATAL_FAILURE(keepJumping());
    ASSERT_TRUE(eventually([&] {
        display.pressKey("Escape");
        if (retryButton.showsOn(display)) {
            display.click(retryButton.at);
        }
        return game->hasEnded();
    }));
    EXPECT_EQ(game->waitForEnd(), 0);
    EXPECT_EQ(savedPlayer()["stats"][PlayerStatsTypes::RUNS_TOTAL], 1);
    // The jump out of the woman's hands needs no tap.
    EXPECT_GT(savedPlayer()["stats"].value(PlayerStatsTypes::JUMPS_TOTAL, 0), 1);

    // The second run is paused, and the game is closed as the desktop does it.
    startAndTapToPlay();
    display.click(pauseButton.at);
    waitToSee(retryButton);
    game->signal(SIGTERM);
    EXPECT_EQ(game->waitForEnd(), 0);
    EXPECT_EQ(savedPlayer()["stats"][PlayerStatsTypes::RUNS_TOTAL], 2);
    EXPECT_EQ(savedPlayer()["coins"],
              123 + savedPlayer()["stats"].value(PlayerStatsTypes::COINS_COLL_TOTAL, 0));
    EXPECT_EQ(errorStream(), "");
}

// A run is the player's, on disk, once it has ended, whatever then ends the game.
TEST_F(InstalledGame, KeepsARunLeftAtItsResultsBySignalOrKill) {
    ASSERT_NO_FATAL_FAILURE(install());
    // A level-up would come between the results and the next run.
    rehearse(4);
    tapPicture(UiTexturesEnum::RELOAD_IMG);
    results = landmark(UiTexturesEnum::LEADERBOARD_BUTTON);

    const auto stat = [](const nlohmann::json& player, std::string_view key) {
        const nlohmann::json stats = player.value("stats", nlohmann::json::object());
        return stats.value(std::string(key), 0.0);
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const nlohmann::json before = savedPlayer();
        startAndTapToPlay();
        ASSERT_NO_FATAL_FAILURE(keepJumping());
        ASSERT_NO_FATAL_FAILURE(giveUpForTheResults());
        game->signal(signal);
        game->waitForEnd();

        const nlohmann::json after = savedPlayer();
        EXPECT_EQ(stat(after, PlayerStatsTypes::RUNS_TOTAL),
                  stat(before, PlayerStatsTypes::RUNS_TOTAL) + 1);
        EXPECT_GT(stat(after, PlayerStatsTypes::RUN_DIST_TOTAL),
                  stat(before, PlayerStatsTypes::RUN_DIST_TOTAL));
        EXPECT_GT(stat(after, PlayerStatsTypes::JUMPS_TOTAL),
                  stat(before, PlayerStatsTypes::JUMPS_TOTAL));
        EXPECT_EQ(after["coins"].get<double>() - before["coins"].get<double>(),
                  stat(after, PlayerStatsTypes::COINS_COLL_TOTAL) -
                      stat(before, PlayerStatsTypes::COINS_COLL_TOTAL));
    }
    EXPECT_EQ(errorStream(), "");
}

// Two copies on one save would each save over the other's runs.
TEST_F(InstalledGame, ASecondCopyOnTheSameSaveSaysTheGameIsRunningAndStops) {
    ASSERT_NO_FATAL_FAILURE(install());
    rehearse();
    startAndTapToPlay();
    const auto stored = [&] {
        std::string state;
        for (const FolderEntry& entry : disk.list(disk.storagePath(""))) {
            state += entry.name + "\n";
        }
        return state + disk.read(savePath);
    };
    const std::string before = stored();

    ChildProcess second(command("second-errors"));
    const std::optional<int> status = second.waitForEnd();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), EXIT_FAILURE);
    EXPECT_EQ(disk.read(scratch.path + "/second-errors"),
              "quorvel: the game is already running, with its saves in " + disk.storagePath("") +
                  "\n");
    EXPECT_EQ(stored(), before);

    // The first copy played on, and its run is kept.
    game->signal(SIGTERM);
    EXPECT_EQ(game->waitForEnd(), 0);
    EXPECT_EQ(savedPlayer()["stats"][PlayerStatsTypes::RUNS_TOTAL], 1);
    EXPECT_EQ(errorStream(), "");
}

TEST_F(InstalledGame, AHangUpOrTheLossOfTheDisplayEndsItWithTheExitSave) {
    ASSERT_NO_FATAL_FAILURE(install());
    rehearse();

    startAndTapToPlay();
    game->signal(SIGHUP);
    EXPECT_EQ(game->waitForEnd(), 0);
    EXPECT_EQ(savedPlayer()["stats"][PlayerStatsTypes::RUNS_TOTAL], 1);

    startAndTapToPlay();
    display.close();
    ASSERT_TRUE(game->waitForEnd());
    EXPECT_EQ(savedPlayer()["stats"][PlayerStatsTypes::RUNS_TOTAL], 2);
    EXPECT_THAT(errorStream(), testing::HasSubstr("connection to the display was lost"));
}

} // namespace
} // namespace qv

/*
 * Starts the game on a headless host and works it through what the stage shows: nodes are looked
 * up by text or texture, and tapped through the driver. Waiting is done by advancing the fake
 * clock frame by frame, and where a needed wait runs out, `giveUp` throws with the texts on the
 * screen and the logged errors. The host outlives each launch, so saves carry over, while driver,
 * services and application are built anew; pointers and references into them do not survive a
 * launch.
 */
#include "support/GameRig.h"

#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "support/Folders.h"
#include "support/JsonPatch.h"
#include "ui/UiTexturesEnum.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace qv {
namespace {

// Long enough for the main window, or one that follows it, to slide in and take taps.
constexpr Millis WINDOW_SETTLE_TIME = 600;
// Stage pixels a frame: anything slower is bobbing in place, not sliding in.
constexpr double SETTLED_SPEED = 1.5;
constexpr int SETTLED_FRAMES = 4;
constexpr int MOST_WINDOWS_BEFORE_A_RUN = 80;

bool isReachableInTheMiddle(Node* node) {
    return isReachable(*node, node->boundsIn(nullptr).centre());
}

} // namespace

std::string GameRig::veteran(int level, int coins, std::string_view more) {
    // Read without the rig's host, so content patched for a test is not seen here. A level that
    // the table lacks makes `at` throw.
    const auto levels =
        nlohmann::json::parse(MemoryFiles().read(buildFolder() + "/content/levelUp.json"));
    auto save = nlohmann::json::parse(R"({
        "player": {"unlockedSlotsCount": 1,
                   "windowHints": {"tutorialJab1": 1, "tutorialJab2": 1},
                   "tutorial": {"tutorialIntro": 1, "tutorialPlay": 1, "tutorialFly": 1}},
        "settings": {"music": true, "sound": true, "isRatingDeclined": true}
    })");
    save["player"]["level"] = level;
    save["player"]["exp"] = levels.at(std::to_string(level)).at("reqExp");
    save["player"]["coins"] = coins;
    // Merged last, so that `more` can override even the level and the coins.
    mergePatch(save, more);
    return save.dump();
}

void GameRig::setSave(std::string_view json) {
    host.files.store(SaveManager::FILE_NAME,
                     SaveCipher(host.cipher, host.device).seal(std::string(json)));
}

std::string GameRig::savedJson() {
    return SaveCipher(host.cipher, host.device).open(host.files.stored(SaveManager::FILE_NAME));
}

void GameRig::launch() {
    // The application and the services are built on the runtime, so both have to go before
    // `emplace` destroys the old driver with it.
    app_.reset();
    localServices_.reset();
    Runtime& runtime = driver_.emplace(host).runtime();
    if (withLocalServices) {
        localServices_.emplace(runtime, storeAddress);
    }
    app_.emplace(runtime);
}

void GameRig::boot() {
    launch();
    // Tested from left to right, as `c()` may only dereference a context that is there.
    const auto started = [this] { return app().context() && c().layouts && !c().isSplashUp(); };
    if (!advanceUntil(started)) {
        giveUp("The game did not start");
    }
    advance(WINDOW_SETTLE_TIME);
}

void GameRig::boot(std::string_view save) {
    // Ends the old game first, so that it cannot write over the new save.
    app_.reset();
    setSave(save);
    boot();
}

void GameRig::restart() {
    // Without this the launch would end the game as a crash does.
    driver().runtime().exit();
    boot();
}

void GameRig::startRun(Callback chooseJabs) {
    const auto running = [this] { return !c().engine->isPaused; };
    advanceUntil([this] { return !c().layouts->isLoadingPageUp(); });
    // Each round answers at most one window and then waits up to 600 ms for the run, so 80 rounds
    // wait about 48 seconds at most, besides the time that the taps take.
    for (int window = 0; window < MOST_WINDOWS_BEFORE_A_RUN; ++window) {
        if (shows("TAKE TORNADO TO  YOUR INVENTORY")) {
            tapPicture(c().cnt->cntPowerUp->getByName("tornado")->asset);
        } else if (shows("START")) {
            if (chooseJabs) {
                // Emptied before the call, so a second round that finds START does not choose
                // again.
                std::exchange(chooseJabs, nullptr)();
            }
            tapText("START");
        } else if (shows("WHAT'S NEW") || shows("HOW TO FLY?")) {
            tapPicture(UiTexturesEnum::PLAY_IMG);
        } else if (shows("TAP TO PLAY")) {
            driver().tap(*shownWithText(driver().stage(), "TAP TO PLAY").back());
        } else if (shows("CREDITS")) {
            // The hint at the hen house opened the menu, which hides the label; a tap beside the
            // menu closes it.
            driver().tap(playSpot());
        }
        if (advanceUntil(running, WINDOW_SETTLE_TIME)) {
            return;
        }
    }
    giveUp("The run did not start");
}

EngineContext& GameRig::ec() {
    return c().engine->ec;
}

GameStateContext& GameRig::gsc() {
    return ec().gameState->gsc;
}

Player& GameRig::player() {
    return c().mainModel->player;
}

std::vector<Node*> GameRig::pictures(std::string_view texture) {
    return shownWithTexture(driver().stage(), c().assets->getScaledTexture(texture));
}

void GameRig::waitFor(std::string_view text, Millis limit) {
    if (!advanceUntil([&] { return shows(text); }, limit)) {
        giveUp("\"" + std::string(text) + "\" never showed");
    }
}

void GameRig::tapText(std::string_view text, std::size_t index) {
    tapWhenSettled([&] { return shownWithText(driver().stage(), text); }, index, text);
}

bool GameRig::canReachText(std::string_view text) {
    return std::ranges::any_of(shownWithText(driver().stage(), text), isReachableInTheMiddle);
}

bool GameRig::canReachPicture(std::string_view texture) {
    return std::ranges::any_of(pictures(texture), isReachableInTheMiddle);
}

void GameRig::tapPicture(std::string_view texture, std::size_t index) {
    tapWhenSettled([&] { return pictures(texture); }, index, texture);
}

Point GameRig::playSpot() const {
    return {host.options.screenWidth * 0.6, host.options.screenHeight * 0.55};
}

void GameRig::hold(Millis time) {
    press();
    advance(time);
    release();
}

void GameRig::tapWhenSettled(const std::function<std::vector<Node*>()>& find, std::size_t index,
                             std::string_view what) {
    const auto middle = [](const Node* node) { return node->boundsIn(nullptr).centre(); };
    Point at;
    int stillFrames = 0;
    const bool settled = advanceUntil([&] {
        std::vector<Node*> nodes = find();
        // Nodes out of reach are dropped before `index` is applied, so it counts among the
        // reachable ones only.
        std::erase_if(nodes, [&](Node* node) { return !isReachable(*node, middle(node)); });
        if (index >= nodes.size()) {
            stillFrames = 0;
            return false;
        }
        // `at` keeps the last middle for the comparison here and is also where the tap goes. Moves
        // of 6, 1, 1, 1 and 1 pixels give counts of 0, 1, 2, 3 and 4, and the fourth still frame
        // lets the tap through.
        const Point before = std::exchange(at, middle(nodes[index]));
        const bool still = std::hypot(at.x - before.x, at.y - before.y) < SETTLED_SPEED;
        stillFrames = still ? stillFrames + 1 : 0;
        return stillFrames >= SETTLED_FRAMES;
    });
    if (!settled) {
        giveUp("\"" + std::string(what) + "\" could not be tapped");
    }
    driver().tap(at);
}

void GameRig::giveUp(const std::string& reason) {
    std::string message = reason + ". On the screen:";
    for (const std::string& text : texts()) {
        message += " [" + text + "]";
    }
    for (const std::string& error : errors()) {
        message += "\nLogged: " + error;
    }
    throw std::runtime_error(message);
}

} // namespace qv

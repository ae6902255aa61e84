#include "platform/desktop/OutsideEnds.h"

#include "platform/Runtime.h"

#include <SDL_loadso.h>
#include <SDL_video.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace qv {
namespace {

// What Xlib calls when the display goes, and what it offers to let other threads through again.
// SDL loads Xlib itself, so it is reached the same way and the game needs no headers of it.
using DisplayLostHandler = int (*)(void* display);
using SetDisplayLostHandler = DisplayLostHandler (*)(DisplayLostHandler handler);
using UnlockDisplay = int (*)(void* display);

// How long a thread that saw the display go waits for the game's thread to save and end the
// process. The exit save takes milliseconds; the game's thread only misses it when it is itself
// waiting on that very thread, as drawing waits for a picture being uploaded.
constexpr std::chrono::seconds EXIT_SAVE_GRACE{5};

volatile std::sig_atomic_t hungUp = 0;
// Set from whichever thread Xlib is on; read by the game's thread between turns.
std::atomic<bool> displayLost = false;
std::atomic<bool> displayLossTold = false;
std::atomic<UnlockDisplay> unlockDisplay = nullptr;
std::atomic<std::thread::id> gameThread;
// Only ever touched on the game's thread.
Runtime* watched = nullptr;
DisplayLostHandler previousDisplayLost = nullptr;
struct sigaction previousHangUp {};

void onHangUp(int) {
    hungUp = 1;
}

void* findXlib() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return nullptr;
    }
    // Already loaded by SDL, so this only finds it.
    return SDL_LoadObject("libX11.so.6");
}

SetDisplayLostHandler findDisplayLostSetter(void* xlib) {
    return xlib == nullptr ? nullptr
                           : reinterpret_cast<SetDisplayLostHandler>(
                                 SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
}

/// On the game's thread: the application hears that it is exiting, and saves, once; then the
/// process ends, since nothing more can be shown and the window cannot even be closed.
[[noreturn]] void endAfterExitSave() {
    if (watched != nullptr) {
        watched->exit();
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// Xlib ends the process as soon as its handler returns, from the thread that it is on, while
// the others run on. So the handler never returns, and the exit save, which changes the model,
// runs only on the game's thread:
// - on the game's own thread, the handler is called from a host call between turns (events,
//   drawing, presenting), when the model is at rest; the runtime ends there and then;
// - on another thread, such as the uploader of pictures, the handler only records the loss.
//   Xlib holds the display locked for that thread, which would stop the game's thread at its next
//   call into Xlib, so the lock is given back: with the connection marked broken, Xlib's calls
//   return at once. The game's thread then finds the loss at its next turn and ends the process
//   after the exit save, while this thread waits, for a bounded time.
int OutsideEnds::onDisplayLost(void* display) {
    displayLost = true;
    if (!displayLossTold.exchange(true)) {
        std::fputs("The connection to the display was lost\n", stderr);
    }
    if (std::this_thread::get_id() == gameThread.load()) {
        endAfterExitSave();
    }
    if (const UnlockDisplay unlock = unlockDisplay; unlock != nullptr && display != nullptr) {
        unlock(display);
    }
    std::this_thread::sleep_for(EXIT_SAVE_GRACE);
    std::fputs("The game could not save before it ended\n", stderr);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

OutsideEnds::OutsideEnds(Runtime& runtime) {
    watched = &runtime;
    gameThread = std::this_thread::get_id();
    hungUp = 0;
    struct sigaction hangUp {};
    hangUp.sa_handler = onHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, &previousHangUp);
    void* const xlib = findXlib();
    if (const SetDisplayLostHandler setter = findDisplayLostSetter(xlib)) {
        unlockDisplay = reinterpret_cast<UnlockDisplay>(SDL_LoadFunction(xlib, "XUnlockDisplay"));
        previousDisplayLost = setter(onDisplayLost);
    }
}

OutsideEnds::~OutsideEnds() {
    if (const SetDisplayLostHandler setter = findDisplayLostSetter(findXlib())) {
        setter(previousDisplayLost);
    }
    sigaction(SIGHUP, &previousHangUp, nullptr);
    watched = nullptr;
    gameThread = std::thread::id();
}

void OutsideEnds::serve() {
    if (displayLost) {
        endAfterExitSave();
    }
    if (hungUp != 0 && watched != nullptr) {
        watched->exit();
    }
}

} // namespace qv

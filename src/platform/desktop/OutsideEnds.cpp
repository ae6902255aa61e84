#include "platform/desktop/OutsideEnds.h"

#include "platform/Runtime.h"

#include <SDL_loadso.h>
#include <SDL_video.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace qv {
namespace {

// What Xlib calls when the display goes. SDL loads Xlib itself, so it is reached the same way and
// the game needs no headers of it.
using DisplayLostHandler = int (*)(void* display);
using SetDisplayLostHandler = DisplayLostHandler (*)(DisplayLostHandler handler);

volatile std::sig_atomic_t hungUp = 0;
Runtime* watched = nullptr;
DisplayLostHandler previousDisplayLost = nullptr;
struct sigaction previousHangUp {};

void onHangUp(int) {
    hungUp = 1;
}

/// Xlib ends the process once this returns, so the runtime ends here, and the process with it.
int onDisplayLost(void*) {
    static bool ending = false;
    if (!std::exchange(ending, true) && watched != nullptr) {
        std::fputs("The connection to the display was lost\n", stderr);
        watched->exit();
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

SetDisplayLostHandler findDisplayLostSetter() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return nullptr;
    }
    // Already loaded by SDL, so this only finds it.
    void* const xlib = SDL_LoadObject("libX11.so.6");
    return xlib == nullptr ? nullptr
                           : reinterpret_cast<SetDisplayLostHandler>(
                                 SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
}

} // namespace

OutsideEnds::OutsideEnds(Runtime& runtime) {
    watched = &runtime;
    hungUp = 0;
    struct sigaction hangUp {};
    hangUp.sa_handler = onHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, &previousHangUp);
    if (const SetDisplayLostHandler setter = findDisplayLostSetter()) {
        previousDisplayLost = setter(onDisplayLost);
    }
}

OutsideEnds::~OutsideEnds() {
    if (const SetDisplayLostHandler setter = findDisplayLostSetter()) {
        setter(previousDisplayLost);
    }
    sigaction(SIGHUP, &previousHangUp, nullptr);
    watched = nullptr;
}

void OutsideEnds::serve() {
    if (hungUp != 0 && watched != nullptr) {
        watched->exit();
    }
}

} // namespace qv

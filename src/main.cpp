/*
 * Builds the host, the runtime on top of it, then the services and the game, and hands control to
 * the host's loop. Locals go in reverse order, so the game is destroyed while the runtime still
 * exists.
 */
#include "app/BuildSettings.h"
#include "app/Quorvel.h"
#include "platform/Runtime.h"
#include "platform/desktop/DesktopHost.h"
#include "progress/LocalServices.h"

#include <cstdio>
#include <cstdlib>

int main() try {
    qv::DesktopHost desktop({.title = "Quorvel",
                             .windowSize = {1280, 720},
                             .iconPath = "media/app/icon.png",
                             .maker = "vandrelgames",
                             .application = "quorvel"});
    qv::Runtime runtime(desktop.host(), desktop.screenSize().width, desktop.screenSize().height);
    qv::LocalServices services(runtime, qv::BuildSettings::DESKTOP_STORE_URL);
    qv::Quorvel game(runtime);
    desktop.run(runtime);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The locals are already destroyed when a handler of the function's own `try` runs.
    std::fprintf(stderr, "quorvel: %s\n", error.what());
    return EXIT_FAILURE;
}

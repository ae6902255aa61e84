#include "app/Quorvel.h"
#include "platform/Runtime.h"
#include "platform/desktop/DesktopHost.h"

#include <cstdio>
#include <cstdlib>

int main() try {
    qv::DesktopHost desktop({.title = "Quorvel",
                             .windowSize = {1280, 720},
                             .iconPath = "media/app/icon.png",
                             .maker = "vandrelgames",
                             .application = "quorvel"});
    qv::Runtime runtime(desktop.host(), desktop.screenSize().width, desktop.screenSize().height);
    qv::Quorvel game(runtime);
    desktop.run(runtime);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quorvel: %s\n", error.what());
    return EXIT_FAILURE;
}

#include "app/layouts/GameLayout.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"

namespace qv {

void GameLayout::loadScene() {
    allReady();
}

void GameLayout::allReady() {
    uncovering_.cancelCallbacks();
    c.timers.after(uncovering_, UNCOVER_DELAY, [this] { layoutsManager.removeLoadingPage(); });
    c.timers.after(uncovering_, UNCOVER_DELAY, [this] { c.removeSplashScreen(); });
    BaseLayout::loadScene();
}

} // namespace qv

/*
 * Connects the engine, the windows and the covers over them. The engine's initialized event leads
 * to allReady, which uncovers the scene and marks the layout ready. A replay first closes the
 * loading page, and only then starts the engine again.
 */
#include "app/layouts/GameLayout.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"

namespace qv {

void GameLayout::loadScene() {
    engine_ = std::make_shared<Engine>(c);
    engine_->on(Engine::EVENT_INITIALIZED, this, &GameLayout::onEngineInitialized);

    wndMgr_ = std::make_shared<WindowsManager>(c, engine_->ec);
    wndMgr_->on(WindowsManager::EVENT_REPLAY, this, &GameLayout::onReplay);
    c.windowsManager = wndMgr_.get();
    // The engine gets its listener and its HUD port before addChild puts it on the stage.
    engine_->ec.hudPort = wndMgr_.get();

    addChild(engine_);
}

void GameLayout::onEngineInitialized() {
    if (wndMgr_->parent()) {
        wndMgr_->hudWnd->headerHud->reinit();
    } else {
        // The windows are built when their manager first reaches the stage.
        addChild(wndMgr_);
    }
    allReady();
}

void GameLayout::onReplay() {
    layoutsManager.showLoadingPage(guarded([this] { loadingPageLoaded(); }));
}

void GameLayout::loadingPageLoaded() {
    engine_->init();
    wndMgr_->enterMain();
}

void GameLayout::allReady() {
    // Drops uncovering timers still pending from an earlier start, so they cannot uncover this one
    // too soon.
    uncovering_.cancelCallbacks();
    c.timers.after(uncovering_, UNCOVER_DELAY, [this] { layoutsManager.removeLoadingPage(); });
    c.timers.after(uncovering_, UNCOVER_DELAY, [this] { c.removeSplashScreen(); });
    BaseLayout::loadScene();
}

} // namespace qv

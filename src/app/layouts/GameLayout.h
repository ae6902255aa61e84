#pragma once

#include "app/layouts/BaseLayout.h"

namespace qv {

class Engine;
class WindowsManager;

/// The scene in which the game runs: the engine with the windows above it. It drives the first
/// start and every replay.
class GameLayout final : public BaseLayout {
public:
    using BaseLayout::BaseLayout;

private:
    // Lets the first frames of a fresh scene be drawn before its cover goes.
    static constexpr Millis UNCOVER_DELAY = 350;

    void loadScene() override;
    void onEngineInitialized();
    void allReady();
    void onReplay();
    void loadingPageLoaded();

    std::shared_ptr<Engine> engine_;
    std::shared_ptr<WindowsManager> wndMgr_;
    Owner uncovering_;
};

} // namespace qv

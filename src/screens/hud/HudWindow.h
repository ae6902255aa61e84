#pragma once

#include "platform/display/Container.h"
#include "view/effects/FlightHud.h"

namespace qv {

class Context;
class EngineContext;
class HeaderAndBottomHud;
class WindowsManager;

/// The overlay of a run: the header, the banners, the hints and the second-chance board. It has no
/// background, so touches between them reach the world.
class HudWindow final : public Container, public FlightHud {
public:
    HudWindow(Context& c, EngineContext& ec, WindowsManager& manager);

    void show();
    void hide();

    /// Sets the header going.
    void play();
    /// The run really starts; once for each run.
    void powerUpChosen();
    /// What the pause button does.
    void enterPause();
    void leavePause() { play(); }
    void gameOver();

    Container& flightLayer() override { return *floatingIconsWrapper; }
    std::optional<Point> flyTarget(CollectableType type) const override;

    WindowsManager& wndMgr;
    /// Holds grabbed items on their way to the counters, beneath which they pass.
    std::shared_ptr<Container> floatingIconsWrapper;
    std::shared_ptr<HeaderAndBottomHud> headerHud;
    /// The pause button or the end of the run has put a window over it, so pop-ups hold back.
    bool isAnyWindowPoppedUp = false;

private:
    static constexpr double FLY_TARGET_SHARE = 0.2;

    const Node* counterFor(CollectableType type) const;

    Context& c;
    EngineContext& ec_;
};

} // namespace qv

#pragma once

#include "screens/BoardWindow.h"
#include "ui/effects/AnimationScaling.h"

namespace qv {

/// Congratulates the player on the tutorial, and holds the run still until the player goes on.
class TutorialFinishedWindow final : public BoardWindow {
public:
    TutorialFinishedWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    /// Only for a run in play, which it pauses.
    void show() override;
    void hide() override;

private:
    static constexpr BoardLook LOOK{
        .title = "TUTORIAL FINISHED", .titleScale = 0.9, .scale = {1.25, 1}, .flowers = false};
    static constexpr double GREETING_SHARE = 0.2;
    static constexpr double GREETING_DROP = 45;
    static constexpr double GREETING_SCALE = 1.15;
    static constexpr double MESSAGE_SHARE = 0.58;
    static constexpr double MESSAGE_SCALE = 0.85;
    static constexpr double BUTTON_SCALE = 1.75;
    static constexpr Point BUTTON_OFFSET{-70, -60};

    std::shared_ptr<TapButton> addPlayButton();
    void releaseRun();

    AnimationScaling pulse_;
};

} // namespace qv

#pragma once

#include "platform/display/Container.h"

namespace qv {

class AnimatedArrow;
class Context;
class EngineContext;
class ImageScaled;
class LabelAloneComp;
class PlankBanner;
class TappingFinger;

/// Draws the tutorial's hints: clouds that introduce the chase, and banners with a tapping finger.
/// It takes no touches, since the tutorial moves on at taps on the world.
class TutorialHud final : public Container {
public:
    TutorialHud(Context& c, EngineContext& ec);

private:
    // Places, as shares of the screen.
    static constexpr Point CLOUD_AT{0.68, 0.4};
    static constexpr Point FINGER_AT{0.75, 0.64};
    static constexpr double GAUGE_ARROW_AT = 0.9;

    static constexpr double CLOUD_PADDING = 140;
    static constexpr double CLOUD_DROP = 10;
    /// Leaves room for the arrow's bob.
    static constexpr double ARROW_GAP = 30;
    /// From the top right of the woman's box to the arrow's tip, right and up: above her head,
    /// with room for the bob, which takes the tip towards her.
    static constexpr Point PURSUER_GAP{-40, 30};
    static constexpr Millis HINT_DELAY = 1000;
    static constexpr Millis BOX_HINT_DELAY = 5500;
    static constexpr Millis FLY_HINT_END = 4000;

    void createElements();
    void listenToTutorial(EngineContext& ec);

    void introducePursuer();
    /// Follows the woman while the camera brings her into view.
    void pointAtPursuer();
    void introduceGauge();
    void teachJump();
    void teachLongJump();
    void teachBoxJump();
    void teachFlying();

    void showCloud(const std::string& text);
    void endIntro();
    void startInstruction(Millis delay, std::string text, Millis pressTime);
    void endInstruction();
    void endHints();

    Context& c;
    EngineContext& ec_;
    std::shared_ptr<TappingFinger> finger_;
    std::shared_ptr<Container> intro_;
    std::shared_ptr<ImageScaled> cloud_;
    std::shared_ptr<LabelAloneComp> stepText_;
    std::shared_ptr<AnimatedArrow> arrow_;
    std::shared_ptr<PlankBanner> banner_;
    /// The timers of the present instruction, which end with it.
    Owner instruction_;
};

} // namespace qv

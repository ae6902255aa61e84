#pragma once

#include "platform/core/Numbers.h"
#include "view/characters/CharacterView.h"

namespace qv {

class FrameClipAnim;
class HeroState;
class ImageScaled;

/// The chicken: an animation for each state, a tilt along the slope, a shadow, the wardrobe, and a
/// blink while the shield is on.
class HeroView final : public CharacterView {
public:
    /// The shadow is drawn on `shadowLayer`, beneath everyone.
    HeroView(Context& c, GameStateContext& gsc, Container& shadowLayer);

    /// Clears the tilt.
    void reinit();
    void update(double animSeconds) override;
    void setState(FSM::State code) override;
    void setVisible(bool visible) override;

private:
    struct Look;

    // The blink, in frames.
    static constexpr int MAX_FRAMES_COUNT = 6;
    static constexpr int FAINT_FRAMES_COUNT = 4;
    static constexpr double FAINT_ALPHA = 0.15;

    static constexpr double DOUBLE_JUMP_TIME_SCALE = 1.33;

    // Only moves this fast and no steeper than this tilt the hero.
    static constexpr double MIN_TILTING_SPEED = 50;
    static constexpr double MAX_TILTING_ANGLE = 0.17 * PI;
    static constexpr double TILT_INERTIA = 8;
    static constexpr double BODY_SHARE_OF_TILT = 0.85;
    static constexpr double SHADOW_SHARE_OF_TILT = 1.2;

    static constexpr Point SHADOW_OFFSET{-18, 5};
    static constexpr double SHADOW_VANISHING_HEIGHT = 1200;

    static const Look* lookOf(FSM::State code);
    void leaveState();
    void enterState();
    void checkLongJump();
    void blink();
    void clearTilt();
    void followSlope(double animSeconds);
    void updateShadow();

    HeroState& hero_;
    Container& shadowLayer_;
    std::shared_ptr<ImageScaled> shadow_;
    std::shared_ptr<FrameClipAnim> tornadoAnimation_;
    /// The smoothed climb angle.
    double mediumRadians_ = 0;
    Point last_{NOT_A_NUMBER, NOT_A_NUMBER};
    int framesSinceAlphaChange_ = 0;
    bool longJumpOn_ = false;
};

} // namespace qv

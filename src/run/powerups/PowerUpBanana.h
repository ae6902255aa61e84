#pragma once

#include "run/FSM.h"
#include "run/powerups/PowerUp.h"

namespace qv {

class NpcPrimaryState;

/// A peel thrown in the country woman's way. The player's very first one fells her in slow motion.
class PowerUpBanana final : public PowerUp {
public:
    using PowerUp::PowerUp;

    void init() override;
    void update() override;
    void end() override;

private:
    enum class Stage { InHand, Throwing, OnGround, Hit };

    /// How far the camera looks back at her first slip, in stage widths.
    static constexpr double CAMERA_SHIFT = 0.2;
    /// Of the peel's picture, before the entry's scale.
    static constexpr double ICON_WIDTH = 200;

    void beginThrow();
    void updateThrow();
    void releaseHero();
    FSM::State stateAfterThrow() const;

    void lieInWait();
    bool isUnderFoot() const;
    void trip();
    void updateSlide();
    void endSlowMotion();

    NpcPrimaryState& woman() const;

    Stage stage_ = Stage::InHand;
    FSM::State stateBeforeThrow_ = FSM::RUNNING;
    bool slowMotionOn_ = false;
    /// How far the camera was moved back; 0 if it was not.
    double cameraShift_ = 0;
};

} // namespace qv

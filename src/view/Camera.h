#pragma once

#include "run/ports/CameraPort.h"

namespace qv {

class Context;
class EngineContext;
class HeroState;
struct GameStateContext;

/// Decides which part of the world is shown and at what zoom. It eases towards a target that
/// follows the hero, and moves the world view to match.
class Camera final : public CameraPort {
public:
    enum class Mode { MODE_NONE = -1, MODE_NORMAL = 0, MODE_GAME_START = 2 };
    using enum Mode;

    /// The animation time, in seconds, for which the rates of `setTarget` are given.
    static constexpr double FRAME_UNIT = 0.017;

    Camera(Context& c, EngineContext& ec);

    /// Goes back to the origin and the start view; the world view has just been reset.
    void init();
    void switchMode(Mode next);
    /// Once a frame: eases by the frame's simulation steps, then moves and clips the world view.
    void update(int steps);
    /// Once a frame: chooses where to look from the hero's state.
    void setTarget(double animSeconds = FRAME_UNIT);

    const Rect& getVisibleArea() override;
    void directMove(double dx, double dy) override;

    Mode mode = MODE_NONE;

private:
    /// The zoom to reach, and factors on how fast the position and the zoom get there.
    struct Pace {
        double scaleMod = 1;
        double easingModX = 1;
        double easingModY = 1;
        double easingModScale = 1;
    };

    // The shares of the remaining distance, and of the remaining zoom, covered in one step.
    static constexpr double EASING = 0.05;
    static constexpr double EASING_SCALE = 0.03;
    /// The most that the ground focus moves in one frame unit.
    static constexpr double CAM_GROUND_FOCUS_DIFF_STEP = 15;

    void enterStartView();
    void enterRunView();
    /// In the start view: by the woman, and no wider than the start ground beside her.
    void keepToStartGround();
    void aimAlongGround(double animSeconds);
    void moveGroundFocus(double animSeconds);
    void easePace(double animSeconds);
    double heroFootY() const;

    Context& c_;
    EngineContext& ec_;
    GameStateContext& gsc_;
    const HeroState& hero_;

    Rect rect_;
    /// The rectangle's corner eases towards the target plus the mode's offset.
    Point camTarget_;
    Point camTargetMod_;
    /// The present zoom.
    double scaleSkew_ = 1;
    Pace pace_;
    Pace targetPace_;
    /// The ground focus: an eased height of the ground ahead.
    double camPrevGroundTargetY_ = 0;
};

} // namespace qv

#pragma once

#include "platform/display/Container.h"
#include "run/FSM.h"

namespace qv {

class Context;
class Skeleton;
struct CharacterShape;
struct GameStateContext;

/// Draws a character as a skeleton. The view's position is the top-left corner of the character's
/// box, and a sublayer feeds it that position and the character's state once a frame.
class CharacterView : public Container {
public:
    /// Advances by this much of the run's animation time.
    virtual void update(double animSeconds) = 0;
    virtual void setState(FSM::State code) = 0;
    void setCoordinates(double x, double y) { setPosition(x, y); }
    /// Mirrors the skeleton about the point it stands on.
    void reverse(bool on);
    /// How far the animation has run through its present loop, in [0, 1).
    double getAnimationProgress() const;

    const std::shared_ptr<Skeleton> skeleton;

protected:
    static constexpr std::size_t TRACK = 1;

    enum class Playing { Once, Looped };

    CharacterView(Context& c, GameStateContext& gsc, const std::string& description,
                  const CharacterShape& shape);

    /// Resets the pose and starts an animation; one that the skeleton lacks is logged.
    void play(std::string_view animation, Playing playing);
    /// How much faster everyone moves with the run's speed-up and the clock power-up.
    double runPace() const;

    Context& c_;
    GameStateContext& gsc_;
    FSM::State state_ = FSM::WALKING;

private:
    // Beyond this the legs would be a blur.
    static constexpr double MAX_ANIMATION_SPEED_UP = 1.25;
};

} // namespace qv

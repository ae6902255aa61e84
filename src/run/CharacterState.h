#pragma once

#include "platform/core/Geometry.h"
#include "run/FSM.h"

#include <memory>
#include <vector>

namespace qv {

class EngineContext;
struct CharacterShape;

/// What the hero and the pursuers have in common: a moving box with collision points, a state
/// machine and a daze. Lengths are world pixels, and y grows downwards.
class CharacterState : public EventDispatcher {
public:
    enum class Type { HERO = 1, PRIMARY_NPC = 2, SECONDARY_NPC = 3 };
    using enum Type;

    /// Carries the element that caused the daze, or null.
    static constexpr Event<Element*> DAZE_STATE_END{"DAZE_STATE_END"};

    CharacterState(Context& context, GameStateContext& gameStateContext, EngineContext& ec);

    virtual Type getType() const = 0;
    virtual void init() = 0;
    /// Moves by the speeds times `step`, after adding `gravity` to `vy` unless that reaches
    /// `maxVy`.
    virtual void physicsUpdate(double step, double gravity, double maxVy) = 0;
    /// The logic of one step; the base counts the daze down.
    virtual void update();

    virtual void run() {}
    virtual void jump() {}
    virtual void superRun() {}
    virtual void slide() {}
    virtual void caught() {}
    virtual void start() {}
    virtual void attack() {}
    virtual void puzzled() {}
    virtual void clean() {}

    /// The caller has already put the machine into a dizzy state.
    virtual void daze(double steps, double strength, Element* element);
    void endDazeState();

    /// The one point by which items, obstacles, attacks and the camera locate the character.
    double getSimpleCollisionPointX() const { return x + simpleCollPointOffset_.x; }
    double getSimpleCollisionPointY() const { return y + simpleCollPointOffset_.y; }
    /// Despite the name, the first of the top points.
    Point getBottomCollisionPoint() const { return upPoints.front(); }
    /// Brings the up, down and right points to the present position, in place.
    void updateCollisionPoints();

    Context& c;
    GameStateContext& gsc;
    std::unique_ptr<FSM> fsm;

    /// The top-left corner of the box.
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    /// The position before the last physics step.
    double lastX = 0;
    double lastY = 0;
    int sizeX = 0;
    int sizeY = 0;

    double startx = 0;
    double starty = 0;
    double startvx = 0;
    /// Also what `vy` becomes at each contact with the ground.
    double startvy = 0;

    /// Of the foot point; NaN where there is no ground. Only the hero keeps it.
    double heightAboveGround = 0;
    bool isVisible = true;
    bool enableCollisions = true;
    bool enableGravity = true;

    // For the views: an extra rotation in radians, an offset, and the skeleton's unscaled anchor.
    double rotationModifier = 0;
    double animX = 0;
    double animY = 0;
    double skeletonOffsetX = 0;
    double skeletonOffsetY = 0;

    // The collision points in the world; `downPoints[0]` is the foot point.
    std::vector<Point> upPoints;
    std::vector<Point> downPoints;
    std::vector<Point> rightPoints;
    // The same, relative to the box.
    std::vector<Point> upOffsets;
    std::vector<Point> downOffsets;
    std::vector<Point> rightOffsets;

    /// What taps must still take off the daze.
    double dizzyStrength = 0;
    /// Steps until the daze ends by itself.
    double dizzyReleaseAfter = 0;
    Element* dazedBy = nullptr;

protected:
    // Movements are in pixels per step at a physics divider of 1; counts are in steps.
    static constexpr double MIN_MOVEMENT = 1.5;
    static constexpr double MIN_MOVEMENT_TO_FALL = 2;
    static constexpr int MOVES_COUNT_TO_IDLE = 20;
    static constexpr int MOVES_COUNT_TO_FALL = 10;
    static constexpr double MIN_HEIGHT_TO_FALL = 100;

    /// Takes the box, the anchor and the collision points from a content entry.
    void loadShape(const CharacterShape& shape);

    /// Makes the character idle once it has been getting nowhere for a while.
    virtual void checkIdle();
    virtual bool isMeantToMove() const;
    /// Makes the character fall once it has been dropping for a while.
    virtual void checkFalling();
    virtual bool canStartFalling() const;

    EngineContext& ec_;
    int noMoveProgressCount_ = 0;
    int fallProgressCount_ = 0;

private:
    Point simpleCollPointOffset_;
};

} // namespace qv

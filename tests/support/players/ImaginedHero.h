#pragma once

#include "support/players/Sight.h"

namespace qv {

class HeroState;
struct RunTuning;

/// What a player thinks each deed is worth, in coins.
struct Motives {
    double jump = 0;
    double doubleJump = 0;
    double wingBeat = 0;
    /// For each frame of flight at a good height.
    double cruising = 0;
};

/// A player's feel for the jump: a rough copy of the hero, moved through a `Sight` frame by frame
/// to find out what a touch would lead to. It keeps a score of how well that goes.
class ImaginedHero final {
public:
    ImaginedHero(const HeroState& hero, const Sight& sight, const Motives& motives);

    void press();
    void release();
    void advance();

    /// Running on something, or gliding: free to make any move.
    bool isSteady() const { return (state_ == State::Running && supported_) || isGliding(); }
    bool isGliding() const { return state_ == State::Gliding; }
    bool isFlying() const { return isGliding() || state_ == State::Beating; }
    /// The frames that a jump takes to reach its top at the present pace.
    double framesToTop() const;

    Point foot;
    double score = 0;
    /// It has met something that stops it.
    bool stopped = false;
    /// The last frame got it nowhere.
    bool blocked = false;

private:
    enum class State { Running, Jumping, DoubleJumping, Falling, Beating, Gliding };

    static State stateOf(const HeroState& hero);

    void jump();
    void beatWings();
    void move();
    void meetGround(Point from);
    void meetThing(const Sight::Thing& thing, Point from);
    void land(double y, double vy);
    void takePrizes();
    void updateJump();
    void updateFlight();
    double height() const { return sight_->groundAt(foot.x) - foot.y; }

    const Sight* sight_;
    const Motives* motives_;
    const RunTuning* tuning_;
    /// Pixels that a speed of 1 makes in a step, across and down.
    double stepX_;
    double stepY_;
    double gravity_;

    State state_;
    double vx_;
    double vy_;
    double gravityRatio_;
    double energy_;
    bool supported_ = false;
    bool floating_ = false;
    /// Frames for which the finger can still hold the jump.
    int holdLeft_ = 0;
    /// Frames for which a tap that came too early is still kept for the landing.
    int earlyTapLeft_ = 0;
    std::size_t nextPrize_ = 0;
};

} // namespace qv

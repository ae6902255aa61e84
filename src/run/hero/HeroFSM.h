#pragma once

#include "run/FSM.h"

namespace qv {

class HeroState;
struct RunTuning;

/// The hero's state machine. While the hero `isStopped`, every transition but `revive` is ignored.
class HeroFSM final : public FSM {
public:
    HeroFSM(Context& c, GameStateContext& gsc, HeroState& character);

    /// Stands idle, with nothing left over from the last run.
    void reset();
    /// Keeps the run's records of height.
    void update() override;

    void run() override;
    void superRun() override;
    void walk() override;
    void escapeRun() override;
    void idle() override;
    void jump() override;
    void doubleJump() override;
    void fall() override;
    void flyUp();
    void glide() override;
    void verticalHit(Element& element) override;

    void caught() override;
    void rake() override;
    void bang() override;
    void trapped() override;
    void inFire() override;
    void inMud() override;
    /// Knocked down in the air: shielded, and deaf to touches until the landing.
    void hitByAirObstacle();
    /// Jumps back into play after a second chance.
    void revive();

    void startSuperRun();
    void stopSuperRun();
    void stopEscapeRun();

    /// The hero's x where the present glide began; 0 while none is under way.
    int glideStartAtX = 0;

private:
    static constexpr double LANDING_VY = 3;
    static constexpr double FIRE_VY = -5;
    static constexpr double MUD_VY = 50;
    /// Longer than any fall, so that the shield of an air hit holds until the landing.
    static constexpr double AIR_HIT_SHIELD_DELAY = 30000;
    static constexpr double AIR_HIT_SHIELD_SPENT_AT_LANDING = 0.6;
    /// A landing with less than this share of the flying threshold calls for a snack.
    static constexpr double SNACK_ENERGY_SHARE = 0.25;

    bool enter(State state, double vx, double vy);
    State plainRunState() const;
    void setVxUnlessHeld(double vx);
    void endGlide(const Element& landedOn);
    void endAirHit();
    void returnToGroundState();

    HeroState& character_;
    const RunTuning& tuning_;
    /// What a landing returns to.
    State beforeJumpOrFallState_ = RUNNING;
    bool hitByAirObstacle_ = false;
};

} // namespace qv

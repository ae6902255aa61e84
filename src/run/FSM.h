#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

class Context;
class Element;
struct GameStateContext;

/// A character's state machine. Each transition sets the character's speeds and the new state; a
/// kind of character ignores the transitions that it does not override.
class FSM : public EventDispatcher {
public:
    enum class State {
        WALKING = 0,
        RUNNING = 1,
        SUPER_RUNNING = 2,
        JUMPING = 3,
        DOUBLE_JUMPING = 4,
        FALLING = 5,
        SLIDING = 6,
        FAILURE = 7,
        IDLE = 8,
        /// A pursuer holding the hero, or the hero held by a boy or fox.
        CATCHING = 9,
        TORNADO = 10,
        GLIDING = 11,
        WALK_BANANA = 12,
        RUN_BANANA = 13,
        SUPER_RUN_BANANA = 14,
        ESCAPE_RUN = 15,
        BLOCKED = 16,
        HIT_BY_RAKE = 17,
        BANGED_BY_BRANCH = 18,
        TRAPPED = 19,
        IN_FIRE = 20,
        IN_MUD = 21,
        PUZZLED = 22,
        FLYING_UP = 23,
        PREPARING_TO_ATTACK = 24,
        DISAPPEARING = 25,
        NPC_IN_BUSH = 26,
        /// The hero shot out of the tornado.
        BULLET = 27,
        CATCHING_BY_PRIM_NPC = 28,
    };
    using enum State;

    /// A landing has ended the hero's time in the air; carries what it landed on.
    static constexpr Event<Element*> EVENT_VERTICAL_HIT{"vertical hit"};
    /// Carries the length of the glide in world pixels.
    static constexpr Event<double> EVENT_FLIGHT_ENDED{"flight end"};
    static constexpr Event<> EVENT_DOUBLE_JUMP{"double jump"};

    FSM(Context& c, GameStateContext& gsc) : c_(c), gsc_(gsc) {}

    virtual void update() {}
    virtual void run() {}
    virtual void superRun() {}
    virtual void jump() {}
    virtual void doubleJump() {}
    virtual void walk() {}
    virtual void fall() {}
    virtual void idle() {}
    virtual void slide() {}
    virtual void failure() {}
    virtual void caught() {}
    virtual void verticalHit(Element& /*element*/) {}
    virtual void horizontalHit() {}
    virtual void rake() {}
    virtual void bang() {}
    virtual void trapped() {}
    virtual void inFire() {}
    virtual void inMud() {}
    virtual void block() {}
    virtual void glide() {}
    virtual void escapeRun() {}
    virtual void puzzled() {}
    virtual void prepareToAttack() {}

    /// Whether the state is any of these.
    template <class... States>
    bool is(States... states) const {
        return ((currentState == states) || ...);
    }
    bool currentState_isDizzy() const {
        return is(BANGED_BY_BRANCH, HIT_BY_RAKE, TRAPPED, IN_FIRE, IN_MUD);
    }
    bool isInAir() const { return is(JUMPING, DOUBLE_JUMPING, FALLING, GLIDING, FLYING_UP); }
    bool isFlying() const { return is(GLIDING, FLYING_UP); }
    bool isThrowingBanana() const { return is(WALK_BANANA, RUN_BANANA, SUPER_RUN_BANANA); }
    /// The run is lost unless a second chance comes; nothing else may end such a state.
    bool isStopped() const { return is(CATCHING_BY_PRIM_NPC, TRAPPED, IN_FIRE); }

    /// Writing it changes the state and nothing else.
    State currentState = WALKING;

protected:
    Context& c_;
    GameStateContext& gsc_;
};

} // namespace qv

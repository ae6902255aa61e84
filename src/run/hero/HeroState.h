#pragma once

#include "run/CharacterState.h"
#include "run/hero/GameOverCountdown.h"
#include "run/hero/HeroEscapeRun.h"
#include "run/hero/HeroFSM.h"
#include "run/hero/HeroJump.h"
#include "run/hero/HeroMovementNotifier.h"
#include "run/hero/HeroPowerUpParams.h"

namespace qv {

struct HeroEntry;

/// The chicken: its motion, its answer to taps, its energy, and the mishaps that end a run. One
/// hero serves every run.
class HeroState final : public CharacterState {
public:
    static constexpr Event<> LOST_NPC_MASK{"LOST_NPC_MASK"};
    static constexpr Event<> THROW_BANANA{"THROW_BANANAN"};
    /// A fly-up was tried without energy.
    static constexpr Event<> EVENT_BLINK{"energy_eventblink"};

    HeroState(Context& context, GameStateContext& gameStateContext, EngineContext& ec);

    Type getType() const override { return HERO; }
    HeroFSM& machine() const { return static_cast<HeroFSM&>(*fsm); }

    void init() override;
    /// The run begins, in the country woman's hands.
    void start() override;
    void physicsUpdate(double step, double gravity, double maxVy) override;
    void update() override;

    // Touches. All but `stopJump` are ignored while `disableActions` is on.
    void jumpByGesture();
    void continueJump();
    void stopJump() { jump_.release(); }
    /// A beat of the wings in flight.
    void flyUp();
    /// A tap: jumps, double-jumps, takes off or shakes a daze, as the state allows.
    void jump() override;

    /// Whether a tap now makes a plain jump.
    bool isInGroundState() const;
    bool ableToStartFlying() const;
    void addEnergy(double amount);
    void delEnergy(double amount) { addEnergy(-amount); }

    // For the power-ups.
    void startSuperRun();
    void stopSuperRun();
    void maskLost() { dispatch(LOST_NPC_MASK); }
    void throwBanana() { dispatch(THROW_BANANA); }
    /// Eats a snack if the run's inventory holds one.
    void useSnack();
    /// Where power-up items appear.
    double getXOnStage() const { return x; }
    double getYOnStage() const;

    /// Also ends every power-up modifier.
    void daze(double steps, double strength, Element* element) override;
    /// A boy or fox holds the hero, until `released`.
    void caught() override;
    void released();
    /// The country woman has caught the hero.
    void possibleGameOverByNpc();
    /// A trap or fire has stopped the hero.
    void possibleGameOverByObstacle();
    /// Grants the second chance.
    void releaseHero();

    /// Switches the shield on until `ressurectShieldTime` after `from`, a time of the frame clock.
    void startTimedShield(double from);
    bool escapeRunOn() const { return escapeRun_.isOn(); }

    const RunTuning& tuning;
    const HeroEntry& heroCnt;
    HeroPowerUpParams powerUpParams;
    HeroMovementNotifier movementNotifier;

    double energy = 0;
    /// Scales both gravity and the vertical move.
    double gravityRatio = 1;
    bool disableActions = false;
    /// A held jump is past its top, and floats.
    bool longJump = false;
    /// Glide at the next chance, whatever the state.
    bool startGlidingImmidiately = false;
    /// Obstacles and secondary pursuers do no harm; the country woman still does.
    bool hasRessurectShield = false;

    // The ground under the foot point: its y, NaN where there is none, and its shadow strength.
    double shadowYAtCurrentX = 0;
    double shadowAlphaAtCurrentX = 0;

private:
    static constexpr double FALL_SPEED_FACTOR = 1.2;
    /// Every so many player levels make a beat of the wings cost one unit more.
    static constexpr double LEVELS_PER_FLY_SURCHARGE = 80;
    static constexpr double GLIDE_SCREENSHOT_CHANCE = 0.2;
    static constexpr double SUPER_RUN_SCREENSHOT_CHANCE = 0.05;
    static constexpr Millis ENDLESS_WAIT = 4294967295;

    void placeAtStart();
    void clearLastRun();
    void measureGround();
    void updateEnergy();
    void checkGlide();
    void checkFalling() override;
    void onLanded() { fallProgressCount_ = 0; }

    void jumpFromGround();
    void tapInJump();
    void takeOff();

    void updateDazedState();
    void checkHold();
    void checkShield();
    void caughtByPrimaryNPC();
    void ressurect();

    HeroJump jump_;
    HeroEscapeRun escapeRun_;
    GameOverCountdown gameOver_;
    /// When the present hold by a boy or fox began.
    std::optional<Millis> lastCaughtTime_;
    std::optional<double> ressurectShieldStartTime_;
};

} // namespace qv

#pragma once

#include "run/FSM.h"
#include "run/ports/DustPort.h"
#include "view/effects/DustParticle.h"

namespace qv {

class CharacterState;
class CharacterView;
class GroundLayer;
class SoundName;

/// Raises dust at footfalls, take-offs and landings, and smoke for fire and the grenade.
class EffectsHeroDust final : public Owner, public DustPort {
public:
    EffectsHeroDust(Context& c, GameStateContext& gsc, GroundLayer& ground);

    void init();
    void update();

    void surfaceHitAt(double x, double y, double scale = 1) override;
    void putGreenGrenadeSmogAt(double x, double y) override;
    void putDarkSmogAt(double x, double y, bool big = false) override;

private:
    /// Where in the loop of a run animation the two feet come down.
    using Footfalls = std::array<double, 2>;

    /// What is remembered of one runner between frames.
    struct Stride {
        /// Returns whether the state is a new one.
        bool enter(FSM::State next);
        /// Whether a foot has come down since the last one did.
        bool stepped(const Footfalls& footfalls, double progress);

        FSM::State state = FSM::WALKING;
        double lastStepAt = 0;
    };

    static constexpr std::size_t POOL_NUM = 30;
    static constexpr Footfalls RUN_DUST_AT{0.22, 0.72};
    static constexpr Footfalls SUPERRUN_DUST_AT{0.05, 0.55};
    static constexpr Footfalls PNPC_RUN_DUST_AT{0.2, 0.7};
    static constexpr Point STEP_OFFSET{-40, 10};
    static constexpr double WOMAN_STEP_SIZE = 0.7;
    static constexpr double TAKE_OFF_DEPTH = 30;
    static constexpr double TAKE_OFF_SIZE = 1.5;
    static constexpr Rgb DARK_SMOKE = 0x111111;
    static constexpr Rgb GREEN_SMOKE = 0x9AA14E;

    void checkHeroStep();
    void checkWomanStep();
    void putStep(const CharacterState& runner, double size, const SoundName& sound);
    void onLanding(const Element* element);
    DustParticle& puffAt(double x, double y);
    DustParticle& puffAround(double x, double y);

    Context& c_;
    GameStateContext& gsc_;
    GroundLayer& ground_;
    ParticleRing<DustParticle, POOL_NUM> puffs_;
    Stride heroStride_;
    Stride womanStride_;
};

} // namespace qv

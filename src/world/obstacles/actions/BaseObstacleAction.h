#pragma once

#include "platform/core/Owner.h"
#include "world/obstacles/actions/IObstacleAction.h"

namespace qv {

class Context;

/// What all obstacle behaviours share: the overlap tests, the daze and the counting of a pass. The
/// callbacks that a behaviour registers with itself end when the next run is prepared.
class BaseObstacleAction : public IObstacleAction, public Owner {
public:
    explicit BaseObstacleAction(Context& c) : c_(c) {}

    void setContentEntity(const ObstacleActionEntry& entry) override;
    void reset() override { cancelCallbacks(); }

protected:
    static double footX(const CharacterState& character);
    static double bottomY(const CharacterState& character);
    static bool isHeadBelow(const ObstacleElement& obstacle, const CharacterState& character);
    static bool hasShield(const CharacterState& character);

    /// Whether the character reaches below the obstacle's top without being wholly under it.
    static bool executeVerticalTest(const ObstacleElement& obstacle,
                                    const CharacterState& character);
    /// Whether the body overlaps the stretch from the character's foot to its front.
    static bool executeHorizontalTest(const ObstacleElement& obstacle,
                                      const CharacterState& character);
    /// Whether the character's foot is within the body's width.
    static bool executeHorizontalTestSimplier(const ObstacleElement& obstacle,
                                              const CharacterState& character);

    /// Credits the hero with having passed the obstacle unharmed.
    static void countPass(const ObstacleElement& obstacle, CharacterState& character);
    /// The caller has put the character's machine into a dizzy state.
    void dazeCharacterWithDefaultValues(CharacterState& character, ObstacleElement& obstacle);
    /// Starts the game over, if the content lets obstacles end a run.
    void stopRun(CharacterState& character) const;
    bool obstacleMakesGameOver() const;

    Context& c_;

private:
    static constexpr double DEFAULT_TIME_TO_RELEASE = 2;
    static constexpr double DEFAULT_HIT_STRENGTH = 5;
    static constexpr double SCREENSHOT_CHANCE = 0.3;

    /// In simulation steps.
    double releaseTime_ = DEFAULT_TIME_TO_RELEASE;
    double hitStrength_ = DEFAULT_HIT_STRENGTH;
};

} // namespace qv

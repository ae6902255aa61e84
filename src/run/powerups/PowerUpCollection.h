#pragma once

#include "run/powerups/PowerUp.h"

#include <map>
#include <memory>

namespace qv {

/// The jabs taken into a run, and the power-ups at work in it.
///
/// A jab that is not used goes back to the player however the run ends, and before the save at
/// exit.
class PowerUpCollection final : public Owner {
public:
    PowerUpCollection(Context& c, GameStateContext& gsc, EngineContext& ec);

    /// Drops the last run's power-ups without ending them.
    void init();
    void update();

    /// Takes a jab into the run, and one out of the player's stock if there is any.
    void addPowerUp(int id);
    /// Gives one jab of the kind back, if the run holds any.
    void reclaimPowerUp(int id);
    void reclaimPowerUps();
    bool hasPowerUp(int id) const { return getPowerUpCount(id) > 0; }
    int getPowerUpCount(int id) const;

    /// Uses a jab, if the run holds one of the kind.
    void usePowerUp(int id);
    void useOnStartPowerUps();
    /// Starts a power-up that was picked up, or extends the one at work.
    void useCollectablePowerUp(int id);
    bool isActive(int id) const { return findActive(id) != nullptr; }
    /// For `PowerUp::end`: announces the end of a listed one, which leaves the list with this step.
    void removePowerUp(int gameId);

    /// For timers that outlive their power-up; they end when the next run is prepared.
    const Owner& runScope() const { return runScope_; }

private:
    const PowerUpEntry* entryOf(int id) const;
    std::unique_ptr<PowerUp> createPowerUpByAction(int id);
    PowerUp* findActive(int id) const;
    void announceUse(int id);

    Context& c_;
    GameStateContext& gsc_;
    EngineContext& ec_;
    Owner runScope_;
    /// In the order of their start.
    std::vector<std::unique_ptr<PowerUp>> activePowerUps_;
    /// How many jabs of each kind the run holds.
    std::map<int, int> inventory_;
    int gameIds_ = 0;
};

} // namespace qv

#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <algorithm>
#include <vector>

namespace qv {

class Context;
class EngineContext;
class GameStats;
class HeroState;
struct GameStateContext;
struct HeroPowerUpParams;
struct PowerUpEntry;

/// One power-up at work in a run. The base lasts for the duration of the player's level of it.
class PowerUp : public Owner {
public:
    static constexpr int MASK_ID = 1;
    static constexpr int SLOWMOTION_ID = 2;
    static constexpr int WORM_ID = 3;
    static constexpr int BATTERY_ID = 4;
    static constexpr int BANANA_ID = 5;
    static constexpr int MAGNET_ID = 6;
    static constexpr int TORNADO_ID = 7;
    static constexpr int GRANADE_ID = 8;
    static constexpr int SPEEDUP_ID = 9;
    static constexpr int SNACK_ID = 10;
    static constexpr int DOUBLECOINS_ID = 11;
    static constexpr int RESSURECT_ID = 12;

    PowerUp(Context& c, GameStateContext& gsc, EngineContext& ec, const PowerUpEntry& entry,
            int id);
    virtual ~PowerUp() = default;

    /// Starts it; one that is still running gets another full duration.
    virtual void init();
    virtual void update();
    /// A kind puts its modifiers back first, so that whoever hears of the end sees them neutral.
    virtual void end();

    bool hasEnded() const { return ended_; }

    /// The id of its kind.
    const int baseId;
    /// Its number in the run, from 1.
    const int gameId;
    /// Where it shows in the world.
    int x = 0;
    int y = 0;

protected:
    /// The value of a list of the entry for the player's level, or for the last level it has.
    template <class Value>
    Value atLevel(const std::vector<Value>& values) const {
        return values.at(std::min(level_, values.size() - 1));
    }
    Millis duration() const;
    bool hasExpired() const;
    void setPowerUpPosition();
    /// Counts one deed of an `AchievementTypes`.
    void report(int achievementType) const;

    HeroState& hero() const;
    HeroPowerUpParams& modifiers() const;
    GameStats& stats() const;

    Context& c_;
    GameStateContext& gsc_;
    EngineContext& ec_;
    const PowerUpEntry& entry_;
    /// When the present duration began, on the frame clock.
    Millis lastUpdate_ = 0;

private:
    /// From 0.
    std::size_t level_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace qv

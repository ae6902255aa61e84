#pragma once

#include "platform/desktop/SeededRandom.h"
#include "support/players/Sight.h"

#include <map>

namespace qv {

class GameRig;
class NpcSecondaryState;
class ObstacleElement;
struct CollectableEntry;
struct Wishes;

/// A scripted player's only view of the world: it reports nothing that is off the screen.
class Eyes final {
public:
    /// Each hazard goes unnoticed with `missChance`, until the hero is up against it.
    Eyes(GameRig& rig, double missChance, std::uint64_t seed)
        : rig_(rig), missChance_(missChance), random_(seed) {}

    /// Valid until the next look.
    Sight& look(const Wishes& wishes);

private:
    struct Encounter {
        double x = 0;
        bool noticed = false;
    };

    void seeGround();
    void seeObstacle(const ObstacleElement& obstacle);
    void seePlatforms();
    void seePursuer(const NpcSecondaryState& npc);
    void seePrizes(const Wishes& wishes);
    bool notices(const void* hazard, double x);

    GameRig& rig_;
    const double missChance_;
    SeededRandom random_;
    std::map<const void*, Encounter> encounters_;
    Sight sight_;
};

} // namespace qv

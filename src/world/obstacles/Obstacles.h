#pragma once

#include "world/ElementPool.h"
#include "world/NumberGenerator.h"
#include "world/WeightedLots.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/ObstaclesInAir.h"

#include <optional>

namespace qv {

class BlockGroundElement;

struct ObstacleLot {
    const ObstacleEntry* entity = nullptr;
    double difficultyMultiplier = 1;
};

struct NearestObstacleVO {
    ObstacleElement* obstacle;
    double distance;
};

/// Every obstacle of a run: draws and places them, lets them act on the hero and pools their
/// models. A model lives as long as this object.
class Obstacles final {
public:
    Obstacles(Context& c, GameStateContext& gsc);

    /// Prepares a run for the player's present level.
    void init();
    void update(double k);

    /// Places `entity`, or without one a drawn obstacle that suits the slot. Returns how many slots
    /// to leave empty after it: 0 if nothing was placed.
    int putObstacle(const BlockGroundElement& block, int slotIndex, const ObstacleEntry* entity,
                    double difficulty, int freeSlotsBefore);
    /// A difficulty of 0 or NaN stands for that of the drawn lot. Null if nothing was placed.
    ObstacleElement* putAnyObstacleAtPoint(double x, double y, double rotation, double difficulty);
    ObstacleElement& putObstacleAtPoint(const ObstacleEntry& entity, double x, double y,
                                        double rotation, double difficulty);
    /// Does nothing for a model that is already there.
    void putBackToPool(ObstacleElement& model);

    std::optional<NearestObstacleVO> getNearestObstacle(double x, double y) const;

    // How the world phases retune the draw of ground obstacles.
    void restorePPsToDefault() { lots_.restoreDefaults(); }
    void modifyAllPPsBy(double factor) { lots_.scaleAll(factor); }
    void modifyPPfor(std::string_view id, double factor) { lots_.scale(id, factor); }

    /// In placement order.
    const std::vector<ObstacleElement*>& obstaclesActive() const { return pool_.active(); }

    /// Those that wait for a view. The view side empties it.
    std::vector<ObstacleElement*> justGenerated;
    ObstaclesInAir airObstacles;

private:
    static constexpr int MODELS_IN_POOL_AT_START = 10;
    static constexpr unsigned SEED_OFFSET = 172;
    static constexpr int MAX_DRAWS_FOR_SLOT = 21;
    static constexpr int MAX_DRAWS_FOR_POINT = 51;

    void buildLots();
    template <class Predicate>
    const ObstacleLot* drawLot(int maxDraws, Predicate acceptable);

    Context& c_;
    GameStateContext& gsc_;
    NumberGenerator generator_;
    WeightedLots<ObstacleLot> lots_;
    ElementPool<ObstacleElement> pool_;
};

} // namespace qv

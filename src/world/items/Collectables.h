#pragma once

#include "app/content/SerieEntry.h"
#include "platform/core/Numbers.h"
#include "world/ElementPool.h"
#include "world/items/CollectableElement.h"
#include "world/items/RarityGroups.h"

namespace qv {

class BlockGroundElement;
struct GroundSlot;
struct WorldContent;

/// The coin series being laid over the ground.
struct ElemSerie {
    bool needsFlatGround() const { return serieEntity && serieEntity->onlyFlat; }

    /// Null while none runs.
    const SerieEntry* serieEntity = nullptr;
    /// The step to lay next, from 1.
    int point = 1;
};

/// Puts the items that the hero collects into the world, and picks them up. Rotations are degrees.
class Collectables final {
public:
    Collectables(Context& c, GameStateContext& gsc);

    /// A series that the last run left unfinished goes on.
    void init();
    /// One step: the magnet's pull and the pick-up.
    void update(double k);
    /// The chance that a series starts in place of an item; NaN restores the world's own.
    void setSerieDensity(double chance = NOT_A_NUMBER);

    /// Puts a drawn item or starts a series, and returns the number of slots that it takes.
    int putRandomCollectableAtBlockSlot(const BlockGroundElement& block, int slotIndex);
    /// Lays the next steps of the running series, one a slot, and returns its last step.
    int putFromSerie(const BlockGroundElement& block);
    void putSingleItemAtBlockSlot(const BlockGroundElement& block, int slotIndex);

    /// A coin stands in for an item that the player's level does not allow, and for a golden egg or
    /// power-up nearer to the last one than `distanceFactor` times the world's minimum.
    void putCollectableAtPoint(const CollectableEntry& entity, double x, double y, double rotation,
                               double distanceFactor = 1);
    /// A coin when a few draws bring none of that type.
    void putCollectableOfTypeAtPoint(CollectableType type, double x, double y, double rotation);
    /// A coin or nothing when a few draws bring no power-up.
    void putPowerupCollectableAtPoint(double x, double y, double rotation);
    void putAnyCollectableAtPoint(double x, double y, double rotation);

    void putBackToPool(CollectableElement& model) { pool_.putBack(model); }
    /// Counts at once the items that are still on their way to their counters.
    void finishGrabs();
    /// The items in the world, in the order of placement.
    const std::vector<CollectableElement*>& active() const { return pool_.active(); }

    /// Placed and still without a view; whoever makes the views empties it.
    std::vector<CollectableElement*> justGenerated;
    ElemSerie currentElemSerie;

private:
    static constexpr std::uint32_t SEED_OFFSET = 9131;
    static constexpr int MODELS_IN_POOL_AT_START = 100;
    static constexpr int DRAWS_FOR_TYPE = 8;
    static constexpr int DRAWS_FOR_POWERUP = 7;
    static constexpr int DRAWS_FOR_SERIE = 50;
    static constexpr double COIN_FOR_POWERUP_CHANCE = 0.5;

    /// Keeps the items of one type apart.
    struct Spacing {
        /// In world pixels; NaN for none.
        double minDistance = 0;
        double lastOccurance = 0;

        /// Whether an item may come at `x`, which then counts as the last one.
        bool claim(double x, double distanceFactor);
    };

    void buildSeriesGroups();
    void buildItemGroups();
    Spacing startSpacing(double metres) const;
    bool isAllowed(const CollectableEntry& entity) const;
    const CollectableEntry* drawOfType(CollectableType type, int draws);
    const SerieEntry* drawSerieFor(const BlockGroundElement& block);
    void putSerieStep(const SerieEntry& serie, const GroundSlot& slot);
    void putOverSlot(const CollectableEntry& entity, const GroundSlot& slot);
    void putCoin(double x, double y, double rotation);
    void place(const CollectableEntry& entity, double x, double y, double rotation);
    void updateItem(CollectableElement& item);

    Context& c_;
    GameStateContext& gsc_;
    const WorldContent& world_;
    NumberGenerator generator_;
    ElementPool<CollectableElement> pool_;
    const CollectableEntry* coin_;

    RarityGroups<CollectableEntry> items_;
    RarityGroups<SerieEntry> series_;
    double serieChance_;
    /// What the player's level allows.
    std::vector<const CollectableEntry*> allowed_;
    Spacing goldenEggs_;
    Spacing powerUps_;
};

} // namespace qv

#pragma once

#include "run/ports/SceneryPort.h"
#include "view/elements/ViewPool.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "world/NumberGenerator.h"
#include "world/WeightedLots.h"

namespace qv {

class BlockView;
class EngineContext;
class GroundLayer;
struct GameStateContext;
struct GroundSlot;

/// Grows scenery on the slots of plain ground blocks. It also hides the fox in bushes, and marks
/// the player's best distance.
class WorldElementsGenerator final : public SceneryPort {
public:
    WorldElementsGenerator(Context& c, EngineContext& ec, GroundLayer& ground);

    /// Takes all scenery back.
    void init();
    /// Decorates a new block, and takes back the scenery that the camera has left behind.
    void process(const BlockView& block);

    void setDensity(double density) override;
    void restorePPsToDefault() override { lots_.restoreDefaults(); }
    void modifyAllPPsBy(double factor) override { lots_.scaleAll(factor); }
    void modifyPPfor(const std::string& id, double factor) override { lots_.scale(id, factor); }
    std::unique_ptr<ModulePicturePort> createModulePicture(const ModuleEntry& module) override;

private:
    static constexpr int MAX_DRAWS = 501;
    // Cliffs are kept away for this many blocks after wide scenery, and after the largest.
    static constexpr int FALL_BAN = 5;
    static constexpr int FALL_BAN_AFTER_LARGEST = 8;
    static constexpr int LARGEST = 2;
    /// The fox hides in no bush this near to an obstacle.
    static constexpr double BUSH_CLEARANCE = 200;

    void buildWeightsAndPools();
    void addToPool(const WorldElementEntry& element, int sets);
    void releaseOldest();
    const WorldElementEntry* drawElement(bool bigAllowed, bool narrow);
    void placeElement(const WorldElementEntry& element, const GroundSlot& at);
    WorldAssetViewScaled& show(SceneryLayer layer, const WorldElementEntry& element,
                               const WorldPicture& picture);
    void hideNpcIn(WorldAssetViewScaled& bush, const GroundSlot& at);
    void placeRecordMarker(const GroundSlot& at);

    Context& c_;
    GameStateContext& gsc_;
    GroundLayer& ground_;
    NumberGenerator generator_;
    WeightedLots<const WorldElementEntry*> lots_;
    double decorDensity_;
    ViewPool<WorldPicture, WorldAssetViewScaled> pool_;
    /// In the order of their placement.
    std::vector<std::shared_ptr<WorldAssetViewScaled>> elementsOnScene_;
    bool previouslyWasBig_ = false;
    bool previouslyWasFall_ = false;
};

} // namespace qv

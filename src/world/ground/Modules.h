#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "world/NumberGenerator.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

class BlockGroundElement;
class Context;
class ModulePicturePort;
struct GameStateContext;
struct ModuleEntry;
struct ModuleItem;
struct WorldContent;

/// Splices hand-made stretches of ground, with their scenery and items, into the chain.
class Modules final {
public:
    using Chain = std::vector<BlockGroundElement*>;

    Modules(Context& c, GameStateContext& gsc);
    ~Modules();

    void init();
    /// Builds each module's scenery picture, once the world view exists.
    void initModulesFromWorld();

    /// Whether a module is tried now.
    bool draw();
    /// Whether some module may start after this block.
    bool isBlockCompatibleToConnect(const BlockGroundElement& block) const;

    // Both give the module's blocks in a list that the next placement reuses, or null when they
    // place nothing.
    const Chain* putRandomModule(const BlockGroundElement& last);
    /// Ignores connectors and how recently the module came. It must have a weight in the world.
    const Chain* putModuleByName(std::string_view id, const BlockGroundElement& last);

    /// The chance of `draw`; NaN restores the world's own.
    void setDensity(double density = NOT_A_NUMBER);

private:
    static constexpr std::uint32_t SEED_OFFSET = 20236;
    /// Blocks that should pass before a module comes again.
    static constexpr int INBETWEEN_REQUIRED_GAP = 25;
    static constexpr int MAX_REDRAWS = 20;
    // The slots left empty after a module.
    static constexpr int SLOTS_WITHOUT_COLLECTABLES = 2;
    static constexpr int SLOTS_WITHOUT_OBSTACLES = 5;

    struct ShownPicture {
        ModulePicturePort* picture = nullptr;
        /// Holds a picture that was made for this one placement.
        std::unique_ptr<ModulePicturePort> extra;
    };

    const ModuleEntry* findModule(const std::string& id) const;
    std::unique_ptr<ModulePicturePort> buildPicture(const ModuleEntry& module) const;
    bool isRecent(const ModuleEntry& module) const;
    bool isOnScene(const ModuleEntry& module) const;
    bool dropPassedPicture();
    void showPicture(const ModuleEntry& module);

    const Chain& putModule(const ModuleEntry& module, Point origin);
    void choosePreventedCollectables();
    void putItem(const ModuleEntry& module, const ModuleItem& item);
    void putBlock(const ModuleItem& item);
    void putCollectable(const ModuleItem& item, Point at);
    void putObstacle(const ModuleItem& item, Point at);
    void putPlatform(const ModuleItem& item, Point at);
    void putFill(const ModuleItem& item, Point at);

    Context& c_;
    GameStateContext& gsc_;
    const WorldContent& world_;
    NumberGenerator generator_;
    double modulesDensity_;

    /// Each module as many times as its weight.
    std::vector<const ModuleEntry*> modulesPP_;
    std::set<int> blocksCompatible_;
    /// The chain's `currIdx` at each module's last placement in this run.
    std::map<const ModuleEntry*, int> lastModuleAppeared_;

    std::map<const ModuleEntry*, std::unique_ptr<ModulePicturePort>> moduleWrappers_;
    /// Oldest first.
    std::deque<ShownPicture> worldModulesAdded_;

    // The module being placed.
    Chain currentBlocks_;
    Point currentOrientation_;
    std::span<const std::string_view> preventAppearingCollectableTypes_;
};

} // namespace qv

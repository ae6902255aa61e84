/*
 * Chooses, places and retires a world's modules. The constructor turns the weights into a draw
 * list and finds the ground blocks that a module may follow. initModulesFromWorld must run before
 * any placement, because placing looks up the module's picture and throws when there is none.
 * putRandomModule and putModuleByName both end in putModule, which lays the items, shows the
 * picture and holds back loose items for some slots. Placing appends to worldModulesAdded_, and
 * draw and putModuleByName take passed pictures off its front.
 */
#include "world/ground/Modules.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/content/ModuleEntry.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/ports/SceneryPort.h"
#include "run/ports/WorldViewPort.h"
#include "world/ElementsGeneratorProxy.h"
#include "world/ground/Blocks.h"
#include "world/ground/ModulePicturePort.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

Modules::Modules(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), world_(gsc.gameState->world), generator_(c.random),
      modulesDensity_(world_.modulesGlobalDensity) {
    std::set<int> firstBlocks;
    // A module without a positive weight enters neither collection: it is not drawn, cannot be
    // placed by name and makes no block compatible. A weight of 3 gives a module three places in
    // the draw list.
    for (const WeightedIdRow& row : world_.modules) {
        if (const ModuleEntry* module = findModule(row.id); module && row.probPwr > 0) {
            modulesPP_.insert(modulesPP_.end(), row.probPwr, module);
            firstBlocks.insert(module->firstBlockId);
        }
    }
    // A block qualifies when at least one of its end connectors is the first block of a weighted
    // module. That promises only that some module fits, so putRandomModule still tests the one it
    // picks.
    for (const auto& [id, entry] : c.cnt->cntAssets->ground) {
        if (std::ranges::find_first_of(entry.endConnectors, firstBlocks) !=
            entry.endConnectors.end()) {
            blocksCompatible_.insert(id);
        }
    }
}

Modules::~Modules() = default;

const ModuleEntry* Modules::findModule(const std::string& id) const {
    const ModuleEntry* module = c_.cnt->cntModules->getById(id);
    if (!module) {
        Console::logError("Can't find module with id", id, "given at world's 'modules' setting");
    }
    return module;
}

void Modules::init() {
    // The draws start again from the world's seed for each run. The pictures in moduleWrappers_
    // are kept; only the extra ones go, together with their entries.
    generator_.init(world_.seed + SEED_OFFSET);
    worldModulesAdded_.clear();
    lastModuleAppeared_.clear();
}

void Modules::initModulesFromWorld() {
    for (const WeightedIdRow& row : world_.modules) {
        // A repeated row or a second call must keep the picture already built, because entries in
        // worldModulesAdded_ point to it without owning it.
        if (const ModuleEntry* module = findModule(row.id);
            module && !moduleWrappers_.contains(module)) {
            moduleWrappers_[module] = buildPicture(*module);
        }
    }
}

std::unique_ptr<ModulePicturePort> Modules::buildPicture(const ModuleEntry& module) const {
    return gsc_.gameState->ec.worldViewPort->scenery().createModulePicture(module);
}

void Modules::setDensity(double density) {
    modulesDensity_ = std::isnan(density) ? world_.modulesGlobalDensity : density;
}

bool Modules::draw() {
    // Takes off at most one picture per call, whether or not the draw then succeeds.
    dropPassedPicture();
    return generator_.random() < modulesDensity_;
}

bool Modules::dropPassedPicture() {
    // Only the oldest entry is looked at, so a later picture waits until those before it have
    // gone.
    if (worldModulesAdded_.empty() || !worldModulesAdded_.front().picture->isBehindView()) {
        return false;
    }
    // A picture from moduleWrappers_ outlives its entry and so has to be hidden here. An extra one
    // is destroyed when the entry is popped.
    worldModulesAdded_.front().picture->hide();
    worldModulesAdded_.pop_front();
    return true;
}

bool Modules::isBlockCompatibleToConnect(const BlockGroundElement& block) const {
    return blocksCompatible_.contains(block.entity.id);
}

// With a gap of 25, a module placed at index 40 is recent up to index 64 and free again from 65. A
// recorded index of 0 does not count as recent.
bool Modules::isRecent(const ModuleEntry& module) const {
    const auto record = lastModuleAppeared_.find(&module);
    return record != lastModuleAppeared_.end() && record->second != 0 &&
           gsc_.blocks->currIdx - record->second < INBETWEEN_REQUIRED_GAP;
}

bool Modules::isOnScene(const ModuleEntry& module) const {
    // Compares with the module's shared picture only, so an entry that shows an extra one is not
    // counted.
    return std::ranges::count(worldModulesAdded_, moduleWrappers_.at(&module).get(),
                              &ShownPicture::picture) > 0;
}

const Modules::Chain* Modules::putRandomModule(const BlockGroundElement& last) {
    if (modulesPP_.empty()) {
        return nullptr;
    }
    const auto fits = [&](const ModuleEntry* module) {
        return last.connectsTo(module->firstBlockId);
    };
    const ModuleEntry* module = generator_.pick(modulesPP_);
    // Makes at most 21 picks, the first included. Recency is only a preference: when the redraws
    // run out on a module that fits but came recently, it is placed all the same.
    for (int i = 0; i < MAX_REDRAWS && (!fits(module) || isRecent(*module)); ++i) {
        module = generator_.pick(modulesPP_);
    }
    // These two conditions are firm. A module's shared picture cannot stand in two places, so
    // showing it again would move it away from the earlier placement.
    if (isOnScene(*module) || !fits(module)) {
        return nullptr;
    }
    return &putModule(*module, last.endPoint());
}

const Modules::Chain* Modules::putModuleByName(std::string_view id,
                                               const BlockGroundElement& last) {
    // Nobody calls `draw` during the tutorial, however long that lasts.
    while (dropPassedPicture()) {
    }
    // The list holds a module once per unit of weight; the copies are the same pointer, so the
    // first match will do.
    const auto found = std::ranges::find(modulesPP_, id, &ModuleEntry::id);
    if (found == modulesPP_.end()) {
        Console::logError("The world has no weighted module with id", id);
        return nullptr;
    }
    return &putModule(**found, last.endPoint());
}

const Modules::Chain& Modules::putModule(const ModuleEntry& module, Point origin) {
    // The origin and the prevented sorts must be set before the loop, since the put methods read
    // them for each item.
    currentOrientation_ = origin;
    currentBlocks_.clear();
    // The index is read before any of this module's blocks are created, so the gap is measured
    // from there.
    lastModuleAppeared_[&module] = gsc_.blocks->currIdx;
    choosePreventedCollectables();
    for (const ModuleItem& item : module.assets) {
        putItem(module, item);
    }
    showPicture(module);
    gsc_.elementsGeneratorProxy->releaseSlotsCollectables = SLOTS_WITHOUT_COLLECTABLES;
    gsc_.elementsGeneratorProxy->releaseSlotsObstacles = SLOTS_WITHOUT_OBSTACLES;
    return currentBlocks_;
}

// Only the tutorial's modules come again while their picture is still in use.
void Modules::showPicture(const ModuleEntry& module) {
    ShownPicture shown{moduleWrappers_.at(&module).get(), nullptr};
    // Has to be asked before the new entry is added, or the answer would always be yes. Moving the
    // entry into the deque leaves the extra picture at the same address, so the plain pointer
    // beside it stays valid.
    if (isOnScene(module)) {
        shown.extra = buildPicture(module);
        shown.picture = shown.extra.get();
    }
    shown.picture->showAt(currentOrientation_.x, currentOrientation_.y);
    worldModulesAdded_.push_back(std::move(shown));
}

// Now and then a module comes without one sort of its items, each sort once in fifty times.
void Modules::choosePreventedCollectables() {
    // The arrays are static because the member span goes on pointing to them after this method
    // returns.
    static constexpr std::string_view PREVENT_EXP[] = {"Exp"};
    static constexpr std::string_view PREVENT_COINS[] = {"Moneta"};
    static constexpr std::string_view PREVENT_FOOD[] = {"Jablko",    "Malina", "Wisnia", "Gruszka",
                                                        "Kukurydza", "Zboze",  "Fasolka"};
    const double lot = generator_.random();
    // One number decides for the whole module: 0.99 leaves out the first sort, 0.97 the food, 0.95
    // the coins, and 0.5 nothing.
    if (lot > 0.98) {
        preventAppearingCollectableTypes_ = PREVENT_EXP;
    } else if (lot > 0.96) {
        preventAppearingCollectableTypes_ = PREVENT_FOOD;
    } else if (lot > 0.94) {
        preventAppearingCollectableTypes_ = PREVENT_COINS;
    } else {
        preventAppearingCollectableTypes_ = {};
    }
}

void Modules::putItem(const ModuleEntry& module, const ModuleItem& item) {
    const Point at{currentOrientation_.x + item.x, currentOrientation_.y + item.y};
    switch (item.type) {
    case ModuleItem::Type::Block:
        // A block gets no point, as the chain places it; the order of the assets is therefore the
        // order in which the blocks are created.
        putBlock(item);
        break;
    case ModuleItem::Type::Scenery:
        // Nothing to place: the module's picture already shows its scenery.
        break;
    case ModuleItem::Type::Collectable:
        putCollectable(item, at);
        break;
    case ModuleItem::Type::Obstacle:
        putObstacle(item, at);
        break;
    case ModuleItem::Type::Platform:
        putPlatform(item, at);
        break;
    case ModuleItem::Type::Fill:
        putFill(item, at);
        break;
    case ModuleItem::Type::Unknown:
        Console::logError("Unrecognized type of item in module", module.id, item.t);
        break;
    }
}

void Modules::putBlock(const ModuleItem& item) {
    // When no block is created, the item is skipped and the list simply gets shorter.
    if (BlockGroundElement* block = gsc_.blocks->createElement(item.blockId)) {
        block->generatedFromModules = true;
        currentBlocks_.push_back(block);
    }
}

void Modules::putCollectable(const ModuleItem& item, Point at) {
    const CollectableEntry* entry = c_.cnt->cntCollectables->getById(item.id);
    if (!entry) {
        // A prevented item leaves its place empty. The test looks at the id written in the module,
        // so a coin that later stands in for some other item can still appear.
        Console::logError("No entity for given collectable", item.id);
    } else if (std::ranges::count(preventAppearingCollectableTypes_, item.id) == 0) {
        gsc_.collectables->putCollectableAtPoint(*entry, at.x, at.y, item.rot);
    }
}

void Modules::putObstacle(const ModuleItem& item, Point at) {
    if (const ObstacleEntry* entry = c_.cnt->cntObstacles->getById(item.id)) {
        gsc_.obstacles->putObstacleAtPoint(*entry, at.x, at.y, item.rot,
                                           std::max(item.sX, item.sY));
    } else {
        Console::logError("No entity for given obstacle", item.id);
    }
}

void Modules::putPlatform(const ModuleItem& item, Point at) {
    if (const PlatformEntry* entry = c_.cnt->cntPlatforms->getById(item.id)) {
        gsc_.platforms->putPlatformAtPoint(entry, at.x, at.y, item.sX);
    } else {
        Console::logError("No entity for given platform", item.id);
    }
}

void Modules::putFill(const ModuleItem& item, Point at) {
    Collectables& collectables = *gsc_.collectables;
    if (item.id == "food") {
        collectables.putCollectableOfTypeAtPoint(CollectableEntry::TYPE_FOOD, at.x, at.y, item.rot);
    } else if (item.id == "reward") {
        collectables.putAnyCollectableAtPoint(at.x, at.y, item.rot);
    } else if (item.id == "obstacle") {
        // Fill items are not checked against the prevented sorts. An id that matches no branch
        // places nothing and logs nothing.
        gsc_.obstacles->putAnyObstacleAtPoint(at.x, at.y, item.rot, std::max(item.sX, item.sY));
    } else if (item.id == "powerup" ||
               (item.id == "super" && generator_.random() > world_.modulesSuperItemsDensity)) {
        collectables.putPowerupCollectableAtPoint(at.x, at.y, item.rot);
    }
}

} // namespace qv

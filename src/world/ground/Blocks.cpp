/*
 * Grows the ground at its right end and drops it at its left, with models that move between the
 * pools and the chain. getMore() extends the chain by a module where one fits, or else by a single
 * block picked among the connectors of the last one. A single block is then filled and counted
 * towards the phase, which may change the weights for the next pick. The running height decides
 * whether that pick is a weighted draw or a steered one.
 */
#include "world/ground/Blocks.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "run/GameState.h"
#include "run/pursuers/NpcInteractions.h"
#include "world/ElementsGeneratorProxy.h"
#include "world/WorldPhases.h"
#include "world/ground/Modules.h"
#include "world/items/Collectables.h"
#include "world/tutorial/Tutorial.h"

namespace qv {

Blocks::Blocks(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), world_(gsc.gameState->world), assets_(*c.cnt->cntAssets),
      generator_(c.random) {
    const double multiplier = world_.blocksHeightTresholdMultiplier > 0
                                  ? world_.blocksHeightTresholdMultiplier
                                  : TRESHOLD_MULTIPLIER;
    // A stage height of 600 with the default multiplier lets the ground stray 3000 pixels either
    // way.
    heightTreshold_ = truncate(c.layouts->stageHeight() * multiplier);
    buildWeights();
    modules = std::make_unique<Modules>(c, gsc);
    buildPools();
}

Blocks::~Blocks() = default;

// A row for a block outside the world's list gets a weight too, but no pool, so findEntry() keeps
// it out of the draw. The defaults are copied last so that they include the rows.
void Blocks::buildWeights() {
    for (const int id : world_.blocks) {
        blocksPP_[id] = world_.blockDefaultProbPwr;
    }
    for (const WorldBlockRow& row : world_.blocksDistrubution) {
        if (assets_.groundById(row.id)) {
            blocksPP_[row.id] = row.probPwr.value_or(world_.blockDefaultProbPwr);
        } else {
            Console::logError("Can't find block entity with id", row.id,
                              "given at world's 'blocksDistribution' setting");
        }
    }
    blocksPPDefault_ = blocksPP_;
}

// A pool is made only for an id with an entry, and findEntry() relies on that. An id listed twice
// adds no models, as its pool is already full.
void Blocks::buildPools() {
    for (const int id : world_.blocks) {
        const GroundEntry* entry = assets_.groundById(id);
        if (!entry) {
            Console::logError("Can't find block entity with id", id,
                              "given at world's 'blocks' setting");
            continue;
        }
        Chain& pool = blockPool_[id];
        while (std::ssize(pool) < (entry->pool > 0 ? entry->pool : START_ELEMS_IN_POOL)) {
            pool.push_back(&makeModel(*entry));
        }
    }
}

// The list owns every model for the life of this object. Pointers to models stay valid when it
// grows, because only the owning pointers move.
BlockGroundElement& Blocks::makeModel(const GroundEntry& entry) {
    return *models_.emplace_back(std::make_unique<BlockGroundElement>(c_, gsc_, entry));
}

// Only the kinds that the world lists have a collision bitmap to stand on.
const GroundEntry* Blocks::findEntry(int id) const {
    if (!blockPool_.contains(id)) {
        Console::logError("The world has no ground block with id", id);
        return nullptr;
    }
    return assets_.groundById(id);
}

void Blocks::init() {
    // Returns the last run's blocks to their pools. This raises currIdx, so the counter is cleared
    // after it.
    FixLeftMostBlock(static_cast<int>(blocks.size()));
    currHeight_ = 0;
    currIdx = 0;
    dontAllowFallBlocksForNumSegments = 0;
    result_.clear();
    generator_.init(world_.seed + SEED_OFFSET);
    modules->init();
    layStartBlocks();
}

// A run cannot do without ground, so any of the world's kinds stands in for an unknown one.
const GroundEntry* Blocks::startEntry() const {
    const GroundEntry* entry = findEntry(world_.startBlockId);
    // Gives null only if there are no pools at all. The chain then stays empty and getMore() lays
    // nothing.
    return entry || blockPool_.empty() ? entry : assets_.groundById(blockPool_.begin()->first);
}

void Blocks::layStartBlocks() {
    const GroundEntry* entry = startEntry();
    startGround_ = {};
    if (!entry) {
        return;
    }
    // The first block is laid even for a count of 0 or 1. Start blocks go through lay() and not
    // append(), so the running height stays 0.
    lay(*entry, {world_.startGroundX, world_.startGroundY});
    for (int i = 1; i < world_.startBlockCount; ++i) {
        lay(*entry, blocks.back()->endPoint());
    }
    startGround_ = {.left = blocks.front()->x, .right = blocks.back()->endPoint().x};
}

// An empty pool is no failure: the extra model joins the pool when it is dropped, so the pool
// grows to what the chain needs.
BlockGroundElement& Blocks::lay(const GroundEntry& entry, Point at) {
    Chain& pool = blockPool_[entry.id];
    if (pool.empty()) {
        Console::logInfo("Blocks: empty pool for this type, creating new", entry.id);
        pool.push_back(&makeModel(entry));
    }
    BlockGroundElement& block = *pool.back();
    pool.pop_back();
    block.reinit();
    block.setCoordinates(at.x, at.y);
    blocks.push_back(&block);
    return block;
}

// The chain must not be empty. Adding the drop here makes blocks laid through createElement()
// count towards the balance as well.
BlockGroundElement& Blocks::append(const GroundEntry& entry) {
    currHeight_ += entry.chainDrop();
    return lay(entry, blocks.back()->endPoint());
}

BlockGroundElement* Blocks::createElement(int id) {
    const GroundEntry* entry = findEntry(id);
    return entry ? &append(*entry) : nullptr;
}

// The count is clamped, so 100 with 12 blocks drops 12, and a negative one drops none. A dropped
// model may soon be laid elsewhere, so nobody should hold on to it.
void Blocks::FixLeftMostBlock(int count) {
    const auto kept = blocks.begin() + std::clamp(count, 0, static_cast<int>(blocks.size()));
    for (auto block = blocks.begin(); block != kept; ++block) {
        blockPool_[(*block)->entity.id].push_back(*block);
        ++currIdx;
    }
    blocks.erase(blocks.begin(), kept);
}

const Blocks::Chain& Blocks::getMore(int need, int /*lastWidth*/) {
    result_.clear();
    // Blocks of 300 and a need of 1000 give four blocks, as 900 is too little; a need of 0 still
    // gives one. Only endX moves the total, so blocks must lead the chain forward for the loop to
    // end.
    for (int total = 0; total <= need && !blocks.empty();) {
        const std::size_t firstNew = result_.size();
        if (const Chain* module = tryModule(); module && !module->empty()) {
            result_.insert(result_.end(), module->begin(), module->end());
        } else {
            result_.push_back(&laySingleBlock());
        }
        for (const BlockGroundElement* block : std::span(result_).subspan(firstNew)) {
            total += block->endX;
        }
    }
    return result_;
}

const Blocks::Chain* Blocks::tryModule() {
    const BlockGroundElement& last = *blocks.back();
    if (gsc_.tutorial->isLaunched()) {
        return modules->putModuleByName(gsc_.tutorial->getModuleName(), last);
    }
    // The chance is drawn last, only where a module could really follow.
    if (!gsc_.collectables->currentElemSerie.needsFlatGround() &&
        modules->isBlockCompatibleToConnect(last) && modules->draw()) {
        return modules->putRandomModule(last);
    }
    return nullptr;
}

BlockGroundElement& Blocks::laySingleBlock() {
    BlockGroundElement& block = append(chooseBlock());
    --dontAllowFallBlocksForNumSegments;
    if (block.entity.npcAction) {
        gsc_.npcInteractions->append(block);
    }
    // The block is filled before it is counted, so the block that ends a phase still gets that
    // phase's densities.
    gsc_.elementsGeneratorProxy->process(block);
    gsc_.worldPhases->process(block);
    return block;
}

const GroundEntry& Blocks::chooseBlock() {
    // A series that needs flat ground repeats the last kind of block, and neither height nor
    // weights have a say.
    if (gsc_.collectables->currentElemSerie.needsFlatGround()) {
        return blocks.back()->entity;
    }
    findCandidates();
    return std::abs(currHeight_) > heightTreshold_ ? chooseToBalance() : drawUnderBan();
}

void Blocks::findCandidates() {
    candidates_.clear();
    // A connector listed twice becomes two candidates and so has twice the chance in a weighted
    // draw.
    for (const int id : getConnectors()) {
        if (const GroundEntry* entry = findEntry(id)) {
            candidates_.push_back(entry);
        }
    }
    if (candidates_.empty()) {
        candidates_.push_back(startEntry());
    }
}

// The ban is only the scenery's wish: where nothing but a cliff can follow, the cliff is laid.
const GroundEntry& Blocks::drawUnderBan() {
    const GroundEntry* drawn = &drawByWeight();
    for (int redraws = 0;
         dontAllowFallBlocksForNumSegments > 0 && drawn->fall && redraws < MAX_REDRAWS_UNDER_BAN;
         ++redraws) {
        drawn = &drawByWeight();
    }
    return *drawn;
}

const GroundEntry& Blocks::drawByWeight() {
    int total = 0;
    for (const GroundEntry* candidate : candidates_) {
        total = addWeight(total, *candidate);
    }
    // Weights 10, 20 and 30 with a random of 0.5 give lot 30. The sums run 10, 30, 60, and the
    // first above 30 belongs to the third block. If all weights are 0, no sum exceeds the lot and
    // the last candidate is taken.
    const int lot = truncate(generator_.random() * total);
    int sum = 0;
    for (const GroundEntry* candidate : candidates_) {
        sum = addWeight(sum, *candidate);
        if (sum > lot) {
            return *candidate;
        }
    }
    return *candidates_.back();
}

// Both passes of the draw add up through here, so they drop the same fractions and end on the same
// sum. Two weights of 2.5 make 2 and then 4.
int Blocks::addWeight(int sum, const GroundEntry& entry) const {
    return truncate(sum + blocksPP_.at(entry.id));
}

// No chance is involved: the steepest way back wins, and the earlier connector wins a tie.
const GroundEntry& Blocks::chooseToBalance() const {
    if (currHeight_ < 0) {
        return **std::ranges::max_element(candidates_, {}, &GroundEntry::chainDrop);
    }
    // Low ground climbs by slopes: a wall counts as a descent, unless it is the first connector.
    return **std::ranges::min_element(candidates_, {}, [this](const GroundEntry* entry) {
        const bool flipped = entry->flippedEndY && entry != candidates_.front();
        return flipped ? -entry->endY : entry->heightChange();
    });
}

void Blocks::modifyAllPPsBy(double factor) {
    for (auto& [id, weight] : blocksPP_) {
        // Factors do not build up: a default of 100 halved twice gives 50.
        weight = blocksPPDefault_.at(id) * factor;
    }
}

void Blocks::modifyPPfor(int id, double weight) {
    // A lookup with [] would add the unknown id here but not to the defaults, and the at() in
    // modifyAllPPsBy() would then throw.
    if (const auto found = blocksPP_.find(id); found != blocksPP_.end()) {
        found->second = truncate(weight);
    } else {
        Console::logError("There was an attempt to modify PP of unknown block:", id);
    }
}

double Blocks::getGroundLevelForX(double x, bool storeShadow, double yLimit) {
    const BlockGroundElement* chosen = nullptr;
    // Starts below 0 so that a column with alpha 0 can still be chosen.
    double strength = -1;
    double level = NOT_A_NUMBER;
    for (const BlockGroundElement* block : blocks) {
        if (!(x >= block->x && x < block->x + block->sizeX)) {
            continue;
        }
        const int shadowId = block->entity.mirror.value_or(block->entity.id);
        const int offset = truncate(x - block->x);
        // Shadow data follow the unmirrored picture, so a mirrored block 200 wide reads column 199
        // at its left edge.
        const int column = block->isMirror ? block->sizeX - offset - 1 : offset;
        if (!assets_.hasShadowFor(shadowId, column)) {
            continue;
        }
        const double alpha = assets_.getShadowAlphaFor(shadowId, column);
        // The strongest shadow wins. With a limit, the first block found is taken regardless, and
        // a later one must be stronger, start lower than the chosen one and start below the limit.
        if (alpha > strength &&
            (std::isnan(yLimit) || !chosen || (block->y > chosen->y && block->y > yLimit))) {
            chosen = block;
            strength = alpha;
            level =
                block->rect.top() + assets_.getShadowYFor(shadowId, column) + SURFACE_BELOW_SHADOW;
        }
    }
    // Every call overwrites the stored alpha, so it must be read before the next query.
    shadowAlphaAtLastCalledX = chosen && storeShadow ? strength : 0;
    return level;
}

} // namespace qv

#pragma once

#include "platform/core/Numbers.h"
#include "world/NumberGenerator.h"
#include "world/ground/BlockGroundElement.h"

#include <map>
#include <memory>

namespace qv {

class ContentAssets;
class Modules;
struct WorldContent;

/// Builds the ground of a run as a chain of blocks, each laid where the last one ends, and answers
/// where its surface lies.
class Blocks final {
public:
    using Chain = std::vector<BlockGroundElement*>;

    static constexpr int START_ELEMS_IN_POOL = 8;

    Blocks(Context& c, GameStateContext& gsc);
    ~Blocks();

    /// Starts a new chain with the world's start blocks.
    void init();
    /// Lays more than `need` pixels of ground, with all that stands on it, and returns the new
    /// blocks in a list that the next call reuses.
    const Chain& getMore(int need, int lastWidth = 0);
    /// Drops that many blocks from the left.
    void FixLeftMostBlock(int count);
    /// Lays one block at the end of the chain. An unknown id is logged and gives null.
    BlockGroundElement* createElement(int id);
    const std::vector<int>& getConnectors() const { return blocks.back()->endConnectors(); }

    /// The y of the surface, or NaN where there is no ground. Where blocks overlap, `yLimit` keeps
    /// a later one out unless it lies lower than that.
    double getGroundLevelForX(double x, bool storeShadow, double yLimit = NOT_A_NUMBER);

    // The draw weights, for the phases.
    void restorePPsToDefault() { blocksPP_ = blocksPPDefault_; }
    void modifyAllPPsBy(double factor);
    /// Replaces the weight by the whole part of `weight`.
    void modifyPPfor(int id, double weight);

    /// From the left end of the first start block to the right end of the last: the level ground,
    /// with nothing of the run on it, that is laid before any other.
    struct Span {
        double left = 0;
        double right = 0;
    };
    const Span& startGround() const { return startGround_; }

    /// Leftmost first.
    Chain blocks;
    /// How many blocks have been dropped in this run.
    int currIdx = 0;
    /// While above 0, cliffs are avoided; each plain block takes 1 off.
    int dontAllowFallBlocksForNumSegments = 0;
    /// What the last ground query found, if it was asked to store it; else 0.
    double shadowAlphaAtLastCalledX = 0;
    std::unique_ptr<Modules> modules;

private:
    static constexpr std::uint32_t SEED_OFFSET = 49282;
    /// The ground strays this many stage heights from its start before it is steered back.
    static constexpr double TRESHOLD_MULTIPLIER = 5;
    /// Feet stand this far below the line that the shadow data give.
    static constexpr int SURFACE_BELOW_SHADOW = 20;
    static constexpr int MAX_REDRAWS_UNDER_BAN = 100;

    void buildWeights();
    void buildPools();
    BlockGroundElement& makeModel(const GroundEntry& entry);
    const GroundEntry* findEntry(int id) const;
    const GroundEntry* startEntry() const;
    void layStartBlocks();
    BlockGroundElement& lay(const GroundEntry& entry, Point at);
    BlockGroundElement& append(const GroundEntry& entry);

    const Chain* tryModule();
    BlockGroundElement& laySingleBlock();
    const GroundEntry& chooseBlock();
    void findCandidates();
    const GroundEntry& drawUnderBan();
    const GroundEntry& drawByWeight();
    const GroundEntry& chooseToBalance() const;
    int addWeight(int sum, const GroundEntry& entry) const;

    Context& c_;
    GameStateContext& gsc_;
    const WorldContent& world_;
    const ContentAssets& assets_;
    NumberGenerator generator_;

    /// The sum of the height changes since the start blocks; positive is lower.
    int currHeight_ = 0;
    int heightTreshold_ = 0;
    std::map<int, double> blocksPP_;
    std::map<int, double> blocksPPDefault_;

    std::vector<std::unique_ptr<BlockGroundElement>> models_;
    /// By block id, the models that are not in the chain.
    std::map<int, Chain> blockPool_;
    Chain result_;
    /// The connectors of the last block, while the next one is being chosen.
    std::vector<const GroundEntry*> candidates_;
    Span startGround_;
};

} // namespace qv

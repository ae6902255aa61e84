#pragma once

#include "view/elements/ViewPool.h"
#include "view/layers/BlockView.h"
#include "world/NumberGenerator.h"

#include <cmath>

namespace qv {

class BlockGroundElement;
class GroundLayer;
struct GameStateContext;

/// Draws the ground, and times the generation of the whole world: as the camera advances it drops
/// the blocks behind, asks for more ahead, and has everything on them given a view.
class BlocksSubLayer final : public Container {
public:
    BlocksSubLayer(Context& c, GameStateContext& gsc, GroundLayer& groundLayer);

    void init();
    /// Shows the run's start blocks, and the first screen of ground after them.
    void loadBasicStage();
    /// `left` is the world x of the screen's left edge.
    /// `left` is the world x of the screen's left edge. Lays the ground that the view will need,
    /// and drops what it has left behind, but for any block that reaches `keptFrom` or beyond.
    void update(double left, double zoom, double keptFrom = INFINITY);
    void updateClipping(const Rect& area);

    /// Leftmost first; view i shows block i of the ground chain.
    std::vector<std::shared_ptr<BlockView>> blocks;

private:
    // In visible widths: how far ground stands ready beyond the screen, and is kept behind it.
    static constexpr double VISIBILITY_RATIO_RIGHT = 0.25;
    static constexpr double VISIBILITY_RATIO_LEFT = 0.15;
    /// Fewer views than this are purged only along with a load.
    static constexpr int MIN_ELEMS_TO_PURGE = 15;
    static constexpr int MIN_VIEWS_IN_POOL = 3;
    static constexpr int WEIGHT_PER_POOLED_VIEW = 4;
    static constexpr std::uint32_t SEED_OFFSET = 78967;

    void fillPools();
    int countViewsBehind(int left, int width, double keptFrom) const;
    double groundNeeded(int left, int width) const;
    void releaseFirst(int count);
    void load(int left, int width);
    void append(const std::vector<BlockGroundElement*>& models);

    Context& c_;
    GameStateContext& gsc_;
    GroundLayer& groundLayer_;
    NumberGenerator rnd_;
    ViewPool<GroundEntry, BlockView> pool_;
    /// The earth of all blocks, behind their pictures: one batch, drawn without blending.
    std::shared_ptr<Container> earth_;
};

} // namespace qv

/*
 * Keeps a row of block views in step with the ground chain as the camera advances. On update it
 * counts the views left behind, and when enough have gathered or ground runs short, it returns
 * them to the pool, trims the chain by the same number and appends views for newly generated
 * blocks. Appending also triggers scenery, obstacles and items, so the world grows at the pace of
 * this class.
 */
#include "view/layers/BlocksSubLayer.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/host/Renderer.h"
#include "run/GameState.h"
#include "view/elements/ElementsLayer.h"
#include "view/elements/WorldElementsGenerator.h"
#include "view/layers/GroundLayer.h"
#include "world/ground/Blocks.h"

#include <algorithm>
#include <span>

namespace qv {

BlocksSubLayer::BlocksSubLayer(Context& c, GameStateContext& gsc, GroundLayer& groundLayer)
    : c_(c), gsc_(gsc), groundLayer_(groundLayer), rnd_(c.random), earth_(add<Container>()) {
    earth_->setBlendMode(BlendMode::None);
    fillPools();
}

void BlocksSubLayer::fillPools() {
    const ContentAssets& assets = *c_.cnt->cntAssets;
    for (const WorldBlockRow& row : gsc_.gameState->world.blocksDistrubution) {
        if (const GroundEntry* entry = assets.groundById(row.id)) {
            // A weight of 40 gives 10 views; a weight of 8 would give 2 and is raised to 3, as is
            // a missing weight.
            const int byWeight = row.probPwr.value_or(0) / WEIGHT_PER_POOLED_VIEW;
            pool_.fill(*entry, std::max(MIN_VIEWS_IN_POOL, byWeight), c_, *entry, rnd_);
        }
    }
    for (const auto& [id, entry] : assets.ground) {
        // Ground filled by weight above is skipped, so the order of the two loops decides which
        // count applies.
        if (!pool_.knows(entry)) {
            const int count = entry.pool > 0 ? entry.pool : Blocks::START_ELEMS_IN_POOL;
            pool_.fill(entry, count, c_, entry, rnd_);
        }
    }
}

void BlocksSubLayer::init() {
    // The offset gives this generator a different seed from the scenery's, which uses the world
    // seed itself.
    rnd_.init(gsc_.gameState->world.seed + SEED_OFFSET);
    releaseFirst(static_cast<int>(blocks.size()));
}

void BlocksSubLayer::loadBasicStage() {
    append(gsc_.blocks->blocks);
    load(0, c_.layouts->stageWidth());
}

void BlocksSubLayer::update(double left, double zoom, double keptFrom) {
    if (blocks.empty()) {
        return;
    }
    const int wholeLeft = truncate(left);
    const int width = truncate(c_.layouts->stageWidth() / zoom);
    const int behind = countViewsBehind(wholeLeft, width, keptFrom);
    if (behind >= MIN_ELEMS_TO_PURGE || groundNeeded(wholeLeft, width) > blocks.back()->bWidth) {
        releaseFirst(behind);
        // The chain must drop as many blocks as the views just released, or view i would no longer
        // show block i.
        gsc_.blocks->FixLeftMostBlock(behind);
        load(wholeLeft, width);
    }
}

int BlocksSubLayer::countViewsBehind(int left, int width, double keptFrom) const {
    // With left at 1000 and a width of 2000 the line is at 700: a view that ends at 690 goes, one
    // that ends at 700 stays. A smaller keptFrom moves the line back, and infinity leaves it
    // alone.
    const double purgeLine = std::min(left - width * VISIBILITY_RATIO_LEFT, keptFrom);
    // The last view stays wherever it is, since new ground is joined to it.
    const auto kept = std::find_if(blocks.begin(), blocks.end() - 1, [purgeLine](const auto& view) {
        return view->x() + view->bWidth >= purgeLine;
    });
    return static_cast<int>(kept - blocks.begin());
}

double BlocksSubLayer::groundNeeded(int left, int width) const {
    const BlockView& last = *blocks.back();
    // The callers compare this with the last block's width, so more ground is due once that block
    // starts short of the required edge. With left 1000 and width 2000 the edge is 3500; a last
    // block at 3400, 300 wide, gives 400, which exceeds 300.
    return left + (1 + VISIBILITY_RATIO_RIGHT) * width - last.x() + last.bWidth;
}

void BlocksSubLayer::releaseFirst(int count) {
    for (const auto& view : std::span(blocks).first(count)) {
        view->leaveScene();
        pool_.put(view->entity, view);
    }
    blocks.erase(blocks.begin(), blocks.begin() + count);
}

void BlocksSubLayer::load(int left, int width) {
    if (blocks.empty()) {
        return;
    }
    const double need = groundNeeded(left, width);
    const double lastWidth = blocks.back()->bWidth;
    if (need > lastWidth) {
        append(gsc_.blocks->getMore(truncate(need), truncate(lastWidth)));
    }
}

void BlocksSubLayer::append(const std::vector<BlockGroundElement*>& models) {
    for (const BlockGroundElement* model : models) {
        const auto view = pool_.take(model->entity, c_, model->entity, rnd_);
        // The view must be placed before process runs, since scenery is positioned from the
        // block's coordinates.
        view->place({model->x, model->y}, *earth_, *groundLayer_.onBlocksSubLayer);
        blocks.push_back(view);
        addChild(view);
        if (!model->generatedFromModules) {
            groundLayer_.worldElementsGenerator->process(*view);
        }
    }
    groundLayer_.obstaclesAndItemsFactory->updateView();
}

void BlocksSubLayer::updateClipping(const Rect& area) {
    for (const auto& view : blocks) {
        view->updateClipping(area);
    }
}

} // namespace qv

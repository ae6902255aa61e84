#include "view/layers/MountainsLayer.h"

#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/content/WorldContent.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/display/TiledImage.h"
#include "run/GameState.h"
#include "view/loading/Dependency.h"

namespace qv {

MountainsLayer::MountainsLayer(Context& c, EngineContext& ec, Callback readyCallback)
    : BasicLayer(c, ec, std::move(readyCallback)) {
    const Texture whole =
        c.staticData->getResourceTexture("back" + ec.dependency->staticData.SUFFIX_NAME);
    const double top = whole.height() * TRANSPARENT_SHARE;
    const Texture shown = whole.part({0, top, whole.width(), whole.height() - top});
    tiles_ = add<TiledImage>(shown, c.layouts->stageWidth() / 2.0, shown.height());
}

void MountainsLayer::init() {
    tiles_->setTileOffsetX(0);
    tiles_->setY(ec_.gameState->world.startBackgroundY);
}

void MountainsLayer::doLoadBasicStage() {
    const Rect natural = tiles_->localBounds();
    tiles_->setScale(scaleToCoverStage(natural.width, natural.height));
}

void MountainsLayer::scrollTo(double dx, double dy) {
    tiles_->setTileOffsetX(tiles_->tileOffsetX() + dx / SCROLL_RATIO);
    const double top = tiles_->y() + dy / SCROLL_RATIO * VERTICAL_SCROLL_FACTOR;
    const bool coversBottom = top + tiles_->height() >= c_.layouts->stageHeight();
    if (coversBottom) {
        tiles_->setY(top);
    }
}

} // namespace qv

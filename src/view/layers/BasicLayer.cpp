#include "view/layers/BasicLayer.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"

#include <algorithm>

namespace qv {

BasicLayer::BasicLayer(Context& c, EngineContext& ec, Callback readyCallback)
    : c_(c), ec_(ec), readyCallback_(std::move(readyCallback)) {
    on(ADDED_TO_STAGE, this, &BasicLayer::onAddedToStage);
}

void BasicLayer::onAddedToStage() {
    off(ADDED_TO_STAGE, this, &BasicLayer::onAddedToStage);
    setTouchable(false);
    loaded_ = true;
    readyCallback_();
}

double BasicLayer::scaleToCoverStage(double width, double height) const {
    // The stage's width has lost its fraction, which on a large screen is a column of pixels.
    return std::max((c_.layouts->stageWidth() + 1) / width, c_.layouts->stageHeight() / height);
}

} // namespace qv

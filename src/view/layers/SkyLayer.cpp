/*
 * Shows a single picture that is rescaled against the zoom and clipped at the horizon, which
 * starts at the stage's height and so cuts nothing off the stage until setHorizon moves it.
 */
#include "view/layers/SkyLayer.h"

#include "app/Context.h"
#include "app/assets/Resources.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/host/Renderer.h"
#include "view/loading/Dependency.h"

namespace qv {

SkyLayer::SkyLayer(Context& c, EngineContext& ec, Callback readyCallback)
    : BasicLayer(c, ec, std::move(readyCallback)), horizon_(c.layouts->stageHeight()) {
    picture_ =
        add<Image>(c.staticData->getResourceTexture("sky" + ec.dependency->staticData.SUFFIX_NAME));
    setBlendMode(BlendMode::None);
}

void SkyLayer::adjustScale(double zoom) {
    BasicLayer::adjustScale(zoom);
    const Texture& texture = picture_->texture();
    // Worked out afresh from the texture's size, so repeated calls do not add up. A zoom of 0.5
    // doubles the scale.
    picture_->setScale(scaleToCoverStage(texture.width(), texture.height()) / zoom);
}

void SkyLayer::draw(Painter& painter) const {
    // A horizon of 600 with a parentScale_ of 0.5 clips at 1200 in the layer's own units.
    if (painter.clipTo({0, 0, picture_->width(), horizon_ / parentScale_})) {
        BasicLayer::draw(painter);
    }
}

} // namespace qv

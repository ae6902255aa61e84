/*
 * Holds the three layers in drawing order and hands the camera's moves, the resets and the time
 * steps on to all of them. Clipping, dust, scenery and element views concern the ground layer
 * alone. The camera drives the scrolling and zoom, and is asked in turn for the visible area when
 * clipping is updated.
 */
#include "view/WorldView.h"

#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "view/Camera.h"
#include "view/effects/EffectsHeroDust.h"
#include "view/elements/ElementsLayer.h"
#include "view/elements/WorldElementsGenerator.h"
#include "view/layers/GroundLayer.h"
#include "view/layers/MountainsLayer.h"
#include "view/layers/SkyLayer.h"
#include "world/AirElementsGenerator.h"
#include "world/ElementsGeneratorProxy.h"

#include <algorithm>

namespace qv {

WorldView::WorldView(Context& c, EngineContext& ec, Callback completeCallback)
    : ec_(ec), completeCallback_(std::move(completeCallback)) {
    // A layer may report only after layers_ is filled, since onLayerReady looks at all three.
    const Callback ready = [this] { onLayerReady(); };
    sky_ = std::make_shared<SkyLayer>(c, ec, ready);
    background_ = std::make_shared<MountainsLayer>(c, ec, ready);
    ground = std::make_shared<GroundLayer>(c, ec, ready);
    layers_ = {sky_, background_, ground};
    on(ADDED_TO_STAGE, this, &WorldView::addLayers);
}

WorldView::~WorldView() = default;

void WorldView::addLayers() {
    // Listening ends with the first arrival, so coming back to the stage does not add the layers
    // again.
    off(ADDED_TO_STAGE, this, &WorldView::addLayers);
    for (const auto& layer : layers_) {
        addChild(layer);
    }
}

void WorldView::onLayerReady() {
    if (std::ranges::all_of(layers_, &BasicLayer::loaded)) {
        completeCallback_();
    }
}

void WorldView::init() {
    for (const auto& layer : layers_) {
        layer->init();
    }
    // A separate loop, so that every layer has been reset before the first one loads its stage.
    for (const auto& layer : layers_) {
        layer->loadBasicStage();
    }
    sky_->setHorizon(background_->horizon());
}

void WorldView::update(double animSeconds) {
    for (const auto& layer : layers_) {
        layer->update(animSeconds);
    }
}

void WorldView::scrollTo(double dx, double dy) {
    for (const auto& layer : layers_) {
        layer->scrollTo(dx, dy);
    }
}

void WorldView::adjustScale(double zoom) {
    setScale(zoom);
    for (const auto& layer : layers_) {
        layer->adjustScale(zoom);
    }
    // Read after the loop, so that the sky gets the horizon of mountains already at the new zoom.
    sky_->setHorizon(background_->horizon());
}

void WorldView::updateClipBounds() {
    const Rect& visibleBoundRect = ec_.camera->getVisibleArea();
    // Runs before the clipping, so that elements it adds are checked against the visible area in
    // the same call.
    ec_.gameState->gsc.elementsGeneratorProxy->airElementsGenerator.update();
    ground->updateClipping(visibleBoundRect);
}

DustPort& WorldView::dust() {
    return *ground->effectsDust;
}

SceneryPort& WorldView::scenery() {
    return *ground->worldElementsGenerator;
}

void WorldView::updateElementViews() {
    ground->obstaclesAndItemsFactory->updateView();
}

} // namespace qv

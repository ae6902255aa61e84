/*
 * Assembles the world out of stacked sublayers and drives them through reset, first load,
 * per-frame update and clipping. The constructor's order of adding sublayers is their drawing
 * order. After init has emptied the layers and returned views to their pools, doLoadBasicStage
 * lets BlocksSubLayer lay the first ground, which in turn calls on worldElementsGenerator and
 * obstaclesAndItemsFactory to fill it. Those two put their views into the layers owned here, so
 * they hold a reference back to this object.
 */
#include "view/layers/GroundLayer.h"

#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "view/Camera.h"
#include "view/characters/HeroSubLayer.h"
#include "view/characters/NpcSubLayer.h"
#include "view/characters/PowerUpSubLayer.h"
#include "view/effects/EffectsAirParticles.h"
#include "view/effects/EffectsDoubleJump.h"
#include "view/effects/EffectsHeroDust.h"
#include "view/effects/EffectsLabels.h"
#include "view/effects/EffectsSparksCollectable.h"
#include "view/effects/EffectsSunRays.h"
#include "view/elements/ElementsLayer.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "view/elements/WorldElementsGenerator.h"
#include "view/layers/BlocksSubLayer.h"
#include "world/ground/Blocks.h"
#include "world/tutorial/Tutorial.h"

#include <cmath>

namespace qv {

// Takes its arguments by plain reference, so callers pass named objects and not temporaries. Each
// call puts the new layer in front of those added before it.
template <class SubLayer, class... Arguments>
std::shared_ptr<SubLayer> GroundLayer::addSubLayer(const char* name, Arguments&... arguments) {
    auto layer = add<SubLayer>(arguments...);
    layer->setName(name);
    return layer;
}

GroundLayer::GroundLayer(Context& c, EngineContext& ec, Callback readyCallback)
    : BasicLayer(c, ec, std::move(readyCallback)) {
    GameStateContext& gsc = ec.gameState->gsc;
    // Both factories receive this object while its sublayer pointers are still null, so their
    // constructors may keep the reference but not reach for a layer.
    worldElementsGenerator = std::make_unique<WorldElementsGenerator>(c, ec, *this);
    obstaclesAndItemsFactory = std::make_unique<ElementsLayer>(c, ec, *this);

    airLayer = addSubLayer("airLayer");
    rearLayer = addSubLayer("rearLayer");
    blocksSubLayer = addSubLayer<BlocksSubLayer>("blocksSubLayer", c, gsc, *this);
    onBlocksSubLayer = addSubLayer("onBlocksSubLayer");
    middleLayer = addSubLayer("middleLayer");
    platformLayer = addSubLayer("platformLayer");
    obstaclesLayer = addSubLayer("obstaclesLayer");
    collectablesLayer = addSubLayer("collectablesLayer");
    effectsLayer = addSubLayer("effectsLayer");
    // Needs effectsLayer to exist already, which its place in the drawing order ensures.
    heroSubLayer = addSubLayer<HeroSubLayer>("heroSubLayer", c, gsc, *effectsLayer);
    npcSubLayer = addSubLayer<NpcSubLayer>("npcSubLayer", c, gsc);
    frontLayer = addSubLayer("frontLayer");
    effectsFrontLayer = addSubLayer("effectsFrontLayer");
    powerUpSubLayer = addSubLayer<PowerUpSubLayer>("powerUpSubLayer", c, gsc);

    effectsDust = std::make_unique<EffectsHeroDust>(c, gsc, *this);
    effectsSparks = std::make_unique<EffectsSparksCollectable>(c, *this);
    effectsLabels = std::make_unique<EffectsLabels>(c, *this);
    effectsDoubleJump = std::make_unique<EffectsDoubleJump>(c, *gsc.hero, *this);
    effectsAir = std::make_unique<EffectsAirParticles>(c, ec.gameState->world, *airLayer);
    effectsSunRays = std::make_unique<EffectsSunRays>(c, *this);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
GroundLayer::~GroundLayer() = default;

void GroundLayer::init() {
    BasicLayer::init();
    // blocksSubLayer is left out because its earth container is a permanent child; its own init
    // takes the block views off. Scenery views survive the removal, since the generator still
    // shares ownership and pools them in its init below.
    for (const auto& layer : {airLayer, rearLayer, onBlocksSubLayer, middleLayer, platformLayer,
                              obstaclesLayer, collectablesLayer, effectsLayer, frontLayer}) {
        layer->removeChildren();
    }
    worldElementsGenerator->init();
    obstaclesAndItemsFactory->init();
    blocksSubLayer->init();
    heroSubLayer->init();
    npcSubLayer->init();
    powerUpSubLayer->init();
    effectsDust->init();
    effectsSparks->init();
    effectsDoubleJump->init();
    effectsAir->init();
    effectsSunRays->init();
}

void GroundLayer::doLoadBasicStage() {
    blocksSubLayer->loadBasicStage();
}

void GroundLayer::update(double animSeconds) {
    heroSubLayer->update(animSeconds);
    npcSubLayer->update(animSeconds);
    powerUpSubLayer->update(ec_.camera->getVisibleArea().left());
    effectsAir->update(ec_.camera->getVisibleArea());
    ec_.camera->setTarget(animSeconds);
    blocksSubLayer->update(leftEdge(), parentScale_, groundKeptFrom());
    effectsDust->update();
}

// The result can only lower the line behind which BlocksSubLayer purges: infinity leaves the usual
// line in force, and minus infinity keeps all the ground. If the usual line is at 700 and the
// chaser stands at 300, blocks that reach 300 or beyond stay.
double GroundLayer::groundKeptFrom() const {
    const GameStateContext& gsc = ec_.gameState->gsc;
    switch (ec_.camera->mode) {
    case Camera::MODE_GAME_START:
        // The title scene stands by the woman, and the run's view and the guided run's first look
        // back at her reach further left: while the view looks at the start ground, all of it
        // stays.
        return leftEdge() < gsc.blocks->startGround().right ? -INFINITY : INFINITY;
    default:
        // The guided run looks back at her once she has begun to chase, far behind the view.
        return gsc.tutorial->isLaunched() ? gsc.npcs->primaryNpc->x : INFINITY;
    }
}

// A Clippable placed in a sublayer not named here, such as obstaclesLayer or platformLayer, gets
// no call from this method.
void GroundLayer::updateClipping(const Rect& area) {
    blocksSubLayer->updateClipping(area);
    clipChildren(*rearLayer, area);
    clipChildren(*middleLayer, area);
    clipChildren(*frontLayer, area);
    clipChildren(*collectablesLayer, area);
    clipChildren(*npcSubLayer, area);
    clipChildren(*airLayer, area);
}

void GroundLayer::clipChildren(const Container& layer, const Rect& area) {
    for (const auto& child : layer.children()) {
        if (auto* clippable = dynamic_cast<Clippable*>(child.get())) {
            clippable->updateClipping(area);
        } else {
            // Nodes that cannot clip themselves, such as the record label's container, are made
            // visible on every pass, so hiding one with setVisible does not last in these layers.
            child->setVisible(true);
        }
    }
}

void GroundLayer::addToLayer(SceneryLayer layer, std::shared_ptr<Node> object) {
    Container& target = layer == LAY_REAR     ? *rearLayer
                        : layer == LAY_MIDDLE ? *middleLayer
                                              : *frontLayer;
    const auto* image = dynamic_cast<const WorldAssetViewScaled*>(object.get());
    // Any nonzero size counts as big. Such a picture goes to index 0, behind what the layer
    // already holds, so that it does not cover smaller scenery. This is read before the move
    // below, which gives up the pointer.
    const bool big = image != nullptr && image->jsonObject.big;
    target.addChildAt(std::move(object), big ? 0 : target.numChildren());
}

} // namespace qv

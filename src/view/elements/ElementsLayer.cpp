/*
 * Keeps the pictures of obstacles, platforms and collectables in step with the models of the run.
 * The constructor fills the view pools from the world content. After that, each `updateView` takes
 * back views that lie left of the ground's left edge, gives the models in the `justGenerated`
 * lists their views, and then sets the wobble of the collectables. In `cleanScene` a model goes
 * back to its generator right after its view is released. The collectable views share one wobble
 * angle, driven by a single endless tween.
 */
#include "view/elements/ElementsLayer.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "view/layers/GroundLayer.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

// `shared_` is built before `collectables_`, whose views keep a reference to it. The callback
// touches `collectables_` only when a view calls it, and the first views are built in `fillPools`,
// once all members exist.
ElementsLayer::ElementsLayer(Context& c, EngineContext& ec, GroundLayer& ground)
    : c_(c), gsc_(ec.gameState->gsc),
      ground_(ground), shared_{gsc_, ground,
                               [this](CollectableView& view) { collectables_.release(view); }} {
    GameStateToWndMediator& bus = ec.hudMediator->stateToWnd;
    bus.on(GameStateToWndMediator::POWER_UP_USED, this,
           &ElementsLayer::updateCollectablesPowerUpEffect);
    bus.on(GameStateToWndMediator::POWER_UP_END, this,
           &ElementsLayer::updateCollectablesPowerUpEffect);

    // The angle starts at one end of the swing, as the tween is given only the other. It runs from
    // -0.1 PI to 0.1 PI in 0.075 s and back, so a full swing takes 0.15 s.
    shared_.wobbleAngle = -WOBBLE_ANGLE;
    c.tweens.over(*this, WOBBLE_SECONDS)
        .value(shared_.wobbleAngle, WOBBLE_ANGLE)
        .ease(Ease::CubicInOut)
        .yoyo()
        .repeat(Tween::FOREVER)
        .onUpdate([this] {
            for (const auto& view : collectables_.onScene()) {
                view->showWobble();
            }
        });
    fillPools();
}

// Several rows may name the same entry; `prepare` builds its views only the first time. An id
// without an entry is logged and the remaining rows are still handled.
void ElementsLayer::fillPools() {
    const WorldContent& world = gsc_.gameState->world;
    for (const WorldPlatformRow& row : world.platforms) {
        if (const PlatformEntry* entry = c_.cnt->cntPlatforms->getById(row.id)) {
            platforms_.prepare(*entry, c_, *entry);
        } else {
            Console::logError("Can't fill pool of platforms because there is no platform with "
                              "given id in main content json",
                              row.id);
        }
    }
    for (const WorldObstacleRow& row : world.obstacles) {
        if (const ObstacleEntry* entry = c_.cnt->cntObstacles->getById(row.obstacleId)) {
            obstacles_.prepare(*entry, c_, *entry);
        } else {
            Console::logError("Can't fill pool of obstacles because there is no obstacle with "
                              "given id in main content json:",
                              row.obstacleId);
        }
    }
    for (const WorldCollectableRow& row : world.collectables) {
        if (const CollectableEntry* entry = c_.cnt->cntCollectables->getById(row.id)) {
            collectables_.prepare(*entry, c_, *entry, shared_);
        } else {
            Console::logError("Can't fill pool of collectables because there is no collectable "
                              "with given id in main content json:",
                              row.id);
        }
    }
}

void ElementsLayer::init() {
    obstacles_.releaseAll();
    platforms_.releaseAll();
    collectables_.releaseAll();
}

void ElementsLayer::updateView() {
    // Cleaning comes first so that views released now can serve the models placed below. The
    // power-up effect comes last because the new views need it too.
    cleanScene();
    showNewObstacles();
    showNewPlatforms();
    showNewCollectables();
    updateCollectablesPowerUpEffect();
}

// Each loop looks only at the view placed first and ends when that one is still in sight. With the
// left edge at 100 and right edges 90, 300 and 80, the first is released, and the third waits
// until the second has gone.
void ElementsLayer::cleanScene() {
    const double left = ground_.leftEdge();
    while (CollectableView* view = collectables_.oldestBehind(left)) {
        // A grabbed view is still playing its pick-up and comes back through `backToPool`. The
        // loop has to end here, because `oldestBehind` would return this same view again.
        // Collectables placed after it wait for a later pass.
        if (view->isGrabbed()) {
            break;
        }
        collectables_.release(*view);
        gsc_.collectables->putBackToPool(*view->model);
    }
    while (ObstacleView* view = obstacles_.oldestBehind(left)) {
        // The pool holds the view after this, and `leaveScene` keeps its `model` pointer, so the
        // next line may still read it.
        obstacles_.release(*view);
        gsc_.obstacles->putBackToPool(*view->model);
    }
    while (PlatformView* view = platforms_.oldestBehind(left)) {
        platforms_.release(*view);
        gsc_.platforms->putBackToPool(*view->model);
    }
}

void ElementsLayer::showNewObstacles() {
    for (ObstacleElement* model : gsc_.obstacles->justGenerated) {
        const auto view = obstacles_.take(*model->entity, c_, *model->entity);
        view->init(*model, ground_);
        model->setViewElem(*view);
    }
    // Without this the next update would give the same models a second view.
    gsc_.obstacles->justGenerated.clear();
}

void ElementsLayer::showNewPlatforms() {
    for (PlatformElement* model : gsc_.platforms->justGenerated) {
        // `init` enters the view in the model's data, so no separate call does that here.
        platforms_.take(model->getEntity(), c_, model->getEntity())->init(*model, ground_);
    }
    gsc_.platforms->justGenerated.clear();
}

void ElementsLayer::showNewCollectables() {
    for (CollectableElement* model : gsc_.collectables->justGenerated) {
        const auto view = collectables_.take(*model->entity, c_, *model->entity, shared_);
        view->init(*model);
        // Here the view is itself the picture, so the layer adds it; the other two kinds add their
        // pictures in `init`.
        ground_.collectablesLayer->addChild(view);
    }
    gsc_.collectables->justGenerated.clear();
}

// Reads the multipliers afresh, so one handler serves both the start and the end of a power-up.
void ElementsLayer::updateCollectablesPowerUpEffect() {
    for (const auto& view : collectables_.onScene()) {
        view->animateForPowerup(isBoosted(view->entity));
    }
}

bool ElementsLayer::isBoosted(const CollectableEntry& entry) const {
    const HeroPowerUpParams& params = gsc_.hero->powerUpParams;
    return (entry.type == CollectableEntry::TYPE_FOOD && params.wormMultiplier > 1) ||
           (entry.type == CollectableEntry::TYPE_COIN && params.coinsMultiplier > 1);
}

} // namespace qv

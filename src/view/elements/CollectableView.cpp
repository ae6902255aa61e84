/*
 * Shows one collectable and carries it from placement to pool. `init` ties the view to a model and
 * starts an idle twinkle, which a wobble shared by several views can replace. `grab` sets off
 * sparks, label and sound, then either flies the view to its counter or finishes at once; both
 * ways lead to `completeGrab`, which books the item and returns view and model. `grabbed_` keeps
 * clipping and wobbling away from a view in flight.
 */
#include "view/elements/CollectableView.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/audio/Sounds.h"
#include "run/GameState.h"
#include "view/effects/EffectsLabels.h"
#include "view/effects/EffectsSparksCollectable.h"
#include "view/layers/GroundLayer.h"

namespace qv {

CollectableView::CollectableView(Context& c, const CollectableEntry& entry, Shared& shared)
    : Image(c.assets->getCollectableTex(entry)), entity(entry), c_(c), shared_(shared),
      atlasScale_(c.assets->getAtlasScaleForCollectable(entry)) {
    if (!texture()) {
        Console::logError("No texture for collectable", entry.id, entry.asset);
    }
    centrePivot();
    makeTwinkle();
}

void CollectableView::makeTwinkle() {
    const auto half = [this](double from, double to, Ease ease) {
        return c_.tweens.over(*this, c_.random.between(0.5, 1.5))
            .value(from, to, [this](double share) { showTwinkle(share); })
            .ease(ease)
            .paused();
    };
    twinkleAngle_ = c_.random.next() < 0.5 ? -TWINKLE_ANGLE : TWINKLE_ANGLE;
    // The two halves restart each other, so the twinkle runs until one of them is paused.
    twinkleOut_ = half(0, 1, Ease::QuintOut).onComplete([this] { twinkleBack_.restart(); });
    twinkleBack_ = half(1, 0, Ease::ElasticOut).onComplete([this] { twinkleOut_.restart(); });
}

void CollectableView::showTwinkle(double share) {
    setRotation(baseRotation_ + twinkleAngle_ * share);
    setScale(baseScale_ * std::lerp(1.0, TWINKLE_SCALE, share));
}

void CollectableView::init(CollectableElement& newModel) {
    // Ends whatever the previous use left running, before the new model's values are set.
    clean();
    setVisible(true);
    setAlpha(1);
    grabbed_ = false;
    model = &newModel;
    model->view = this;

    const double size = entity.defaultScale != 0 ? entity.defaultScale : 1;
    // With a range of 0.2 the scale varies by up to 0.1 either way.
    const double spread = (c_.random.next() - 0.5) * entity.rScaleRange;
    const bool powerUp = entity.type == CollectableEntry::TYPE_POWERUP;
    baseScale_ =
        (BASE_SCALE * size / atlasScale_ + spread) * (powerUp ? POWER_UP_SCALE : ITEM_SCALE);
    baseRotation_ = model->rotation * RADIANS_PER_DEGREE;
    setPosition(model->x, model->y);
    // The resting pose has to be in place before the bounds are taken, since clipping relies on
    // this stored size and not on the twinkling one.
    showTwinkle(0);
    const Rect box = bounds();
    w_ = box.width;
    h_ = box.height;

    twinkleOut_.restart();
    twinkleOut_.seek(c_.random.next());
}

void CollectableView::leaveScene() {
    // Cancelling skips the callback, so an item that leaves the scene in mid-flight is not booked.
    fly_.cancel();
    clean();
    setVisible(false);
    removeFromParent();
}

void CollectableView::clean() {
    // Must come before the pauses, because ending a wobble restarts the twinkle.
    animateForPowerup(false);
    twinkleOut_.pause();
    twinkleBack_.pause();
}

void CollectableView::animateForPowerup(bool wobbling) {
    // A grabbed view is on its way to the counter, and must not be turned or resized.
    if (wobbling == wobbling_ || entity.badEffect || (wobbling && grabbed_)) {
        return;
    }
    wobbling_ = wobbling;
    if (wobbling) {
        twinkleOut_.pause();
        twinkleBack_.pause();
    } else {
        twinkleOut_.restart();
    }
}

void CollectableView::showWobble() {
    if (wobbling_) {
        setRotation(baseRotation_ + shared_.wobbleAngle);
    }
}

void CollectableView::updateClipping(const Rect& area) {
    // In flight the position is one on the overlay, which cannot be compared with an area of the
    // world.
    if (!grabbed_) {
        setVisible(inSight(boxAround(position(), w_, h_), area));
    }
}

void CollectableView::grab() {
    const bool powerUp = entity.type == CollectableEntry::TYPE_POWERUP;
    // Sparks read the view's position, so they must come before the flight moves it to another
    // layer.
    shared_.ground.effectsSparks->putSparksFromCollectable(*this, powerUp);
    shared_.ground.effectsLabels->addLabel(entity, {model->x, model->y});
    playGrabSound();
    // Set before `clean`, so no wobble can start from here on; stopping one is still allowed.
    grabbed_ = true;
    clean();
    if (!flyToHud()) {
        completeGrab();
    }
}

void CollectableView::playGrabSound() {
    constexpr double VOLUME = 0.35;
    // The order decides: a super item sounds super whatever its type, and the id counts only for
    // items that are neither coin nor food.
    if (entity.super) {
        c_.s->p(SoundsEnum::CollSuper, VOLUME);
    } else if (entity.type == CollectableEntry::TYPE_COIN) {
        c_.s->p(SoundsEnum::CollGrabbed, c_.random.between(0.3, 0.4));
    } else if (entity.type == CollectableEntry::TYPE_FOOD) {
        c_.s->p(SoundsEnum::CollFoodGrabbed);
    } else if (entity.id == "Jajko") {
        c_.s->p(SoundsEnum::CollEggGrabbed);
    } else {
        c_.s->p(SoundsEnum::CollGrabbed, VOLUME);
    }
}

bool CollectableView::flyToHud() {
    if (entity.type == CollectableEntry::TYPE_COIN) {
        // The time is shared between views, so coins grabbed in quick succession are booked at
        // once and only some of them fly.
        if (c_.now - shared_.lastCoinFlight <= COIN_FLIGHT_GAP) {
            return false;
        }
        shared_.lastCoinFlight = c_.now;
    }
    // The flight measures the icon's bounds, so the twinkle's turn and stretch are taken out
    // first.
    showTwinkle(0);
    return fly_.play(*this, entity, [this] { completeGrab(); });
}

void CollectableView::completeGrab() {
    shared_.gsc.gameState->stats.grab(entity);
    // The next line still reads `model`, so handing back the view must neither destroy it nor
    // clear that pointer.
    shared_.backToPool(*this);
    model->backToPool();
}

} // namespace qv

/*
 * Reacts to two hero events by adding an image to the layer: a banana where the hero stands, or a
 * mask that falls from head height to the ground. The constructor subscribes to both, and update
 * later removes whatever lies wholly left of the given edge.
 */
#include "view/characters/PowerUpSubLayer.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "view/characters/Wardrobe.h"

#include <cmath>

namespace qv {

PowerUpSubLayer::PowerUpSubLayer(Context& c, GameStateContext& gsc) : c_(c), hero_(*gsc.hero) {
    hero_.on(HeroState::THROW_BANANA, this, &PowerUpSubLayer::onThrowBanana);
    hero_.on(HeroState::LOST_NPC_MASK, this, &PowerUpSubLayer::onMaskLost);
}

void PowerUpSubLayer::update(double leftEdge) {
    // Runs backwards so that a removal doesn't shift the children still to be checked. Testing
    // before decrementing also keeps the unsigned index from wrapping when there are none.
    for (std::size_t i = numChildren(); i-- > 0;) {
        Node& item = *children()[i];
        if (item.x() + item.width() < leftEdge) {
            removeChild(item);
        }
    }
}

void PowerUpSubLayer::onThrowBanana() {
    if (const PowerUpEntry* entry = c_.cnt->cntPowerUp->getByName("banana")) {
        const auto banana = add<ImageScaled>(c_, entry->asset);
        banana->setNativeScale(entry->scale);
        banana->setPosition(hero_.getXOnStage(), hero_.getYOnStage());
    }
}

void PowerUpSubLayer::onMaskLost() {
    const auto mask = add<SkeletonImageScaled>(c_, Wardrobe::MASK);
    mask->setWidth(MASK_WIDTH);
    // Copies the horizontal scale that the width produced, to keep the mask's proportions.
    mask->setScaleY(mask->scaleX());
    mask->centrePivot();

    const Point foot = hero_.downPoints.front();
    const double headY = hero_.upPoints.front().y;
    // A NaN height means there is no ground to measure to; the mask then rests near the foot and
    // its drop counts as zero.
    const bool overGround = !std::isnan(hero_.heightAboveGround);
    const Point rest{foot.x - MASK_BEHIND, foot.y + (overGround ? hero_.heightAboveGround : 0) -
                                               MASK_SUNK_SHARE * mask->height()};
    // Clamped because a negative drop raised to a fractional power is NaN. With the head at 385
    // and the rest at 585, the drop is 200 and the fall takes 0.1 * 200 ^ 0.2, about 0.29 s.
    const double drop = overGround ? std::max(0.0, rest.y - headY) : 0;

    mask->setPosition(rest.x - MASK_BEHIND, headY);
    mask->setRotation(c_.random.between(0, 2 * PI));
    c_.tweens.to(*this, *mask, MASK_FALL_FACTOR * std::pow(drop, MASK_FALL_EXPONENT))
        .x(rest.x)
        .y(rest.y)
        .scale(mask->scaleX() * MASK_LYING_SCALE)
        .rotation(0)
        .ease(Ease::BackIn);
}

} // namespace qv

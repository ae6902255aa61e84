/*
 * Animates an egg that flies in, wobbles, and either leaves or dissolves into a reward with a
 * caption and two glows. The egg's flights belong to eggMotion_ and the timed steps of a reveal to
 * presentation_, so a new egg can arrive while the last glow still fades. open() blanks all the
 * parts, and receiveEgg() or revealReward() brings back those it needs.
 */
#include "screens/postrun/EggStand.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/CollectableEntry.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/host/Random.h"
#include "platform/tween/Tweens.h"
#include "ui/UiTexturesEnum.h"
#include "ui/effects/StarGlow.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

EggStand::EggStand(Context& c) : c(c), shade_(std::make_shared<ColorMatrixFilter>()) {
    setTouchable(false);
    bigGlow_ = add<StarGlow>(c, StarGlow::Motion{.scale = GLOW_SCALE_BIG,
                                                 .turnSeconds = 7,
                                                 .turnPhase = 0.3,
                                                 .pulseFactor = 0.7,
                                                 .pulseSeconds = 2.1});
    smallGlow_ = add<StarGlow>(c, StarGlow::Motion{.scale = GLOW_SCALE,
                                                   .turnSeconds = -4,
                                                   .turnPhase = 0.6,
                                                   .pulseFactor = 0.8,
                                                   .pulseSeconds = 1});
    bigGlow_->setY(REWARD_Y);
    smallGlow_->setY(REWARD_Y);

    egg_ = add<ImageScaled>(c, UiTexturesEnum::JAJO);
    egg_->centrePivot();
    egg_->setRotation(WOBBLE_ANGLE);
    // Swings from WOBBLE_ANGLE to its negative and back without end. It stays paused until an egg
    // has landed; the random seek sets where in the swing it starts.
    wobble_ = c.tweens.to(*this, *egg_, WOBBLE_SECONDS)
                  .rotation(-WOBBLE_ANGLE)
                  .ease(Ease::BackInOut)
                  .yoyo()
                  .repeat(Tween::FOREVER)
                  .paused();
    wobble_.seek(c.random.next());

    reward_ = add<Container>();
    reward_->setY(REWARD_Y);
    reward_->setFilter(shade_);
    caption_ = add<LabelAloneComp>(c);
    caption_->setY(CAPTION_Y);
}

void EggStand::open() {
    presentation_.cancelCallbacks();
    reward_->removeChildren();
    // Alpha alone hides the parts, so whatever shows one later has to raise its alpha again.
    for (const auto& part : children()) {
        part->setAlpha(0);
    }
    bigGlow_->resume();
    smallGlow_->resume();
}

void EggStand::close() {
    bigGlow_->pause();
    smallGlow_->pause();
    wobble_.pause();
}

void EggStand::receiveEgg(const Node& icon, Callback arrived) {
    // A departure still under way would go on moving and fading the egg that now arrives.
    eggMotion_.cancelCallbacks();
    wobble_.pause();
    // These are the resting values. The tween below runs from the icon's values to the ones set
    // here, so they must be in place before it is made.
    egg_->setPosition(0, 0);
    egg_->setRotation(0);
    egg_->setNativeScale(EGG_SCALE);
    egg_->setAlpha(1);

    // Taken in this stand's coordinates, as the icon may sit under another parent.
    const Point start = icon.boundsIn(this).centre();
    c.tweens.from(eggMotion_, *egg_, ARRIVAL_SECONDS)
        .x(start.x)
        .y(start.y)
        .scale(icon.scaleX())
        .rotation(icon.rotation())
        .ease(Ease::CubicInOut)
        .onComplete([this, arrived = std::move(arrived)] {
            // The middle of a swing is upright, as the egg has landed.
            wobble_.seek(0.5);
            wobble_.resume();
            arrived();
        });
}

void EggStand::sendEggAway() {
    // The egg keeps the angle it had when the wobble stopped, and slides off 300 to the side with
    // it.
    wobble_.pause();
    c.tweens.to(eggMotion_, *egg_, DEPARTURE_SECONDS)
        .x(by(DEPARTURE_DISTANCE))
        .alpha(0)
        .ease(Ease::SineIn);
}

void EggStand::revealReward(const CollectableEntry& item, const std::string& caption) {
    // Ends what is left of the last reveal, whose steps would otherwise act on the new reward.
    presentation_.cancelCallbacks();
    dissolveEgg();
    presentPicture(item);
    presentCaption(caption);
    // The small glow fades from 1.55 to 1.95 and the big one from 1.75 to 2.15, which makes it the
    // last step of the reveal.
    flare(*smallGlow_, GLOW_ALPHA, 1.55);
    flare(*bigGlow_, GLOW_ALPHA_BIG, 1.75);
}

/// A step of the presentation; both times are seconds from its start.
Tween EggStand::between(Node& node, double from, double to) {
    // A step from 0.175 to 0.475 becomes a tween of 0.3 seconds with a delay of 0.175.
    return c.tweens.to(presentation_, node, to - from).delay(from);
}

void EggStand::dissolveEgg() {
    between(*egg_, 0, 0.5)
        .scale(egg_->scaleX() * 1.15)
        .y(by(egg_->height() * 0.05))
        .ease(Ease::SineInOut);
    // The egg is gone by 0.34, while it is still swelling, so the growth is not seen to stop.
    between(*egg_, 0.04, 0.34).alpha(0).ease(Ease::SineOut);
}

void EggStand::presentPicture(const CollectableEntry& item) {
    // A cancelled reveal never reached the step that empties the container, so the old picture may
    // still be in it.
    reward_->removeChildren();
    reward_->addChild(pictureOf(item));
    reward_->setScale(BUD_SCALE);
    reward_->setAlpha(0);
    shadeReward(1);

    between(*reward_, 0.175, 0.475).alpha(1).ease(Ease::CubicIn).onComplete([this] {
        c.s->p(SoundsEnum::UiEggReward);
    });
    between(*reward_, 0.35, 0.95).scale(1).ease(Ease::ElasticOut);
    // The reward surfaces as a dark shape and gains its colours between 0.35 and 0.75, while it
    // springs to full size.
    between(*reward_, 0.35, 0.75)
        .value(1, 0, [this](double share) { shadeReward(share); })
        .ease(Ease::CubicInOut);
    between(*reward_, 1.55, 1.8).scale(0.6).alpha(0).ease(Ease::CubicIn).onComplete([this] {
        reward_->removeChildren();
    });
}

void EggStand::presentCaption(const std::string& caption) {
    caption_->setText(caption);
    caption_->setScale(BUD_SCALE);
    caption_->setAlpha(0);
    between(*caption_, 0.35, 0.6).scale(1.3).alpha(1).ease(Ease::BackOut);
    between(*caption_, 1.35, 1.6).scale(0).alpha(0).ease(Ease::BackIn);
}

void EggStand::flare(StarGlow& glow, double alpha, double fadeAt) {
    glow.setAlpha(0);
    between(glow, 0.65, 0.85).alpha(alpha).ease(Ease::SineIn);
    between(glow, fadeAt, fadeAt + 0.4).alpha(0);
}

void EggStand::shadeReward(double share) {
    // The adjustments build on what the filter holds, so each frame starts afresh. A share of 1
    // gives a brightness of -0.65 and a saturation of -0.7, a share of 0.5 gives half of each, and
    // 0 leaves the picture as it is.
    shade_->reset();
    shade_->adjustBrightness(share * SHADE_BRIGHTNESS).adjustSaturation(share * SHADE_SATURATION);
}

std::shared_ptr<Node> EggStand::pictureOf(const CollectableEntry& item) {
    // The lookup adds an empty entry for a new id, and the reference lets the picture be stored
    // without a second search. The map keeps the picture alive after it leaves reward_.
    std::shared_ptr<Node>& cached = pictures_[item.id];
    if (!cached) {
        const auto picture = std::make_shared<ImageScaled>(
            c.assets->getCollectableTex(item, true), c.assets->getAtlasScaleForCollectable(item));
        picture->centrePivot();
        picture->setNativeScale(REWARD_SCALE);
        cached = picture;
    }
    return cached;
}

} // namespace qv

/*
 * Turns the hero's state and movement into a picture: a skeleton animation with its sounds, a tilt
 * along slopes, a shadow and clothes. Every frame needs the new position first, then setState,
 * then update. setState reacts to a change of state through a table of looks, while update
 * advances the skeleton and derives the tilt from the distance moved since the previous update.
 * The shadow lives in a container of its own, so its visibility, place and tilt are set separately
 * from the view's.
 */
#include "view/characters/HeroView.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "app/content/HeroEntry.h"
#include "engine/Engine.h"
#include "platform/skeleton/Skeleton.h"
#include "progress/MainModel.h"
#include "run/GameStateContext.h"
#include "run/hero/HeroState.h"
#include "view/characters/Wardrobe.h"
#include "view/elements/FrameClipAnim.h"

#include <algorithm>

namespace qv {

/// How one state is shown.
struct HeroView::Look {
    FSM::State state;
    const char* animation;
    Playing playing;
    // Null for a state that starts without a sound of its own.
    const SoundName* sound = nullptr;
    double volume = 1;
};

const HeroView::Look* HeroView::lookOf(FSM::State code) {
    using enum Playing;
    using S = SoundsEnum;
    static constexpr Look LOOKS[]{
        {FSM::WALKING, "chod", Looped},
        {FSM::RUNNING, "bieg_normal", Looped},
        {FSM::SUPER_RUNNING, "super_speed", Looped},
        {FSM::JUMPING, "super_speed_skok", Once, &S::HeroJump},
        {FSM::DOUBLE_JUMPING, "super_speed_skok_podwojny", Once, &S::HeroDoubleJump},
        {FSM::FALLING, "spadanie", Looped, &S::HeroFall},
        {FSM::SLIDING, "super_speed_slizg", Once, &S::HeroSlip},
        {FSM::IDLE, "idle_kurczak", Looped},
        {FSM::CATCHING, "kurczak_zlapany", Looped, &S::HeroCaughtBySecondary},
        {FSM::TORNADO, "tornado", Looped},
        {FSM::GLIDING, "szybowanie", Looped},
        {FSM::WALK_BANANA, "chod_banan", Once},
        {FSM::RUN_BANANA, "bieg_normal_banan", Once},
        {FSM::SUPER_RUN_BANANA, "super_speed_banan", Once},
        {FSM::ESCAPE_RUN, "bieg_szpan", Looped},
        {FSM::BLOCKED, "idle_kurczak", Looped},
        {FSM::HIT_BY_RAKE, "grabie_kurczak", Once, &S::HeroHitByRake},
        {FSM::BANGED_BY_BRANCH, "grabie_kurczak", Once, &S::HeroHitByBranch},
        {FSM::TRAPPED, "kurczak_zlapany", Looped, &S::HeroInTrap, 0.7},
        {FSM::IN_FIRE, "ognisko", Once, &S::HeroInFire},
        {FSM::IN_MUD, "bagno", Looped, &S::HeroInMud},
        {FSM::FLYING_UP, "podlot", Looped, &S::HeroFlyUp},
        {FSM::BULLET, "pocisk", Looped},
    };
    const auto found = std::ranges::find(LOOKS, code, &Look::state);
    // Null tells enterState to leave the present animation running.
    return found == std::end(LOOKS) ? nullptr : found;
}

HeroView::HeroView(Context& c, GameStateContext& gsc, Container& shadowLayer)
    : CharacterView(c, gsc, gsc.hero->heroCnt.json, gsc.hero->heroCnt), hero_(*gsc.hero),
      shadowLayer_(shadowLayer), shadow_(c.assets->getScaledImage(hero_.heroCnt.shadowAssetName)) {
    shadow_->centrePivot();
    // state_ begins as WALKING and is not changed here, so this animation runs on until setState
    // brings a different state.
    play(lookOf(FSM::RUNNING)->animation, Playing::Looped);
}

void HeroView::reinit() {
    // The update before this has already stored the new position, so only the tilt gathered from
    // the leap has to go.
    clearTilt();
    hero_.rotationModifier = 0;
}

void HeroView::setVisible(bool shown) {
    // Acts only on a change, because this is called every frame: setting the shadow each time
    // would bring it back in the dizzy states, for which enterState hides it.
    if (shown != visible()) {
        CharacterView::setVisible(shown);
        shadow_->setVisible(shown);
    }
}

void HeroView::setState(FSM::State code) {
    // Counts calls as frames, so setState has to be called once a frame even when the state stays
    // the same.
    blink();
    if (code != state_) {
        // Has to run while state_ still holds the old state, which decides whether the glide loop
        // is stopped.
        leaveState();
        state_ = code;
        enterState();
    }
    // Comes after the state change, which clears longJumpOn_ and starts the state's plain
    // animation, so that a long jump can replace it at once.
    checkLongJump();
    Wardrobe::showMask(*skeleton, state_, hero_.powerUpParams.npcMask);
}

void HeroView::leaveState() {
    longJumpOn_ = false;
    if (state_ == FSM::GLIDING) {
        c_.s->stopPlayingLoop(SoundsEnum::HeroGlide);
    }
    if (tornadoAnimation_) {
        std::exchange(tornadoAnimation_, nullptr)->removeFromParent();
    }
}

void HeroView::enterState() {
    shadow_->setVisible(visible() && !hero_.fsm->currentState_isDizzy());
    skeleton->setTimeScale(state_ == FSM::DOUBLE_JUMPING ? DOUBLE_JUMP_TIME_SCALE : 1);
    const Look* look = lookOf(state_);
    if (look == nullptr) {
        return;
    }
    if (look->sound != nullptr) {
        c_.s->p(*look->sound, look->volume);
    }
    // The glide loop started here runs until leaveState stops it, and the tornado clip stays until
    // it is removed there.
    if (state_ == FSM::GLIDING) {
        c_.s->playLooped(SoundsEnum::HeroGlide);
    } else if (state_ == FSM::TORNADO) {
        tornadoAnimation_ = add<FrameClipAnim>(c_, "tornado");
        tornadoAnimation_->play();
    }
    play(look->animation, look->playing);
}

void HeroView::checkLongJump() {
    if (hero_.fsm->is(FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FALLING) &&
        longJumpOn_ != hero_.longJump) {
        longJumpOn_ = hero_.longJump;
        // Borrows only the animation: state_ stays as it is, so no sound or glide loop starts.
        // Both states must keep their entries in the table, as the result is not checked for null.
        play(lookOf(longJumpOn_ ? FSM::GLIDING : FSM::FALLING)->animation, Playing::Looped);
    }
}

void HeroView::blink() {
    const bool opaque = alpha() == 1;
    if (!hero_.hasRessurectShield) {
        framesSinceAlphaChange_ = 0;
        setAlpha(1);
    } else if (++framesSinceAlphaChange_ >= (opaque ? MAX_FRAMES_COUNT : FAINT_FRAMES_COUNT)) {
        framesSinceAlphaChange_ = 0;
        setAlpha(opaque ? FAINT_ALPHA : 1);
    }
}

void HeroView::update(double animSeconds) {
    const HeroPowerUpParams& powerUps = hero_.powerUpParams;
    skeleton->advanceTime(animSeconds * runPace() * powerUps.clockPowerup_increaseHeroAbilityBy);

    if (hero_.fsm->is(FSM::RUNNING, FSM::WALKING, FSM::SUPER_RUNNING, FSM::ESCAPE_RUN)) {
        followSlope(animSeconds);
    } else {
        clearTilt();
    }
    skeleton->setRotation(hero_.rotationModifier - mediumRadians_ * BODY_SHARE_OF_TILT);
    // Stored only after followSlope has measured the move from the old position.
    last_ = {hero_.x, hero_.y};
    updateShadow();

    const Player& player = c_.mainModel->player;
    Wardrobe::dress(*skeleton, *c_.cnt->cntCustomizations, {player.hat, player.body, player.shoes},
                    state_, powerUps.npcMask);
}

void HeroView::clearTilt() {
    mediumRadians_ = 0;
    skeleton->setRotation(0);
}

void HeroView::followSlope(double animSeconds) {
    const Point move{hero_.x - last_.x, hero_.y - last_.y};
    // The swapped arguments make a level move to the right zero and a rising one positive, as y
    // grows downwards: a move of (10, -10) gives 135 - 90 = 45 degrees.
    const double climb = std::atan2(move.x, move.y) - PI / 2;
    const double divider = c_.engine->animationTimeDivider;
    // Without an earlier position both tests meet a NaN, and fail.
    if (std::hypot(move.x, move.y) > animSeconds * MIN_TILTING_SPEED / divider &&
        std::abs(climb) < MAX_TILTING_ANGLE) {
        const double inertia = TILT_INERTIA * divider;
        // A running average that smooths out bumps: with an inertia of 4, a tilt of 0 and a climb
        // of 0.5 give 0.1. A move that is too short or too steep leaves the tilt as it was.
        mediumRadians_ = (mediumRadians_ * inertia + climb) / (inertia + 1);
    }
}

void HeroView::updateShadow() {
    if (std::isnan(hero_.heightAboveGround) || std::isnan(hero_.shadowYAtCurrentX)) {
        shadow_->setAlpha(0);
    } else {
        shadow_->setPosition(hero_.downPoints.front().x + SHADOW_OFFSET.x,
                             hero_.shadowYAtCurrentX + SHADOW_OFFSET.y);
        // The shadow fades with height: a quarter of the way to the vanishing height leaves three
        // quarters of its alpha. The cap matters for a negative height, which would otherwise
        // raise the factor above 1.
        shadow_->setAlpha(hero_.shadowAlphaAtCurrentX *
                          std::min(1.0, 1 - hero_.heightAboveGround / SHADOW_VANISHING_HEIGHT));
    }
    // Reads back the alpha just set, so the shadow shrinks as it fades.
    shadow_->setNativeScale(shadow_->alpha() * hero_.heroCnt.shadowScale);
    shadow_->setRotation(-mediumRadians_ * SHADOW_SHARE_OF_TILT);
    // Joins its layer only once it has been placed and scaled, so it does not first appear in the
    // wrong spot.
    if (shadow_->parent() == nullptr) {
        shadowLayer_.addChild(shadow_);
    }
}

} // namespace qv

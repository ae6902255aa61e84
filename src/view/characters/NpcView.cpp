/*
 * Turns a pursuer's state into an animation, sounds and a blinking icon. setState acts only on a
 * change: it clears what the last state left behind, lets animate choose the animation and, if
 * that reports success, has cry play the matching sounds. Delayed sounds and the hiding of the
 * icon are timed under runScope_, which endRun cancels before the view goes back to a pool at the
 * start of a run. update only moves the skeleton's clock on.
 */
#include "view/characters/NpcView.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/NpcEntry.h"
#include "platform/skeleton/Skeleton.h"
#include "run/GameStateContext.h"
#include "run/powerups/PowerUp.h"
#include "ui/effects/AnimationBlinking.h"
#include "world/tutorial/Tutorial.h"

namespace qv {
namespace {

/// A sound that a pursuer makes on entering a state.
struct NpcCry {
    std::string_view npcId;
    FSM::State state;
    const SoundName& sound;
    Millis delay = 0;
};

// Every row that matches both id and state is played, so one state can have several sounds: a
// failing NPC_ID_DZIECIAK gives BoyAttack at once and BoyMissHero 100 ms later.
constexpr NpcCry NPC_CRIES[]{
    {NpcView::NPC_ID_BABA, FSM::JUMPING, SoundsEnum::BabaJump},
    {NpcView::NPC_ID_BABA, FSM::SLIDING, SoundsEnum::BabaSlipsOnBanana},
    {NpcView::NPC_ID_BABA, FSM::CATCHING, SoundsEnum::BabaCatchesHero},
    {NpcView::NPC_ID_DZIECIAK, FSM::JUMPING, SoundsEnum::BoyJump},
    {NpcView::NPC_ID_DZIECIAK, FSM::FAILURE, SoundsEnum::BoyAttack},
    {NpcView::NPC_ID_DZIECIAK, FSM::FAILURE, SoundsEnum::BoyMissHero, 100},
    {NpcView::NPC_ID_DZIECIAK, FSM::CATCHING, SoundsEnum::BoyAttack},
    {NpcView::NPC_ID_DZIECIAK, FSM::CATCHING, SoundsEnum::BoyCatchesHero, 150},
    {NpcView::NPC_ID_DZIECIAK, FSM::PUZZLED, SoundsEnum::BoyShocked},
    {NpcView::NPC_ID_LIS, FSM::FAILURE, SoundsEnum::FoxJumpOut},
    {NpcView::NPC_ID_LIS, FSM::FAILURE, SoundsEnum::FoxMissHero, 80},
    {NpcView::NPC_ID_LIS, FSM::CATCHING, SoundsEnum::FoxJumpOut},
    {NpcView::NPC_ID_LIS, FSM::CATCHING, SoundsEnum::FoxCatchesHero, 100},
    {NpcView::NPC_ID_LIS, FSM::PUZZLED, SoundsEnum::FoxShocked},
};

const NpcEntry& npcEntryOf(const Context& c, const std::string& id) {
    return c.cnt->cntNpc->priv.at(id);
}

// DISAPPEARING counts because it shares the run animation, so the breathing goes on through it.
bool isOnFoot(FSM::State state) {
    return state == FSM::WALKING || state == FSM::RUNNING || state == FSM::DISAPPEARING;
}

} // namespace

NpcView::NpcView(Context& c, GameStateContext& gsc, const std::string& id)
    : CharacterView(c, gsc, npcEntryOf(c, id).json, npcEntryOf(c, id)), npcId(id),
      entity(npcEntryOf(c, id)) {
    setMixes();
    play(entity.animationRun, Playing::Looped);
}

NpcView::~NpcView() = default;

void NpcView::setMixes() {
    // A faster pursuer gets a shorter blend: a speed of 2 and a divider of 5 give 1 / 2 / 5 = 0.1.
    const double seconds = 1 / entity.npcAnimationSpeed / c_.defaults().animationTransitionDivider;
    skeleton->setMix(entity.animationRun, entity.animationJump.value_or(""), seconds);
    skeleton->setMix(entity.animationRun, entity.animationFailure, seconds);
    skeleton->setMix(entity.animationRun, entity.animationSuccess, seconds);
}

void NpcView::update(double animSeconds) {
    // The entry's speed and the run's pace multiply: at speed 1.2 and pace 1, a step of 0.1 s
    // advances the skeleton by 0.12 s.
    skeleton->advanceTime(animSeconds * entity.npcAnimationSpeed * runPace());
}

void NpcView::updateClipping(const Rect& area) {
    setVisible(inSight({x(), y(), entity.sizeX, entity.sizeY}, area));
}

// The timer that would hide the icon is cancelled along with the cries, so the icon has to be
// hidden directly.
void NpcView::endRun() {
    runScope_.cancelCallbacks();
    hidePuzzledIcon();
}

void NpcView::setState(FSM::State code) {
    // NpcSubLayer::update passes the state on every call, so without this check the animation and
    // the cries would restart each time.
    if (code == state_) {
        return;
    }
    // Set before the calls below, since animate and cry read the state from here.
    state_ = code;
    hidePuzzledIcon();
    // A listener left over from a failure in the tutorial would otherwise wipe the new state's
    // animation when that completes.
    skeleton->off(Skeleton::COMPLETE, this, &NpcView::standStill);
    if (isWoman() && isOnFoot(code)) {
        c_.s->playLooped(SoundsEnum::BabaBreath, -1, false);
    } else if (isWoman()) {
        c_.s->stopPlayingLoop(SoundsEnum::BabaBreath);
    }
    // A state without an animation stays silent too, even if the table has a row for it.
    if (animate()) {
        cry();
    }
}

bool NpcView::animate() {
    switch (state_) {
    case FSM::WALKING:
        return playIfAny(entity.animationWalk, Playing::Looped);
    case FSM::RUNNING:
    case FSM::DISAPPEARING:
        return playIfAny(entity.animationRun, Playing::Looped);
    case FSM::JUMPING:
        return playIfAny(entity.animationJump, Playing::Once);
    case FSM::SLIDING:
        return playIfAny(entity.animationSlip, Playing::Once);
    case FSM::IDLE:
        return playIfAny(entity.animationIdle, Playing::Looped);
    case FSM::CATCHING:
        return playIfAny(entity.animationSuccess, Playing::Looped);
    case FSM::PREPARING_TO_ATTACK:
        return playIfAny(entity.animationPrepareToAttack, Playing::Looped);
    case FSM::NPC_IN_BUSH:
        return playIfAny(entity.animationBush, Playing::Looped);
    case FSM::FAILURE:
        failure();
        return true;
    case FSM::PUZZLED:
        if (entity.animationPuzzled) {
            showPuzzledIcon();
        }
        // The fox stays in its bush.
        return npcId == NPC_ID_LIS ? entity.animationPuzzled.has_value()
                                   : playIfAny(entity.animationPuzzled, Playing::Once);
    default:
        return false;
    }
}

bool NpcView::playIfAny(const std::optional<std::string>& animation, Playing playing) {
    if (animation) {
        play(*animation, playing);
    }
    return animation.has_value();
}

void NpcView::failure() {
    // She shakes her fists for as long as she waits, but not through the whole tutorial.
    const bool teaching = isWoman() && gsc_.tutorial->isLaunched();
    // The listener is needed only here: a single pass ends and must be followed by the setup pose,
    // whereas the looped version runs until the state changes.
    if (teaching) {
        skeleton->on(Skeleton::COMPLETE, this, &NpcView::standStill);
    }
    play(entity.animationFailure, isWoman() && !teaching ? Playing::Looped : Playing::Once);
}

void NpcView::standStill() {
    // Unsubscribes first, so it acts once for each failure.
    skeleton->off(Skeleton::COMPLETE, this, &NpcView::standStill);
    // The tracks go before the pose is reset, so no animation remains to overwrite it.
    skeleton->clearTracks();
    skeleton->setToSetupPose();
}

void NpcView::cry() {
    for (const NpcCry& cry : NPC_CRIES) {
        if (cry.npcId != npcId || cry.state != state_) {
            continue;
        }
        if (cry.delay == 0) {
            c_.s->p(cry.sound);
        } else {
            // Capturing the row by reference is sound because it points into NPC_CRIES, which
            // outlives any timer, and not at the loop variable.
            c_.timers.after(runScope_, cry.delay, [this, &cry] { c_.s->p(cry.sound); });
        }
    }
}

void NpcView::showPuzzledIcon() {
    // The icon and its animation are made on first use and kept for later ones.
    if (!puzzledIcon_) {
        puzzledIcon_ = add<ImageScaled>(c_, c_.cnt->cntPowerUp->entries.at(PowerUp::MASK_ID).asset);
        puzzledIcon_->setNativeScale(PUZZLED_ICON_SCALE);
        puzzledIcon_->centrePivot();
        const Point top = entity.collisionPoints.up.front();
        // Undoes the global character scale for the collision point: at a scale of 0.5, a y of
        // -100 becomes -200 in the view's own units.
        const double toWorld = 1 / c_.defaults().globalCharacterScale;
        // The pivot is at the centre, so half the height is taken off as well as the gap: an icon
        // 60 high is centred 30 + 10 = 40 above the top point, before the entry's own offset.
        puzzledIcon_->setPosition(top.x * toWorld + entity.npcMaskPosX,
                                  top.y * toWorld - puzzledIcon_->height() / 2 - PUZZLED_ICON_GAP +
                                      entity.npcMaskPosY);
        puzzledIconAnim_ =
            std::make_unique<AnimationBlinking>(c_, *puzzledIcon_, PUZZLED_BLINK_TIME_SCALE);
    }
    puzzledIcon_->setVisible(true);
    puzzledIconAnim_->play();
    // The icon goes after 1500 ms even if the state lasts longer; a change of state hides it
    // sooner.
    c_.timers.after(runScope_, PUZZLED_ICON_TIME, [this] { hidePuzzledIcon(); });
}

void NpcView::hidePuzzledIcon() {
    // The animation is created together with the icon, so this one check covers both.
    if (puzzledIcon_) {
        puzzledIcon_->setVisible(false);
        puzzledIconAnim_->stop();
    }
}

} // namespace qv

/*
 * Carries a banana through four stages, one piece of work per update: the throw begins, its
 * animation runs, the peel lies waiting, and the woman slides. The hero's state is borrowed for
 * the throw and handed back afterwards. The base's start time is set anew at the throw and at the
 * slip, so it serves as the clock of the present stage. end() can come from each stage and undoes
 * slow motion and camera shift if they were used.
 */
#include "run/powerups/PowerUpBanana.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/DefaultValues.h"
#include "app/content/PowerUpEntry.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/pursuers/NpcCollection.h"
#include "world/NumberGenerator.h"

namespace qv {

void PowerUpBanana::init() {
    PowerUp::init();
    report(AchievementTypes::USE_JAB_UP_X_TIMES);
}

void PowerUpBanana::update() {
    switch (stage_) {
    case Stage::InHand:
        beginThrow();
        break;
    case Stage::Throwing:
        updateThrow();
        break;
    case Stage::OnGround:
        lieInWait();
        break;
    case Stage::Hit:
        updateSlide();
        break;
    }
}

void PowerUpBanana::beginThrow() {
    FSM& machine = *hero().fsm;
    if (machine.isStopped() || machine.is(FSM::CATCHING)) {
        end();
        return;
    }
    // Kept before it is overwritten, as stateAfterThrow() needs it to choose where the hero goes
    // on.
    stateBeforeThrow_ = machine.currentState;
    machine.currentState = machine.is(FSM::WALKING)   ? FSM::WALK_BANANA
                           : machine.is(FSM::RUNNING) ? FSM::RUN_BANANA
                                                      : FSM::SUPER_RUN_BANANA;
    // Taps are shut out during the throw, because a jump would replace the throwing state.
    hero().disableActions = true;
    lastUpdate_ = c_.now;
    stage_ = Stage::Throwing;
}

void PowerUpBanana::updateThrow() {
    // Something else has changed the hero's state in mid-throw, so no peel reaches the ground.
    if (!hero().fsm->isThrowingBanana()) {
        releaseHero();
        end();
    } else if (c_.now - lastUpdate_ >= c_.defaults().HeroBananaAnimationDuration) {
        releaseHero();
        hero().throwBanana();
        // The hero has moved on since init(), so the peel is placed where the throw ends.
        setPowerUpPosition();
        stage_ = Stage::OnGround;
    }
}

void PowerUpBanana::releaseHero() {
    FSM& machine = *hero().fsm;
    // A hold or a daze has taken the hero's speed, and only its own end gives that back.
    if (machine.isStopped() || machine.is(FSM::CATCHING)) {
        return;
    }
    // A dazed hero keeps that state but gets the actions back, since jump() ignores the taps that
    // shake off a daze while they are disabled.
    if (!machine.currentState_isDizzy()) {
        machine.currentState = stateAfterThrow();
    }
    hero().disableActions = false;
}

FSM::State PowerUpBanana::stateAfterThrow() const {
    // An escape run may have run out during the throw, and a speed-up begun or ended.
    if (hero().escapeRunOn()) {
        return FSM::ESCAPE_RUN;
    }
    if (modifiers().speedUpMultiplier > 1) {
        return FSM::SUPER_RUNNING;
    }
    // The cause of a fast state is gone by now, so SUPER_RUNNING becomes RUNNING, while WALKING
    // stays WALKING.
    const bool wasFast =
        stateBeforeThrow_ == FSM::ESCAPE_RUN || stateBeforeThrow_ == FSM::SUPER_RUNNING;
    return wasFast ? FSM::RUNNING : stateBeforeThrow_;
}

void PowerUpBanana::lieInWait() {
    // On a narrow screen its left edge is out of view by the time she gets there.
    if (x + ICON_WIDTH * entry_.scale < ec_.cameraPort->getVisibleArea().left()) {
        end();
    } else if (isUnderFoot()) {
        c_.s->p(SoundsEnum::PowerBanana);
        // Either outcome leaves this stage, so there is one draw per peel and not one at each step
        // she is near it.
        if (gsc_.generator->random() < c_.defaults().npcRatioToSlideOnBanana) {
            trip();
        } else {
            end();
        }
    }
}

bool PowerUpBanana::isUnderFoot() const {
    const DefaultValues& rules = c_.defaults();
    const double footY = woman().y + woman().skeletonOffsetY / rules.globalCharacterScale;
    // Positive while the peel is still ahead of her foot. With a reach of 30, a peel at 500 is met
    // from a foot at 480, but not from 505.
    const double dx = x - woman().getBottomCollisionPoint().x;
    const double dy = std::abs(y + rules.powerUpOnGroundOffset - footY);
    return dx > 0 && dx <= atLevel(entry_.param1) && dy <= atLevel(entry_.param2) &&
           woman().fsm->is(FSM::RUNNING);
}

void PowerUpBanana::trip() {
    woman().slide();
    lastUpdate_ = c_.now;
    stage_ = Stage::Hit;
    if (!c_.mainModel->settings.everUsedBanana) {
        slowMotionOn_ = true;
        ec_.hudMediator->stateToWnd.slowDown(true);
        // The distance is stored so that end() moves the camera back by exactly the same amount; a
        // stage width of 1000 gives 200.
        cameraShift_ = CAMERA_SHIFT * c_.layouts->stageWidth();
        ec_.cameraPort->directMove(-cameraShift_, 0);
    }
}

void PowerUpBanana::updateSlide() {
    // Slow motion has its own, separate limit, also counted from the slip. The call repeats at
    // later steps, but endSlowMotion() acts once.
    if (static_cast<double>(c_.now - lastUpdate_) >= atLevel(entry_.param3)) {
        endSlowMotion();
    }
    if (hasExpired()) {
        // A jump may have got her up early.
        if (woman().fsm->is(FSM::SLIDING)) {
            woman().run();
        }
        end();
    }
}

void PowerUpBanana::endSlowMotion() {
    if (std::exchange(slowMotionOn_, false)) {
        ec_.hudMediator->stateToWnd.slowDown(false);
    }
}

void PowerUpBanana::end() {
    endSlowMotion();
    // A shift other than 0 means that the first slip was shown, and only then is the special
    // treatment marked as used up.
    if (cameraShift_ != 0) {
        c_.mainModel->settings.everUsedBanana = true;
        ec_.cameraPort->directMove(cameraShift_, 0);
    }
    PowerUp::end();
    ++stats().bananasThrown;
}

NpcPrimaryState& PowerUpBanana::woman() const {
    return *gsc_.npcs->primaryNpc;
}

} // namespace qv

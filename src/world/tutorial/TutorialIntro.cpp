/*
 * Leads the player through the intro in phases: it waits for 8 metres, halts the hero, moves the
 * camera back to the woman, shows two hints and hands over to the lessons. Distance starts the
 * halt, a timer brings the first hint, and taps move on from there. In every phase but Off, each
 * update withholds the hero's actions.
 */
#include "world/tutorial/TutorialIntro.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/GameStateToWndMediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "world/tutorial/TutorialPlay.h"

namespace qv {

void TutorialIntro::init() {
    // A timer left from the last run could otherwise show its hint in this one.
    cancelCallbacks();
    phase_ = isDueForBeginner(NAME) ? Phase::Waiting : Phase::Off;
    if (isLaunched()) {
        // From the very start: the hero cannot flee yet, however slow its first metres are.
        gsc_.npcs->primaryNpc->waitTimeDuration = ENDLESS_WAIT;
    }
}

void TutorialIntro::update() {
    if (!isLaunched()) {
        return;
    }
    gsc_.hero->disableActions = true;
    // Steps run only once the player has started the run.
    claim(NAME);
    if (phase_ == Phase::Waiting && gsc_.gameState->stats.distance >= INTRO_METERS_OFFSET) {
        turnToWoman();
    }
}

// Taps while waiting or turning do nothing, so the first hint cannot be skipped before it is
// shown.
void TutorialIntro::dispatchTap() {
    if (phase_ == Phase::FirstHint) {
        showSecondHint();
    } else if (phase_ == Phase::SecondHint) {
        finish();
    }
}

void TutorialIntro::turnToWoman() {
    phase_ = Phase::Turning;
    HeroState& hero = *gsc_.hero;
    NpcPrimaryState& woman = *gsc_.npcs->primaryNpc;
    hero.vx = 0;
    woman.fsm->idle();
    // With the woman at 100, the hero at 500 and a stage 1000 wide, this is 100 - 500 + 100 =
    // -300: the camera goes back 300 of the 400 between them.
    cameraBackMoveBy_ = woman.x - hero.x + CAMERA_MARGIN * c_.layouts->stageWidth();
    ec_.cameraPort->directMove(cameraBackMoveBy_, 0);
    c_.s->p(SoundsEnum::UiWindowIntro);
    c_.timers.after(*this, HINT_DELAY, [this] { showFirstHint(); });
}

void TutorialIntro::showFirstHint() {
    phase_ = Phase::FirstHint;
    gsc_.npcs->primaryNpc->fsm->failure();
    hud().showTutorialIntro_1();
    c_.s->p(SoundsEnum::BabaShout);
}

void TutorialIntro::showSecondHint() {
    phase_ = Phase::SecondHint;
    secondHint_ = c_.timers.after(*this, HINT_DELAY, [this] {
        c_.s->p(SoundsEnum::UiWindowIntro);
        hud().showTutorialIntro_2();
    });
}

void TutorialIntro::finish() {
    // From here on update returns early, so the actions allowed below stay allowed.
    phase_ = Phase::Off;
    // After a quick second tap the hint would otherwise appear over the run.
    c_.timers.cancel(secondHint_);
    gsc_.hero->disableActions = false;
    // The stored amount undoes the earlier move exactly, even if the woman has moved or the
    // stage's width has changed since.
    ec_.cameraPort->directMove(-cameraBackMoveBy_, 0);
    gsc_.hero->fsm->run();
    hud().showTutorialIntro_3();
    c_.s->p(SoundsEnum::UiWindowOutro);
    // The endless wait set in init is lifted only by way of this call, so it is needed even when
    // there are no lessons to give.
    c_.timers.after(*this, PLAY_DELAY, [this] { next_.start(); });
}

} // namespace qv

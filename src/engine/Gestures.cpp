/*
 * Maps the beginning and lifting of a touch to calls on the hero, chosen by whether the hero is
 * flying at that moment.
 */
#include "engine/Gestures.h"

#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "view/WorldView.h"
#include "world/tutorial/Tutorial.h"

namespace qv {

void Gestures::init() {
    ec_.worldView->on(Node::TOUCH, this, &Gestures::onTouch);
}

void Gestures::onTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(*ec_.worldView);
    if (!touch) {
        return;
    }
    const GameStateContext& gsc = ec_.gameState->gsc;
    HeroState& hero = *gsc.hero;

    if (touch->phase == TouchPhase::Began) {
        if (hero.fsm->isFlying()) {
            hero.flyUp();
        } else {
            hero.jumpByGesture();
            hero.continueJump();
        }
        gsc.tutorial->dispatchTap();
    } else if (touch->phase == TouchPhase::Ended && !hero.fsm->isFlying()) {
        // Flight is checked again on lifting, so a touch that began on the ground and ends in
        // flight does not get here.
        hero.stopJump();
    }
}

} // namespace qv

/*
 * Shows the flying hint when the hero glides and the claim succeeds; outside a glide nothing is
 * claimed.
 */
#include "world/tutorial/TutorialFly.h"

#include "run/GameStateContext.h"
#include "run/buses/GameStateToWndMediator.h"
#include "run/hero/HeroState.h"

namespace qv {

void TutorialFly::update() {
    if (gsc_.hero->fsm->is(FSM::GLIDING) && claim("tutorialFly")) {
        hud().showTutorialFly_1();
    }
}

} // namespace qv

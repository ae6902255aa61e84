/*
 * Passes calls on to the three tutorial parts and fixes the order in which they are set up and
 * updated.
 */
#include "world/tutorial/Tutorial.h"

namespace qv {

// The intro keeps a reference to tutorialPlay_, which is declared before it.
Tutorial::Tutorial(Context& c, GameStateContext& gsc, EngineContext& ec)
    : tutorialPlay_(c, gsc, ec), tutorialIntro_(c, gsc, ec, tutorialPlay_),
      tutorialFly_(c, gsc, ec) {}

void Tutorial::init() {
    tutorialIntro_.init();
    tutorialPlay_.init();
}

void Tutorial::update() {
    tutorialIntro_.update();
    tutorialPlay_.update();
    tutorialFly_.update();
}

} // namespace qv

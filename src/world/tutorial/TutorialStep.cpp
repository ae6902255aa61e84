#include "world/tutorial/TutorialStep.h"

#include "app/Context.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/buses/Mediator.h"

namespace qv {

bool TutorialStep::claim(std::string_view name) {
    Player::Names& shown = c_.mainModel->player.tutorial;
    // Asked at every step of a glide, so no string is made just to be thrown away.
    return !shown.contains(name) && shown.emplace(name).second;
}

bool TutorialStep::isDueForBeginner(std::string_view name) const {
    const Player& player = c_.mainModel->player;
    return player.levelId == 1 && !player.tutorial.contains(name);
}

GameStateToWndMediator& TutorialStep::hud() const {
    return ec_.hudMediator->stateToWnd;
}

} // namespace qv

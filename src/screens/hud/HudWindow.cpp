/*
 * Stacks the parts of the overlay and holds isAnyWindowPoppedUp, the flag they share. Pausing and
 * game over raise it, play() and powerUpChosen() lower it, and the mission, warning and
 * second-chance parts read it before they act. As the engine context's flightHud, the window also
 * gives flying items their layer and their landing point.
 */
#include "screens/hud/HudWindow.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/GameStateToWndMediator.h"
#include "screens/WindowsManager.h"
#include "screens/hud/AnimatedPowerUpHud.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HopHud.h"
#include "screens/hud/MissionHud.h"
#include "screens/hud/NpcAproachingHud.h"
#include "screens/hud/SecondChanceHud.h"
#include "screens/hud/TutorialHud.h"
#include "world/missions/Missions.h"

namespace qv {

HudWindow::HudWindow(Context& c, EngineContext& ec, WindowsManager& manager)
    : wndMgr(manager), c(c), ec_(ec) {
    // Added before the header, so that the header's counters are drawn over the flying items.
    floatingIconsWrapper = add<Container>();
    floatingIconsWrapper->setTouchable(false);
    ec.flightHud = this;
    // Must exist before the parts below, since they reach the gauges and the veil through
    // headerHud.
    headerHud = add<HeaderAndBottomHud>(c, ec, *this);
    add<AnimatedPowerUpHud>(c, ec, *this);
    add<NpcAproachingHud>(c, ec, *this, GameStateToWndMediator::SHOW_LEFT_NPC_INDICATOR);
    add<MissionHud>(c, ec, *this);
    add<SecondChanceHud>(c, ec, *this);
    add<TutorialHud>(c, ec);
    add<HopHud>(c, ec);
}

void HudWindow::show() {
    setVisible(true);
    setX(0);
    setTouchable(true);
}

void HudWindow::hide() {
    setVisible(false);
    setX(-c.layouts->stageWidth());
    setTouchable(false);
}

void HudWindow::play() {
    isAnyWindowPoppedUp = false;
    headerHud->play();
}

void HudWindow::powerUpChosen() {
    isAnyWindowPoppedUp = false;
    ec_.gameState->gsc.missions->dispatch(MissionTypes::PLAY_GAME);
}

void HudWindow::enterPause() {
    wndMgr.enterPause();
    isAnyWindowPoppedUp = true;
}

void HudWindow::gameOver() {
    headerHud->end();
    isAnyWindowPoppedUp = true;
}

// Aims a fifth of the way into the counter: one at x 100 and 50 wide gives x 110. Empty for a type
// that has no counter, so callers must check.
std::optional<Point> HudWindow::flyTarget(CollectableType type) const {
    const Node* counter = counterFor(type);
    if (counter == nullptr) {
        return std::nullopt;
    }
    return Point{counter->x() + FLY_TARGET_SHARE * counter->width(),
                 counter->y() + FLY_TARGET_SHARE * counter->height()};
}

const Node* HudWindow::counterFor(CollectableType type) const {
    switch (type) {
    case CollectableType::TYPE_COIN:
        return headerHud->coinsCollected.get();
    case CollectableType::TYPE_FOOD:
        return headerHud->energyProgressBar.get();
    case CollectableType::TYPE_EXP:
        return headerHud->expCollected.get();
    case CollectableType::TYPE_GOLDEN_EGG:
        return headerHud->goldenEggCollected.get();
    default:
        return nullptr;
    }
}

} // namespace qv

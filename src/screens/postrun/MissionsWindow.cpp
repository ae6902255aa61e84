/*
 * Keeps the title's two heights for the mission windows and gives them the run's missions; y names
 * the middle of the label, so its height decides both positions.
 */
#include "screens/postrun/MissionsWindow.h"

#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

MissionsWindow::MissionsWindow(Context& context, EngineContext& engineContext,
                               WindowsManager& manager)
    : Window(context, engineContext, manager), missionLabel(add<LabelAloneComp>(c)), hurry(c) {
    missionLabel->setScale(TITLE_SCALE);
}

Missions& MissionsWindow::missions() const {
    return *ec.gameState->gsc.missions;
}

void MissionsWindow::setTitle(const std::string& text) {
    missionLabel->setText(text);
    // The text comes first, because the parked height is measured from the label. A label 60 high
    // parks at -60, its lower edge 30 above the screen, and is shown at 40 + 30 = 70.
    missionLabel->setPosition(stageWidth() / 2, parkedTitleY());
}

double MissionsWindow::parkedTitleY() const {
    return -missionLabel->height();
}

double MissionsWindow::shownTitleY() const {
    return TITLE_MARGIN + missionLabel->height() / 2;
}

} // namespace qv

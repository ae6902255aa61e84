/*
 * Adds two things to the base row: a tick that shows once the mission is done, and a suffix with
 * the amount left. The base fill calls the describe override here, so the suffix is in the text
 * before it is shrunk to fit.
 */
#include "ui/missions/ActiveMissionComponent.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "ui/UiTexturesEnum.h"
#include "world/missions/BaseMissionCountable.h"

namespace qv {

ActiveMissionComponent::ActiveMissionComponent(Context& c)
    : MissionRow(c, STYLE), completeIcon_(add<ImageScaled>(c, UiTexturesEnum::COMPLETE_TICK)) {
    const Rect plank = plankBounds();
    completeIcon_->setPosition(plank.width - TICK_INSET - completeIcon_->width(),
                               (plank.height - completeIcon_->height()) / 2);
    completeIcon_->setVisible(false);
    // The text ends TICK_GAP short of the tick, so the tick has to be placed first.
    setTextSpan(TEXT_START_X, completeIcon_->x() - TICK_GAP);
}

void ActiveMissionComponent::fillWithMission(const BaseMission* mission) {
    MissionRow::fillWithMission(mission);
    completeIcon_->setVisible(mission != nullptr && mission->done());
}

std::string ActiveMissionComponent::describe(const BaseMission& mission) const {
    std::string text = MissionRow::describe(mission);
    const auto* counted = dynamic_cast<const BaseMissionCountable*>(&mission);
    if (counted != nullptr && !counted->done() && counted->count > 0 && counted->togo() > 0) {
        text += " " + c.i18n->tr("(%0 TO GO)", counted->togo());
    }
    return text;
}

} // namespace qv

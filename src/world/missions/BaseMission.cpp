/*
 * Passes on the deeds that concern a mission and completes it once. action hands a fitting deed to
 * the subclass's doAction, which calls removeSelf at the goal.
 */
#include "world/missions/BaseMission.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/MissionEntry.h"
#include "engine/EngineContext.h"
#include "run/GameStateContext.h"
#include "run/buses/Mediator.h"
#include "world/missions/Missions.h"

namespace qv {

BaseMission::BaseMission(const Setup& setup)
    : entry(setup.entry), baseId(setup.entry.id), type(setup.type), c_(setup.c), gsc_(setup.gsc),
      ec_(setup.ec) {}

void BaseMission::action(MissionTypes deed, const MissionPayload& payload) {
    if (deed == type && !done()) {
        doAction(payload);
    }
}

void BaseMission::removeSelf() {
    if (done()) {
        return;
    }
    // Set before the calls below, so a deed reported during them cannot complete the mission
    // again.
    stage = Stage::Completed;
    ec_.hudMediator->stateToWnd.missionComplete(baseId);
    // Needs a shared owner, so a constructor must not get here.
    gsc_.missions->addMissionToFinished(shared_from_this());
    c_.gstats->trackEvent("player", "model", "missionComplete", baseId);
}

} // namespace qv

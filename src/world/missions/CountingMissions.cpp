/*
 * Decides which reported deeds raise a count: an entry without a name accepts them all, otherwise
 * the payload must match.
 */
#include "world/missions/CountingMissions.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/MissionEntry.h"

namespace qv {

void MissionCountingItems::doAction(const MissionPayload& payload) {
    if (entry.itemName.empty() || entry.itemName == payload.id) {
        countOne();
    }
}

void MissionCountingAttacks::doAction(const MissionPayload& payload) {
    if (entry.npcId.empty() || entry.npcId == payload.id) {
        countOne();
    }
}

// The name is turned into a number once, here, because the deed reports the power-up by number.
MissionUsePowerUp::MissionUsePowerUp(const Setup& setup)
    : BaseMissionCountable(setup, Persistence::AlwaysSaved),
      itemId_(c_.cnt->cntPowerUp->idOf(entry.itemName)) {}

void MissionUsePowerUp::doAction(const MissionPayload& payload) {
    if (itemId_ == ANY_POWER_UP || itemId_ == payload.number) {
        countOne();
    }
}

} // namespace qv

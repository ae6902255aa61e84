#pragma once

#include "world/missions/BaseMission.h"

namespace qv {

/// Makes a mission of the class that the entry's type names. Logs an error and gives null for a
/// type without a class.
std::shared_ptr<BaseMission> createMission(Context& c, EngineContext& ec, GameStateContext& gsc,
                                           const MissionEntry& entry);

} // namespace qv

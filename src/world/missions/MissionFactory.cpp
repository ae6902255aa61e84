/*
 * Maps the type name in a mission's entry to the class that carries it out. Each row of the table
 * joins a name to the deed the mission listens for and to a function that builds it, and
 * createMission takes the first row whose name matches exactly. A new type needs a row here as
 * well as its MissionTypes value.
 */
#include "world/missions/MissionFactory.h"

#include "app/Console.h"
#include "app/content/MissionEntry.h"
#include "world/missions/CountingMissions.h"
#include "world/missions/DistanceMissions.h"

namespace qv {

namespace {

struct MissionKind {
    /// As missions.json writes the type.
    std::string_view name;
    MissionTypes type;
    std::shared_ptr<BaseMission> (*make)(const BaseMission::Setup&);
};

// Gives every class the same signature, so that a plain function pointer fits in the table. Shared
// ownership is what lets removeSelf call shared_from_this.
template <class Mission>
std::shared_ptr<BaseMission> make(const BaseMission::Setup& setup) {
    return std::make_shared<Mission>(setup);
}

using enum MissionTypes;

// Names may share a class: OmitObstacle and GrabCollectable are both MissionCountingItems, and
// only the deed in the row sets them apart.
constexpr MissionKind MISSION_KINDS[] = {
    {"GrabCollectable", GRAB_COLLECTABLE, make<MissionGrabCollectable>},
    {"GrabCollectableInOneGame", GRAB_COLLECTABLE_IN_ONE_GAME,
     make<MissionGrabCollectableInOneGame>},
    {"UsePowerUp", USE_POWER_UP, make<MissionUsePowerUp>},
    {"PlayGame", PLAY_GAME, make<MissionPlayGame>},
    {"Jump", HERO_JUMP, make<MissionHeroJump>},
    {"DoubleJump", HERO_DOUBLE_JUMP, make<MissionHeroDoubleJump>},
    {"Slide", HERO_SLIDE, make<MissionHeroSlide>},
    {"OmitSecondaryNpc", OMIT_SECONDARY_NPC, make<MissionOmitSecondaryNpc>},
    {"GetCaughtBySecondaryNpc", GET_CAUGHT_SECONDARY_NPC, make<MissionGetCaughtBySecondaryNpc>},
    {"GetCaughtByPrimaryNpc", GET_CAUGHT_PRIMARY_NPC, make<MissionGetCaughtByPrimaryNpc>},
    {"OmitObstacle", OMIT_OBSTACLE, make<MissionOmitObstacle>},
    {"JumpOverPlatforms", JUMP_OVER_PLATFORMS, make<MissionJumpOverPlatforms>},
    {"FlyFor", HERO_FLY_FOR, make<MissionHeroFlyFor>},
    {"RunFor", HERO_RUN_FOR, make<MissionHeroRunFor>},
    {"JumpFor", HERO_JUMP_FOR, make<MissionHeroJumpFor>},
    {"DoubleJumpFor", HERO_DOUBLE_JUMP_FOR, make<MissionHeroDoubleJumpFor>},
    {"SlideFor", HERO_SLIDE_FOR, make<MissionHeroSlideFor>},
    {"FinishGameInArea", FINISH_GAME_IN_AREA, make<MissionFinishGameInArea>},
};

} // namespace

std::shared_ptr<BaseMission> createMission(Context& c, EngineContext& ec, GameStateContext& gsc,
                                           const MissionEntry& entry) {
    for (const MissionKind& kind : MISSION_KINDS) {
        if (kind.name == entry.type) {
            // The mission keeps references to the contexts and the entry, so all of them must
            // outlive it.
            return kind.make({c, ec, gsc, entry, kind.type});
        }
    }
    Console::logError("Cannot find mission with type: ", entry.type);
    return nullptr;
}

} // namespace qv

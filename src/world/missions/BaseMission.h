#pragma once

#include "world/missions/MissionPayload.h"
#include "world/missions/MissionTypes.h"

#include <memory>

namespace qv {

class Context;
class EngineContext;
struct GameStateContext;
struct MissionEntry;

/// One of the player's standing goals. It lives from its activation, across runs, until it is paid.
class BaseMission : public std::enable_shared_from_this<BaseMission> {
public:
    /// What every mission is made from.
    struct Setup {
        Context& c;
        EngineContext& ec;
        GameStateContext& gsc;
        const MissionEntry& entry;
        MissionTypes type;
    };

    explicit BaseMission(const Setup& setup);
    virtual ~BaseMission() = default;

    /// Heeds only deeds of its own type, and only until it is done.
    void action(MissionTypes deed, const MissionPayload& payload);
    /// The run is over: drops the progress that does not carry over.
    virtual void clearForNewGame() {}
    /// Distances are about to start from 0 again: drops any measurement under way.
    virtual void clearMarks() {}

    const MissionEntry& entry;
    const int baseId;
    const MissionTypes type;
    bool done = false;
    /// Its reward belongs to the player.
    bool credited = false;
    /// Credited, and held back from what the windows show of this run.
    bool arriving = false;
    /// Its reward has been shown arriving, or was credited without a show.
    bool paid = false;

protected:
    virtual void doAction(const MissionPayload& payload) = 0;
    /// Completes the mission. It keeps its slot until it is paid.
    void removeSelf();

    Context& c_;
    GameStateContext& gsc_;

private:
    EngineContext& ec_;
};

} // namespace qv

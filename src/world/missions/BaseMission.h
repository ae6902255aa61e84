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

    /// Where the mission and its reward stand; each stage follows the one before.
    enum class Stage {
        /// Active, counting the run's deeds.
        Counting,
        /// Its goal is reached, and its reward is owed.
        Completed,
        /// Its reward is the player's, and its window is still to show it arriving.
        Credited,
        /// Its window has shown the reward arriving and freed its slot.
        Paid,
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
    Stage stage = Stage::Counting;

    bool done() const { return stage != Stage::Counting; }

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

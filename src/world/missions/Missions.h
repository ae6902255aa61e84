#pragma once

#include "world/missions/BaseMission.h"

#include <deque>
#include <vector>

namespace qv {

/// The mission slots: hands out missions in content order, passes the run's deeds on to them and
/// pays those that are done.
class Missions final {
public:
    using List = std::vector<std::shared_ptr<BaseMission>>;

    Missions(Context& c, EngineContext& ec, GameStateContext& gsc);

    /// Prepares a run. A mission completed too late for the last run's windows stays listed.
    void init();
    void dispatch(MissionTypes type, const MissionPayload& payload = {});
    /// Ends the run for the missions whose progress does not carry over.
    void clearActiveMissions();

    /// Does nothing for a mission that is listed already, or paid.
    void addMissionToFinished(const std::shared_ptr<BaseMission>& mission);
    /// Makes the rewards of the completed missions the player's, each once. Their window shows
    /// them arriving later.
    void creditFinishedMissions();
    /// Frees the mission's slot and counts its reward as shown arriving; one that was not credited
    /// yet is credited now. Nothing for a mission that is paid.
    void processFinishedMission(BaseMission& mission);
    /// The experience that is the player's and that no window has shown arriving yet.
    int rewardsStillToShow() const;
    /// The earliest of `finishedMissions` that has been paid, or null.
    std::shared_ptr<BaseMission> firstPaidMission() const;
    // These take missions off `finishedMissions`, but never one whose reward is still to show.
    void dismissFirstPaidMission();
    void dismissPaidMissions();
    /// Fills the free slots. The list of what it put there is valid until the next call.
    const List& getNewMissionsForNextGame();

    // Each gives null if there is no such mission.
    std::shared_ptr<BaseMission> getActiveMissionByBaseId(int id) const;
    std::shared_ptr<BaseMission> getFinishedMissionByBaseId(int id) const;
    std::shared_ptr<BaseMission> createMissionByBaseId(int id) const;

    const int maxActiveMissionsAtTime;
    /// The slots that are taken, in order. A mission of an unknown type takes its slot as null.
    List active;
    /// The first `missionToProcess` of them await their reward, in order of completion.
    List finishedMissions;
    int missionToProcess = 0;

private:
    void buildQueue();
    void restoreActiveMissions();
    void fillFreeSlots();
    bool hasFreeSlot() const;
    void credit(BaseMission& mission);

    Context& c_;
    EngineContext& ec_;
    GameStateContext& gsc_;
    std::deque<int> missionsToActivate_;
    List newMissions_;
};

} // namespace qv

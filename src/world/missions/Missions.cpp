/*
 * Takes the player's missions from queue to reward. Free slots are filled from the queue, reported
 * deeds go to the active missions, and a completed one joins finishedMissions but keeps its slot.
 * That list is split at missionToProcess, with unpaid missions before it and paid ones from it on.
 * Crediting gives the reward once; processFinishedMission then frees the slot and moves the
 * mission across the split. The active list can hold nulls, for entries that gave no mission, so
 * loops over it test for them.
 */
#include "world/missions/Missions.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentMissions.h"
#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameStateContext.h"
#include "world/missions/MissionFactory.h"

#include <algorithm>

namespace qv {

namespace {

std::shared_ptr<BaseMission> findMission(const Missions::List& list, int id) {
    const auto found = std::ranges::find_if(
        list, [id](const auto& mission) { return mission && mission->baseId == id; });
    return found == list.end() ? nullptr : *found;
}

bool isValidMissionId(int id) {
    if (id == 0) {
        Console::logError("Invalid baseId of mission:", id);
    }
    return id != 0;
}

} // namespace

Missions::Missions(Context& c, EngineContext& ec, GameStateContext& gsc)
    : maxActiveMissionsAtTime(c.cnt->cntMission->maxActiveMissionsAtTime), c_(c), ec_(ec),
      gsc_(gsc) {
    // The order matters: restoring puts active missions that find no slot at the front of the
    // finished queue, and the others must take their slots before new ones do.
    buildQueue();
    restoreActiveMissions();
    fillFreeSlots();
}

void Missions::buildQueue() {
    const MissionsPlayerState& records = c_.mainModel->player.missions;
    for (const MissionEntry* entry : c_.cnt->cntMission->missions) {
        const int id = entry->id;
        // Active missions come back through restoreActiveMissions instead, and stored ones are not
        // offered again.
        if (isValidMissionId(id) && !records.activeMissions.contains(id) &&
            !records.storedMissions.contains(id)) {
            missionsToActivate_.push_back(id);
        }
    }
}

void Missions::restoreActiveMissions() {
    for (const auto& [id, record] : c_.mainModel->player.missions.activeMissions) {
        if (!hasFreeSlot()) {
            // One that is no longer shipped would later hold a slot empty.
            if (c_.cnt->cntMission->getById(id)) {
                missionsToActivate_.push_front(id);
            }
        } else if (auto mission = createMissionByBaseId(id)) {
            active.push_back(std::move(mission));
        }
    }
}

bool Missions::hasFreeSlot() const {
    return std::ssize(active) < maxActiveMissionsAtTime;
}

void Missions::fillFreeSlots() {
    newMissions_.clear();
    while (hasFreeSlot() && !missionsToActivate_.empty()) {
        const int id = missionsToActivate_.front();
        missionsToActivate_.pop_front();
        // Done first, because a countable mission's constructor looks its id up among the active
        // records.
        c_.mainModel->player.missions.createNewMission(id);
        active.push_back(createMissionByBaseId(id));
        newMissions_.push_back(active.back());
    }
}

void Missions::init() {
    dismissPaidMissions();
    newMissions_.clear();
    for (const auto& mission : active) {
        if (mission) {
            mission->clearMarks();
        }
    }
}

void Missions::dispatch(MissionTypes type, const MissionPayload& payload) {
    // A mission that completes here stays in this list, which keeps the loop valid.
    // processFinishedMission erases from it, so it must not run during a dispatch.
    for (const auto& mission : active) {
        if (mission) {
            mission->action(type, payload);
        }
    }
}

void Missions::clearActiveMissions() {
    for (const auto& mission : active) {
        if (mission) {
            mission->clearForNewGame();
        }
    }
}

void Missions::addMissionToFinished(const std::shared_ptr<BaseMission>& mission) {
    // With A unpaid and B paid, [A | B] becomes [A, C | B] when C completes, and the split moves
    // from 1 to 2. A mission already listed is ignored.
    if (mission && mission->stage != BaseMission::Stage::Paid &&
        std::ranges::count(finishedMissions, mission) == 0) {
        // Ahead of those already paid, of which there are some if it completed behind the windows.
        finishedMissions.insert(finishedMissions.begin() + missionToProcess, mission);
        ++missionToProcess;
    }
}

void Missions::creditFinishedMissions() {
    for (int i = 0; i < missionToProcess; ++i) {
        credit(*finishedMissions[i]);
    }
}

void Missions::credit(BaseMission& mission) {
    if (mission.stage == BaseMission::Stage::Credited ||
        mission.stage == BaseMission::Stage::Paid) {
        return;
    }
    // Set before the reward is given, so a second call stops at the test above.
    mission.stage = BaseMission::Stage::Credited;
    Player& player = c_.mainModel->player;
    player.missions.finishMission(mission.baseId);
    player.addExp(mission.entry.reward);
    player.statistics.incrementIntValue(PlayerStatsTypes::MISSION_DONE_TOTAL, 1);
    player.statistics.incrementIntValue(PlayerStatsTypes::MISSION_EXP_TOTAL, mission.entry.reward);
    gsc_.achievements->update(AchievementTypes::COMPLETE_X_MISSIONS);
}

void Missions::processFinishedMission(BaseMission& mission) {
    if (mission.stage == BaseMission::Stage::Paid) {
        return;
    }
    // Gives nothing more if creditFinishedMissions came first.
    credit(mission);
    mission.stage = BaseMission::Stage::Paid;
    // Keeps the mission alive while the list of active ones lets go of it.
    const std::shared_ptr<BaseMission> held = mission.shared_from_this();
    std::erase(active, held);
    const auto unpaidEnd = finishedMissions.begin() + missionToProcess;
    if (const auto listed = std::find(finishedMissions.begin(), unpaidEnd, held);
        listed != unpaidEnd) {
        // Behind any that completed while this one was on show.
        std::rotate(listed, listed + 1, unpaidEnd);
        // With A just paid, [A, B, C | D] has been turned into [B, C, A | D]; lowering the split
        // from 3 to 2 makes A the first paid mission.
        --missionToProcess;
    }
}

int Missions::rewardsStillToShow() const {
    int reward = 0;
    for (int i = 0; i < missionToProcess; ++i) {
        // One that is only Completed has not had its reward credited yet, so it is left out.
        if (finishedMissions[i]->stage == BaseMission::Stage::Credited) {
            reward = saturatedSum(reward, finishedMissions[i]->entry.reward);
        }
    }
    return reward;
}

std::shared_ptr<BaseMission> Missions::firstPaidMission() const {
    return std::ssize(finishedMissions) > missionToProcess ? finishedMissions[missionToProcess]
                                                           : nullptr;
}

void Missions::dismissFirstPaidMission() {
    // With none paid this erases nulls, which addMissionToFinished does not let in, so the list
    // stays as it is.
    std::erase(finishedMissions, firstPaidMission());
}

void Missions::dismissPaidMissions() {
    // Cuts the list at the split; unpaid missions stay for a later showing.
    finishedMissions.resize(missionToProcess);
}

const Missions::List& Missions::getNewMissionsForNextGame() {
    // Empties the list of new missions before filling slots, so a second call gives an empty one
    // unless a slot has come free in between.
    fillFreeSlots();
    return newMissions_;
}

std::shared_ptr<BaseMission> Missions::getActiveMissionByBaseId(int id) const {
    return findMission(active, id);
}

std::shared_ptr<BaseMission> Missions::getFinishedMissionByBaseId(int id) const {
    return findMission(finishedMissions, id);
}

std::shared_ptr<BaseMission> Missions::createMissionByBaseId(int id) const {
    const MissionEntry* entry = c_.cnt->cntMission->getById(id);
    // An id without an entry gives null and logs nothing here.
    return entry && isValidMissionId(id) ? createMission(c_, ec_, gsc_, *entry) : nullptr;
}

} // namespace qv

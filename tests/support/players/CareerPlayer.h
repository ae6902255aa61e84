#pragma once

#include "support/players/GroundTally.h"
#include "support/players/RunPlayer.h"

#include <map>
#include <vector>

namespace qv {

struct MissionEntry;
struct PowerUpEntry;

/// Plays run after run as a person would: reads the missions and pursues them, spends coins on jabs
/// and upgrades, and taps through every window. Throws if it finds no way on.
class CareerPlayer final {
public:
    /// The rig's game must be at its main window.
    CareerPlayer(GameRig& rig, const Skill& skill, std::uint64_t seed)
        : rig_(rig), skill_(skill), seed_(seed) {}

    /// From the main window through one run and back to it. Returns the run's metres.
    int playRun();

    int runs = 0;
    /// By mission id, for how many runs it has held a slot.
    std::map<int, int> runsInSlot;
    /// Of every run so far.
    GroundTally ground;

private:
    std::vector<const MissionEntry*> openMissions() const;
    bool missionAsksFor(const PowerUpEntry& powerUp) const;
    Wishes wishes() const;
    int metresToGiveUpAt() const;

    void buyUpgrade();
    void chooseJabs();
    void buySlot();
    void playUntilStopped();
    void answerWindow();
    bool isAtMainWindow();

    GameRig& rig_;
    const Skill skill_;
    std::uint64_t seed_;
};

} // namespace qv

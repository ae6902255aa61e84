#pragma once

#include "ui/missions/MissionRow.h"

namespace qv {

/// The row of a mission in hand: it says how much is left to do, and is ticked once done.
class ActiveMissionComponent final : public MissionRow {
public:
    explicit ActiveMissionComponent(Context& c);

    using MissionRow::fillWithMission;
    void fillWithMission(const BaseMission* mission) override;

private:
    static constexpr Style STYLE{.textSize = 0.55, .iconClearance = 0, .tallItemShare = 0.8};
    static constexpr double TEXT_START_X = 220;
    static constexpr double TICK_INSET = 10;
    static constexpr double TICK_GAP = 50;

    std::string describe(const BaseMission& mission) const override;

    std::shared_ptr<Node> completeIcon_;
};

} // namespace qv

#pragma once

#include "screens/BoardWindow.h"

#include <vector>

namespace qv {

class ActiveMissionComponent;
class LabelAloneComp;

/// Lists the missions in hand, slot by slot, under the player's progress through all of them.
class ActiveMissionsWindow final : public BoardWindow {
public:
    ActiveMissionsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    static constexpr BoardLook LOOK{.title = "MISSIONS", .scale = {1.14, 1.04}, .marginAbove = 130};
    static constexpr double PROGRESS_SCALE = 0.55;
    static constexpr double PROGRESS_Y = 128;
    static constexpr double ROWS_Y = 175;
    static constexpr double ROW_OVERLAP = 18;

    void refreshMission();

    std::shared_ptr<LabelAloneComp> missionsStateLabel_;
    std::vector<std::shared_ptr<ActiveMissionComponent>> missionComps_;
};

} // namespace qv

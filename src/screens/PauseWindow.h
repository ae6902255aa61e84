#pragma once

#include "screens/BoardWindow.h"

namespace qv {

class ActiveMissionComponent;
class AudioSwitch;

/// Covers a paused run with the audio switches, retry, resume and the missions in hand.
class PauseWindow final : public BoardWindow {
public:
    PauseWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;

private:
    /// Of the board's height when the row is placed.
    static constexpr double BUTTON_ROW_SHARE = 0.16;
    static constexpr double ROWS_DROP = 35;
    static constexpr double ROW_GAP = 2;
    static constexpr double BOTTOM_PADDING = 40;
    static constexpr double TITLE_CLEARANCE = 12;
    /// Fitted by its height, at 4:3 the board covered the run's coin counter from its fourth
    /// digit. This room beside it lets a five-digit count show there; a wider screen still fits
    /// the window by its height, so that it keeps its size.
    static constexpr double COUNTERS_ROOM = 340;

    /// Each returns the y at which what it added ends.
    double addButtons();
    double addMissionRows(double top);
    void makeRoomBelowTitle(std::initializer_list<Node*> row);
    void fillMissionDescriptions();
    /// Gives the run up.
    void reload();

    std::shared_ptr<AudioSwitch> music_;
    std::shared_ptr<AudioSwitch> sound_;
    std::vector<std::shared_ptr<ActiveMissionComponent>> missionComps_;
};

} // namespace qv

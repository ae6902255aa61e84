#pragma once

#include "screens/postrun/MissionsWindow.h"

#include <vector>

namespace qv {

class ActiveMissionComponent;
class ButtonGreen;
class FinishedMissionComponent;

/// Draws new missions for the freed slots, and shows each pushing a completed one off the screen.
class NewMissionsWindow final : public MissionsWindow {
public:
    NewMissionsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    static constexpr double OK_SCALE = 1.2;
    static constexpr double TITLE_INTRO_SECONDS = 0.2;
    static constexpr double RISE_DELAY = 0.1;
    static constexpr double RISE_SECONDS = 0.25;
    static constexpr double SWAP_DELAY = 0.2;
    static constexpr double OLD_ROW_SECONDS = 0.25;
    static constexpr double NEW_ROW_SECONDS = 0.5;
    static constexpr double DROP_DELAY = 0.2;
    static constexpr double DROP_SECONDS = 0.35;
    static constexpr double CLOSING_SECONDS = 0.5;

    void onGameOver();
    void setUp(std::size_t finishedCount);
    template <class Row>
    std::shared_ptr<Row> addParkedRow();
    double firstRowY(std::size_t count) const;
    void raiseFinishedRow();
    void swapRows();
    void finishPair();
    void makeInvisible();

    std::shared_ptr<Container> rows_;
    std::shared_ptr<ButtonGreen> okButton_;
    std::vector<std::shared_ptr<FinishedMissionComponent>> compFinishedVec_;
    std::vector<std::shared_ptr<ActiveMissionComponent>> compNewVec_;
    std::size_t currIdx_ = 0;
    /// Where the centre of the next pair's row comes to rest.
    double verticalOffset_ = 0;
};

} // namespace qv

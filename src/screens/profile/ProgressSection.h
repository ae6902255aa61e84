/*
 * Declares a column whose layout is fixed at construction; refresh() changes what the kept parts
 * show, not where the column puts them.
 */
#pragma once

#include "screens/profile/ProfileSection.h"

#include <vector>

namespace qv {

class Achievements;
class ExperienceBarComponent;
class PowerUpSmallWidget;

/// The profile's first column: level, experience, coins, jabs, and the game service's buttons.
class ProgressSection final : public ProfileSection {
public:
    explicit ProgressSection(Context& c);

    void refresh() override;

private:
    static constexpr double HEADING_SCALE = 0.8;
    static constexpr double LEVEL_SCALE = 0.75;
    static constexpr double LEVEL_GAP = 4;
    static constexpr double BAR_GAP = 24;
    static constexpr double VALUE_SCALE = 0.65;
    static constexpr double INVENTORY_GAP = 80;
    // Above 1, so the centred row overhangs the bar by 4.25% of the bar's width on each side.
    static constexpr double INVENTORY_WIDTH_IN_BARS = 1.085;
    static constexpr double JAB_GAP = 1;
    static constexpr double ACHIEVEMENTS_GAP = 50;
    static constexpr double BUTTON_SCALE = 1.2;
    static constexpr double BUTTON_GAP = 20;

    void appendInventory();
    void appendServiceButtons();
    // Takes a pointer to a member function without arguments, so both buttons can share the
    // opening and the tracking.
    void openServiceScreen(void (Achievements::*screen)(), const char* analyticsLabel);

    std::shared_ptr<LabelStats> level_;
    std::shared_ptr<ExperienceBarComponent> bar_;
    std::shared_ptr<LabelStats> exp_;
    std::shared_ptr<LabelStats> nextLevel_;
    std::shared_ptr<LabelStats> coins_;
    // In inventory order; each widget carries the id its count is looked up by.
    std::vector<std::shared_ptr<PowerUpSmallWidget>> jabs_;
};

} // namespace qv

/*
 * Turns one table of statistics into the page's columns. Each section walks the whole table,
 * builds labels for the rows of its own column and keeps them, and refresh() then asks each kept
 * label to update itself. The table thus decides the column, the order, the spacing and, through a
 * row's position, the colour.
 */
#include "screens/profile/StatisticsSection.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/i18n/I18n.h"
#include "platform/text/TextField.h"
#include "progress/PlayerStatsTypes.h"
#include "ui/labels/LabelStats.h"

namespace qv {

namespace {

struct StatisticLine {
    int column;
    // A view, not a copy, so the characters must outlive the table.
    std::string_view key;
    double extraGap = 0;
};

// Comes on top of the gap of 14 that append() leaves before each line, so a group starts 44 below
// the running edge.
constexpr double STATISTICS_GROUP_GAP = 30;
// Starts a column that has no heading level with the first line of the one that has.
constexpr double STATISTICS_HEADING_ROOM = 125;

// Rows of one column appear in the order given here. Inserting a row flips the colour of every row
// after it, in later columns too.
constexpr StatisticLine STATISTIC_LINES[] = {
    {0, PlayerStatsTypes::RUNS_TOTAL, STATISTICS_GROUP_GAP},
    {0, PlayerStatsTypes::RUN_DIST_TOTAL},
    {0, PlayerStatsTypes::RUN_BEST_DIST, STATISTICS_GROUP_GAP},
    {0, PlayerStatsTypes::RUN_LAST_DIST},
    {0, PlayerStatsTypes::RUN_DIST_AVG},
    {0, PlayerStatsTypes::RUN_SERIE_BST_DIST, STATISTICS_GROUP_GAP},
    {0, PlayerStatsTypes::RUN_SERIE_AVG_DIST},
    {0, PlayerStatsTypes::RUN_BEST_COIN, STATISTICS_GROUP_GAP},
    {0, PlayerStatsTypes::RUN_BEST_EXP},
    {0, PlayerStatsTypes::RUN_BEST_EGG},
    {0, PlayerStatsTypes::JUMPS_TOTAL},
    {0, PlayerStatsTypes::FLIGHTS_TOTAL},
    {0, PlayerStatsTypes::JUMP_HIGHEST},
    {1, PlayerStatsTypes::FLIGHT_HIGHEST, STATISTICS_HEADING_ROOM},
    {1, PlayerStatsTypes::FLIGHT_LONGEST},
    {1, PlayerStatsTypes::MISSION_DONE_TOTAL, STATISTICS_GROUP_GAP},
    {1, PlayerStatsTypes::MISSION_EXP_TOTAL},
    {1, PlayerStatsTypes::COINS_COLL_TOTAL, STATISTICS_GROUP_GAP},
    {1, PlayerStatsTypes::COINS_SPENT},
    {1, PlayerStatsTypes::TIME_PLAYED, STATISTICS_GROUP_GAP},
    {1, PlayerStatsTypes::FOOD_EATEN, STATISTICS_GROUP_GAP},
    {1, PlayerStatsTypes::EGGS_BROKEN},
    {1, PlayerStatsTypes::OBSTACLES_OMITTED},
    {1, PlayerStatsTypes::PLATFORMS_JUMPED_ON},
    {1, PlayerStatsTypes::TRAPPS_TRIGGERED},
    {2, PlayerStatsTypes::MAGNETS_USED, STATISTICS_HEADING_ROOM},
    {2, PlayerStatsTypes::MAGNETIZED_ITEMS},
    {2, PlayerStatsTypes::SPEED_UP_USED},
    {2, PlayerStatsTypes::COINS_DOUBLED},
    {2, PlayerStatsTypes::WORMS_SACRIFICED},
    {2, PlayerStatsTypes::BATTERIES_RECYCLED},
    {2, PlayerStatsTypes::SLOW_MOTION_PERFORMED},
    {2, PlayerStatsTypes::GRANADE_FIRED},
    {2, PlayerStatsTypes::SNACKS_EATEN},
    {2, PlayerStatsTypes::TWISTER_PRODUCED},
    {2, PlayerStatsTypes::BANANAS_THROWN},
    {2, PlayerStatsTypes::ENEMIES_CHEATED_MASK},
};

} // namespace

StatisticsSection::StatisticsSection(Context& c, int column) : ProfileSection(c) {
    if (column == 0) {
        appendHeading(c.i18n->tr("YOUR TOTALS & BESTS"), 1);
    }
    // The two colours alternate over the whole list, not within each column.
    bool light = false;
    for (const StatisticLine& line : STATISTIC_LINES) {
        // Must flip before the skip below, so that other columns' rows count as well. Column 0 has
        // 13 rows and starts with COLOR_LABEL_EVEN; column 1 starts at row 14 and column 2 at row
        // 26, so both start white.
        light = !light;
        if (line.column != column) {
            continue;
        }
        const auto label = std::make_shared<LabelStatsWithFunc>(c, line.key);
        label->setScale(LINE_SCALE);
        label->textfield->setColor(light ? Font::COLOR_LABEL_EVEN : Font::COLOR_WHITE);
        // The scale is set first, because appendText() advances by the label's height.
        appendText(label, line.extraGap);
        lines_.push_back(label);
    }
}

void StatisticsSection::refresh() {
    for (const auto& line : lines_) {
        line->update();
    }
}

} // namespace qv

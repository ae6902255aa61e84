/*
 * Turns a statistic's key and value into the line of text shown for it. getStatName looks the key
 * up in STAT_LINES, lets the row's format function write the number, and hands that text with the
 * row's English sentence to the translation. The helpers above the table are such format
 * functions, one for each way of showing a number that needs more than numberText. Nothing is
 * cached, so each call reads the current translation object.
 */
#include "progress/PlayerStatsTypes.h"

#include "app/Context.h"
#include "app/i18n/I18n.h"
#include "platform/core/Numbers.h"
#include "platform/core/Units.h"

#include <fmt/core.h>

namespace qv {

namespace {

constexpr double FOOD_PIECES_PER_KG = 0.31;

std::string twoDecimals(double value) {
    return fmt::format("{:.2f}", value);
}

// A part of a piece does not count: 10.9 pieces are cut to 10, and 10 / 0.31 gives "32.26".
std::string foodWeight(double pieces) {
    return twoDecimals(std::trunc(pieces) / FOOD_PIECES_PER_KG);
}

/// As "1H 2M 5S": from the largest unit that is not 0 down to the seconds.
std::string playTime(double millis) {
    // Lengths in seconds, which must run from largest to smallest, because each step leaves just
    // its remainder to the next. 3725 seconds give 1 hour and leave 125, which give 2 minutes and
    // leave 5.
    constexpr std::pair<std::int64_t, char> UNITS[] = {{86400, 'D'}, {3600, 'H'}, {60, 'M'}};
    auto seconds = truncate<std::int64_t>(millis / MILLIS_PER_SECOND);
    std::string text;
    for (const auto& [length, letter] : UNITS) {
        // Leading units that are 0 are skipped, but once one is written the smaller ones follow
        // even at 0: 3605 seconds read "1H 0M 5S". With no unit written, a time of 0 still reads
        // "0S".
        if (seconds >= length || !text.empty()) {
            text += fmt::format("{}{} ", seconds / length, letter);
            seconds %= length;
        }
    }
    return text + fmt::format("{}S", seconds);
}

// One row of the table. The format function has a plain pointer type, so a row can be a
// compile-time constant and a new way of showing a number needs just a function from double to
// string. In the texts, %0 marks the place of the number. A null textForOne means that the same
// sentence serves for 1 as well.
struct StatLine {
    std::string_view key;
    std::string (*format)(double);
    const char* text;
    const char* textForOne = nullptr;
};

using Stat = PlayerStatsTypes;

// Rows are found by key, so their order has no effect on the result, but a second row with the
// same key would never be reached. RUN_SERIE has no row, being a list and not a number, so asking
// for its line gives an empty string.
constexpr StatLine STAT_LINES[] = {
    {Stat::RUNS_TOTAL, numberText, "RUNS TOTAL: %0 RUNS", "RUNS TOTAL: %0 RUN"},
    {Stat::RUN_DIST_TOTAL, numberText, "TOTAL DISTANCE RUN: %0 M"},
    {Stat::RUN_LAST_DIST, numberText, "LAST RUN DISTANCE: %0 M"},
    {Stat::RUN_DIST_AVG, twoDecimals, "DISTANCE AVERAGE: %0 M"},
    {Stat::RUN_BEST_DIST, numberText, "BEST RUN: %0 M"},
    {Stat::RUN_BEST_COIN, numberText, "MOST COINS COLLECTED: %0 COINS",
     "MOST COINS COLLECTED: %0 COIN"},
    {Stat::RUN_BEST_EXP, numberText, "MOST STARS GRABBED: %0 XPS"},
    {Stat::RUN_BEST_EGG, numberText, "MOST EGGS COLLECTED: %0 EGGS", "MOST EGGS COLLECTED: %0 EGG"},
    {Stat::RUN_SERIE_AVG_DIST, twoDecimals, "AVERAGE SERIE-5 DISTANCE: %0 M"},
    {Stat::RUN_SERIE_BST_DIST, twoDecimals, "BEST SERIE-5: %0 M"},
    {Stat::MISSION_DONE_TOTAL, numberText, "MISSIONS DONE: %0 MISSIONS",
     "MISSIONS DONE: %0 MISSION"},
    {Stat::MISSION_EXP_TOTAL, numberText, "TOTAL STARS FROM MISSIONS: %0 STARS",
     "TOTAL STARS FROM MISSIONS: %0 STAR"},
    {Stat::MISSIONS_SKIPPED, numberText, "MISSIONS SKIPPED: %0 MISSIONS",
     "MISSIONS SKIPPED: %0 MISSION"},
    {Stat::COINS_COLL_TOTAL, numberText, "TOTAL COINS COLLECTED: %0 COINS",
     "TOTAL COINS COLLECTED: %0 COIN"},
    {Stat::COINS_SPENT, numberText, "COINS SPENT: %0 COINS", "COINS SPENT: %0 COIN"},
    {Stat::JUMPS_TOTAL, numberText, "TOTAL JUMPS: %0 JUMPS", "TOTAL JUMPS: %0 JUMP"},
    {Stat::JUMP_HIGHEST, twoDecimals, "HIGHEST JUMP: %0 M"},
    {Stat::FLIGHTS_TOTAL, numberText, "TOTAL FLIGHTS: %0 FLIGHTS", "TOTAL FLIGHTS: %0 FLIGHT"},
    {Stat::FLIGHT_LONGEST, twoDecimals, "LONGEST FLIGHT: %0 M"},
    {Stat::FLIGHT_HIGHEST, twoDecimals, "HIGHEST FLIGHT: %0 M"},
    {Stat::FOOD_EATEN, foodWeight, "FOOD EATEN: %0 KG"},
    {Stat::EGGS_BROKEN, numberText, "EGGS BROKEN: %0 EGGS", "EGGS BROKEN: %0 EGG"},
    {Stat::TIME_PLAYED, playTime, "TIME PLAYED TOTAL: %0"},
    {Stat::OBSTACLES_OMITTED, numberText, "HAZARDS OMITTED: %0 HAZARDS",
     "HAZARDS OMITTED: %0 HAZARD"},
    {Stat::TRAPPS_TRIGGERED, numberText, "TRAPS TRIGGERED: %0 TRAPS", "TRAPS TRIGGERED: %0 TRAP"},
    {Stat::PLATFORMS_JUMPED_ON, numberText, "PLATFORMS JUMPED ON: %0 PLATFORMS",
     "PLATFORMS JUMPED ON: %0 PLATFORM"},
    {Stat::PLANTS_TRAMPLED, numberText, "PLANTS TRAMPLED: %0 PLANTS", "PLANTS TRAMPLED: %0 PLANT"},
    {Stat::ENEMIES_CHEATED_MASK, numberText, "ENEMIES CHEATED WITH MASK: %0 ENEMIES",
     "ENEMIES CHEATED WITH MASK: %0 ENEMY"},
    {Stat::BANANAS_THROWN, numberText, "BANANAS THROWN: %0 BANANAS", "BANANAS THROWN: %0 BANANA"},
    {Stat::SNACKS_EATEN, numberText, "SNACKES EATEN: %0 SNACKS", "SNACKES EATEN: %0 SNACK"},
    {Stat::TWISTER_PRODUCED, numberText, "TWISTERS PRODUCED: %0 TWISTERS",
     "TWISTERS PRODUCED: %0 TWISTER"},
    {Stat::GRANADE_FIRED, numberText, "GRANADES FIRED: %0 GRANADES", "GRANADES FIRED: %0 GRANADE"},
    {Stat::SPEED_UP_USED, numberText, "SPEED-UP USED: %0 SPEED-UPS", "SPEED-UP USED: %0 SPEED-UP"},
    {Stat::MAGNETS_USED, numberText, "MAGNETS COLLECTED: %0 MAGNETS",
     "MAGNETS COLLECTED: %0 MAGNET"},
    {Stat::MAGNETIZED_ITEMS, numberText, "ITEMS MAGNETIZED: %0 ITEMS", "ITEMS MAGNETIZED: %0 ITEM"},
    {Stat::COINS_DOUBLED, numberText, "COINS-DOUBLED: %0 X 2 COINS"},
    {Stat::WORMS_SACRIFICED, numberText, "WORMS SACRIFICED: %0 WORMS", "WORMS SACRIFICED: %0 WORM"},
    {Stat::BATTERIES_RECYCLED, numberText, "BATTERIES RECYCLED: %0 BATTERIES",
     "BATTERIES RECYCLED: %0 BATTERY"},
    {Stat::SLOW_MOTION_PERFORMED, numberText, "SLOW MOTION PERFORMED: %0 TIMES",
     "SLOW MOTION PERFORMED: %0 TIME"},
    {Stat::SECOND_CHANCE_GOT, numberText, "SECOND CHANCES: %0 TIMES", "SECOND CHANCES: %0 TIME"},
};

} // namespace

std::string PlayerStatsTypes::getStatName(std::string_view key, std::optional<double> value) const {
    const double number = value.value_or(0);
    for (const StatLine& line : STAT_LINES) {
        if (line.key == key) {
            // The test is on the raw value, before formatting: exactly 1 takes the singular, while
            // 0, 1.5 and a missing value take the general sentence. A row without a singular falls
            // back to the general one at 1 too.
            const char* const text = number == 1 && line.textForOne ? line.textForOne : line.text;
            // The English sentence itself is what the translation is asked for, so rewording a row
            // also changes that request.
            return c.i18n->tr(text, line.format(number));
        }
    }
    return {};
}

} // namespace qv

/*
 * Names the statistics by short strings that serve both as member names in the save and as lookup
 * keys for the display lines. PlayerStatistics stores its numbers under these keys and asks
 * getStatName for the text. The class holds no statistics itself, just a reference to the context
 * through which it reaches the translations.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Context;

/// The keys under which statistics are saved, and the lines in which the profile shows them.
class PlayerStatsTypes final {
public:
    // The strings are part of the save format. If one were changed, an older save's number would
    // still load under the old key, but readers would look under the new one and find 0. Each must
    // also differ from the others, or two statistics would share one number.
    static constexpr std::string_view RUNS_TOTAL = "rdt";
    static constexpr std::string_view RUN_DIST_TOTAL = "rdtt";
    static constexpr std::string_view RUN_LAST_DIST = "rdl";
    static constexpr std::string_view RUN_DIST_AVG = "rda";
    static constexpr std::string_view RUN_BEST_DIST = "rdb";
    static constexpr std::string_view RUN_BEST_COIN = "rcb";
    static constexpr std::string_view RUN_BEST_EXP = "rcx";
    static constexpr std::string_view RUN_BEST_EGG = "rce";
    // The one key here that holds a list of distances. PlayerStatistics keeps it apart from the
    // numbers.
    static constexpr std::string_view RUN_SERIE = "rs";
    // Shown with two decimals, but the achievement that tests it reads the whole part, so 99.9
    // does not reach a threshold of 100.
    static constexpr std::string_view RUN_SERIE_AVG_DIST = "rsa";
    static constexpr std::string_view RUN_SERIE_BST_DIST = "rsb";
    static constexpr std::string_view MISSION_DONE_TOTAL = "mst";
    static constexpr std::string_view MISSION_EXP_TOTAL = "msx";
    static constexpr std::string_view MISSIONS_SKIPPED = "mss";
    static constexpr std::string_view COINS_COLL_TOTAL = "ct";
    static constexpr std::string_view COINS_SPENT = "cs";
    static constexpr std::string_view JUMPS_TOTAL = "jt";
    static constexpr std::string_view JUMP_HIGHEST = "jh";
    static constexpr std::string_view FLIGHTS_TOTAL = "ft";
    static constexpr std::string_view FLIGHT_LONGEST = "fl";
    static constexpr std::string_view FLIGHT_HIGHEST = "fh";
    // Counts pieces; the conversion to kilograms happens when the line is formatted.
    static constexpr std::string_view FOOD_EATEN = "feat";
    static constexpr std::string_view EGGS_BROKEN = "egb";
    // Held in milliseconds and broken down into days, hours, minutes and seconds for display.
    static constexpr std::string_view TIME_PLAYED = "tip";
    static constexpr std::string_view OBSTACLES_OMITTED = "obo";
    static constexpr std::string_view TRAPPS_TRIGGERED = "trt";
    static constexpr std::string_view PLATFORMS_JUMPED_ON = "pljo";
    static constexpr std::string_view PLANTS_TRAMPLED = "pltr";
    static constexpr std::string_view ENEMIES_CHEATED_MASK = "jabma";
    static constexpr std::string_view BANANAS_THROWN = "jabba";
    static constexpr std::string_view SNACKS_EATEN = "jabsn";
    static constexpr std::string_view TWISTER_PRODUCED = "jabhu";
    static constexpr std::string_view GRANADE_FIRED = "jabgf";
    static constexpr std::string_view SPEED_UP_USED = "pus";
    static constexpr std::string_view MAGNETS_USED = "pumd";
    static constexpr std::string_view MAGNETIZED_ITEMS = "pumi";
    static constexpr std::string_view COINS_DOUBLED = "pucd";
    static constexpr std::string_view WORMS_SACRIFICED = "puws";
    static constexpr std::string_view BATTERIES_RECYCLED = "pubr";
    static constexpr std::string_view SLOW_MOTION_PERFORMED = "pusm";
    static constexpr std::string_view SECOND_CHANCE_GOT = "pusc";

    // Just keeps the reference. The translations are first needed when a line is requested, so
    // they may be set up later than this object.
    explicit PlayerStatsTypes(Context& context) : c(context) {}

    /// The translated line; a missing value counts as 0. Empty for a key that has no line.
    std::string getStatName(std::string_view key, std::optional<double> value) const;

private:
    // Not owned: the context must outlive this object.
    Context& c;
};

} // namespace qv

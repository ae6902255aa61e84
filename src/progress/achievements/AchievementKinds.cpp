/*
 * Ties each achievement type to the rule that tracks it, in one constant table that Achievements
 * walks once to build its objects. A row holds a plain function pointer, so the templates above
 * the table bake a rule's extra arguments, such as a statistic or a condition, into a function of
 * the common signature. The lookups below it supply a type's service id and its threshold.
 */
#include "progress/achievements/AchievementKinds.h"

#include "app/BuildSettings.h"
#include "app/content/AchievementTable.h"
#include "progress/Player.h"
#include "progress/achievements/AchievementTypes.h"
#include "progress/achievements/CountedAchievements.h"
#include "progress/achievements/FlagAchievements.h"

namespace qv {

namespace {

template <class Kind, auto... arguments>
std::unique_ptr<BaseAchievement> makeKind(const BaseAchievement::Setup& setup) {
    return std::make_unique<Kind>(setup, arguments...);
}

// The key is passed by reference because a string_view cannot itself be a template argument; the
// reference must name an object with static storage, as the constants of PlayerStatsTypes do.
template <const std::string_view& statistic>
std::unique_ptr<BaseAchievement> stepsUntil(const BaseAchievement::Setup& setup) {
    return std::make_unique<StatisticSteps>(setup, statistic);
}

// A condition takes the player, the reported value and the threshold, and each one ignores what it
// does not need.
template <ConditionalUnlock::Condition condition>
constexpr auto unlockWhen = makeKind<ConditionalUnlock, condition>;

// Ignores the reported value and reads the stored total, so the statistic must be updated before
// the report is made. The total is cut to its whole part first.
template <const std::string_view& statistic>
bool reaches(const Player& player, double /*value*/, int threshold) {
    return player.statistics.getIntValue(statistic) >= threshold;
}

// The level-up window reports before it raises the level.
bool nextLevelReaches(const Player& player, double /*value*/, int threshold) {
    // With a threshold of 5, the report made at level 4 passes, since 4 + 1 >= 5.
    return player.levelId + 1 >= threshold;
}

// Here the reported value is the distance, and a smaller one is better: with a threshold of 50,
// ending at exactly 50 counts and 50.5 does not.
bool endedWithin(const Player& /*player*/, double metres, int threshold) {
    return metres <= threshold;
}

// The report itself is the achievement, so the content's threshold plays no part.
bool everReported(const Player& /*player*/, double /*value*/, int /*threshold*/) {
    return true;
}

using Type = AchievementTypes;
using Total = PlayerStatsTypes;
constexpr bool IN_STEPS = true;

// A type with no row gets no object, and reports of it are ignored. The numbers 2 and 7 have none.
constexpr AchievementKind ACHIEVEMENT_KINDS[] = {
    {Type::UNLOCK_POWER_UPS, makeKind<UnlockPowerUps>, IN_STEPS},
    {Type::UPGRADE_POWER_UPS, makeKind<CountThenPost>, IN_STEPS},
    {Type::USE_SECOND_CHANCE_X_TIMES, makeKind<UseSecondChanceXTimes>, IN_STEPS},
    {Type::RUN_FOR_X_METRES, unlockWhen<reaches<Total::RUN_DIST_TOTAL>>},
    {Type::FLY_FOR_X_METRES, makeKind<FlyForXMetres>},
    {Type::SOCIAL_CHICKEN, makeKind<SocialChicken>, IN_STEPS},
    {Type::BREAK_X_EGGS, stepsUntil<Total::EGGS_BROKEN>, IN_STEPS},
    {Type::COMPLETE_X_MISSIONS, stepsUntil<Total::MISSION_DONE_TOTAL>, IN_STEPS},
    {Type::ACHIEVE_X_LEVEL, unlockWhen<nextLevelReaches>},
    {Type::RATE_QUORVEL, makeKind<InstantUnlock>},
    {Type::COLLECT_ELEMS_WITH_MAGNET, stepsUntil<Total::MAGNETIZED_ITEMS>, IN_STEPS},
    {Type::GAME_OVER_IN_FIRST_X_METRES, unlockWhen<endedWithin>},
    {Type::USE_WINGS, unlockWhen<everReported>},
    {Type::GET_CAUGHT_BY_FOX_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::USE_JAB_UP_X_TIMES, makeKind<CountThenPost>, IN_STEPS},
    {Type::GET_CAUGHT_BY_TRAP_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::ACHIEVE_AVG_X_METRES_IN_Y_RUNS, unlockWhen<reaches<Total::RUN_SERIE_AVG_DIST>>},
    {Type::CHEAT_BOY_WITH_MASK_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::COLLECT_X_COINS, unlockWhen<reaches<Total::COINS_COLL_TOTAL>>},
    {Type::DISCOVER_SECRET_BUTTON, makeKind<InstantUnlock>},
    {Type::SWING_LOGO, makeKind<InstantUnlock>},
    {Type::TAKE_X_RUNS, stepsUntil<Total::RUNS_TOTAL>, IN_STEPS},
    {Type::EAT_SNACK_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::USE_TORNADO_X_TIMES, makeKind<UseTornadoXTimes>},
    {Type::HIT_CLOUD_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::EAT_APPLES_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::SELL_STACK_OF_EGGS, makeKind<SellEggXTimes>, IN_STEPS},
    {Type::GET_CAUGHT_BY_MUD_X_TIMES, makeKind<PostThenCount>, IN_STEPS},
    {Type::SLOW_DOWN_YOUR_CHICKEN_X_TIMES, unlockWhen<everReported>},
    {Type::SHARE_RESULTS_ON_WALL, makeKind<InstantUnlock>},
};

} // namespace

std::span<const AchievementKind> achievementKinds() {
    return ACHIEVEMENT_KINDS;
}

std::string_view achievementId(int type) {
    for (const auto& [number, id] : BuildSettings::ACHIEVEMENT_IDS) {
        if (number == type) {
            return id;
        }
    }
    return {};
}

// The number of pages is fixed in code, so this type is answered before the content is searched
// and works without an entry there. For other types an empty result makes Achievements log an
// error and leave the type without an object.
std::optional<int> achievementThreshold(int type, const AchievementTable& content) {
    if (type == Type::SOCIAL_CHICKEN) {
        return SocialChicken::PAGES;
    }
    const AchievementTable::Entry* const entry = content.find(type);
    return entry ? std::optional(entry->count) : std::nullopt;
}

} // namespace qv

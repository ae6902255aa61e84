/*
 * Gives each achievement a fixed number, which is also its index in the array that Achievements
 * keeps. The numbers must therefore be distinct, not negative and below LIMIT.
 */
#pragma once

namespace qv {

/// The achievements' numbers, as the save file and achievements.json know them.
struct AchievementTypes {
    static constexpr int UNLOCK_POWER_UPS = 0;
    static constexpr int UPGRADE_POWER_UPS = 1;
    // 2 is skipped, as is 7 further down. Closing the gaps would move the later numbers, and
    // progress saved under them would belong to other achievements.
    static constexpr int USE_SECOND_CHANCE_X_TIMES = 3;
    static constexpr int RUN_FOR_X_METRES = 4;
    static constexpr int FLY_FOR_X_METRES = 5;
    // Its threshold comes from the code and not from the content table.
    static constexpr int SOCIAL_CHICKEN = 6;
    static constexpr int BREAK_X_EGGS = 8;
    static constexpr int COMPLETE_X_MISSIONS = 9;
    static constexpr int ACHIEVE_X_LEVEL = 10;
    static constexpr int RATE_QUORVEL = 11;
    static constexpr int COLLECT_ELEMS_WITH_MAGNET = 12;
    static constexpr int GAME_OVER_IN_FIRST_X_METRES = 13;
    static constexpr int USE_WINGS = 14;
    static constexpr int GET_CAUGHT_BY_FOX_X_TIMES = 15;
    static constexpr int USE_JAB_UP_X_TIMES = 16;
    static constexpr int GET_CAUGHT_BY_TRAP_X_TIMES = 17;
    static constexpr int ACHIEVE_AVG_X_METRES_IN_Y_RUNS = 18;
    static constexpr int CHEAT_BOY_WITH_MASK_X_TIMES = 19;
    static constexpr int COLLECT_X_COINS = 20;
    static constexpr int DISCOVER_SECRET_BUTTON = 21;
    static constexpr int SWING_LOGO = 22;
    static constexpr int TAKE_X_RUNS = 23;
    static constexpr int EAT_SNACK_X_TIMES = 24;
    static constexpr int USE_TORNADO_X_TIMES = 25;
    static constexpr int HIT_CLOUD_X_TIMES = 26;
    static constexpr int EAT_APPLES_X_TIMES = 27;
    static constexpr int SELL_STACK_OF_EGGS = 28;
    static constexpr int GET_CAUGHT_BY_MUD_X_TIMES = 29;
    static constexpr int SLOW_DOWN_YOUR_CHICKEN_X_TIMES = 30;
    // The highest number. A larger one needs LIMIT raised with it, because update ignores types
    // from LIMIT upwards.
    static constexpr int SHARE_RESULTS_ON_WALL = 31;

    /// One more than the highest number.
    static constexpr int LIMIT = 32;
};

} // namespace qv

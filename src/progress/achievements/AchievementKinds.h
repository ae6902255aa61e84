#pragma once

#include "progress/achievements/BaseAchievement.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace qv {

struct AchievementTable;

/// Which rule an achievement type follows.
struct AchievementKind {
    int type;
    std::unique_ptr<BaseAchievement> (*make)(const BaseAchievement::Setup& setup);
    /// Whether the game service hears of it in steps, and not just once it is unlocked.
    bool hasSteps = false;
};

/// All of them, in the order of their types.
std::span<const AchievementKind> achievementKinds();
/// What the game service calls the type.
std::string_view achievementId(int type);
/// 0 for a type that has none, and nothing for one that the content lacks.
std::optional<int> achievementThreshold(int type, const AchievementTable& content);

} // namespace qv

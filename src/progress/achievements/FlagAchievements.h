#pragma once

#include "progress/achievements/BaseAchievement.h"

namespace qv {

/// An achievement that is in the player's record only once it is complete.
class FlagAchievement : public BaseAchievement {
public:
    using BaseAchievement::BaseAchievement;

    void init() override;

protected:
    void complete();
};

/// Posts a step for each deed, and completes when a lifetime statistic reaches the threshold.
class StatisticSteps final : public FlagAchievement {
public:
    StatisticSteps(const Setup& setup, std::string_view statistic)
        : FlagAchievement(setup), statistic_(statistic) {}

private:
    void advance(double value) override;

    const std::string_view statistic_;
};

/// Unlocks at the first report that meets a condition.
class ConditionalUnlock final : public FlagAchievement {
public:
    using Condition = bool (*)(const Player& player, double value, int threshold);

    ConditionalUnlock(const Setup& setup, Condition condition)
        : FlagAchievement(setup), condition_(condition) {}

private:
    void advance(double value) override;

    const Condition condition_;
};

/// Unlocks at once, outside any batch, and only while the player is signed in.
class InstantUnlock final : public FlagAchievement {
public:
    using FlagAchievement::FlagAchievement;

private:
    void advance(double value) override;
};

} // namespace qv

#pragma once

#include "progress/achievements/BaseAchievement.h"

namespace qv {

/// An achievement with a count of its own in the player's record, complete at its threshold.
class CountedAchievement : public BaseAchievement {
public:
    using BaseAchievement::BaseAchievement;

    void init() override;

protected:
    double& count();
    bool isReached() { return count() >= threshold_; }
    /// Posts the full count too, which makes up for any step that the service has missed.
    void completeIfReached();
};

/// Counts only the deeds that the hub accepts.
class PostThenCount final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double value) override;
};

/// Counts every deed, even offline.
class CountThenPost final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double value) override;
};

/// Counts the collectable power-ups in play at the level that is reported.
class UnlockPowerUps final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double level) override;
};

/// Counts the most second chances taken in any one run.
class UseSecondChanceXTimes final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

    void init() override;

private:
    void advance(double value) override;

    int thisRunVal_ = 0;
};

/// Sums the metres flown, and tells the service nothing until there are enough.
class FlyForXMetres final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double metres) override;
};

/// Counts the social pages liked while signed in, and sends each step at once.
class SocialChicken final : public CountedAchievement {
public:
    static constexpr int PAGES = 2;

    using CountedAchievement::CountedAchievement;

private:
    void advance(double value) override;
};

/// Posts no steps, only the unlock.
class UseTornadoXTimes final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double value) override;
};

/// Posts its steps, but ends in an unlock.
class SellEggXTimes final : public CountedAchievement {
public:
    using CountedAchievement::CountedAchievement;

private:
    void advance(double value) override;
};

} // namespace qv

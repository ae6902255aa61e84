#pragma once

#include "platform/core/Owner.h"
#include "progress/achievements/AchievementTypes.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace qv {

class BaseAchievement;
class Context;

/// The one place that deeds are reported to. It hands each to its kind and passes what the kinds
/// have to say on to the game service: at once on iOS, in batches elsewhere.
class Achievements final : public Owner {
public:
    static constexpr std::string_view DISTANCE_LEADERBOARD = "Distane";
    static constexpr std::string_view COINS_LEADERBOARD = "Coins";

    explicit Achievements(Context& context);
    ~Achievements();

    /// Prepares a run. Whatever was batched since the last flush is sent first.
    void init();
    /// Reports a deed; `type` is one of `AchievementTypes`.
    void update(int type, double value = 1);

    /// These two send a batch and empty it.
    void doPostAchievements();
    void doUnlockAchievements();
    void postOnDistanceBoard(int metres);
    void postOnCoinsBoard(int coins);

    /// Signs in again if the last sign-in succeeded.
    void initService();
    void doInitService();
    void showAchievements();
    void showLeaderBoard();

    // For the kinds. Each returns whether the report was accepted. A batch keeps `id` as a view,
    // so it must be a constant.

    bool postAchievement(int type, int increment, std::string_view id, double max);
    bool postInstantlyAchievement(int type, int increment, std::string_view id, double max);
    bool unlockAchievement(std::string_view id);
    bool unlockInstantlyAchievement(std::string_view id);

private:
    void flush();
    void onCoinsEarned();

    Context& c;
    std::array<std::unique_ptr<BaseAchievement>, AchievementTypes::LIMIT> achievements_;
    std::map<std::string_view, int> incrementAchievements_;
    std::set<std::string_view> unlockAchievements_;
    const bool iOS_;
    // Sampled once, when the hub is made.
    const bool isConnected_;
};

} // namespace qv

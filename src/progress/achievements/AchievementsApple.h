#pragma once

#include "progress/achievements/AchievementService.h"

#include <string>

namespace qv {

class GameCenter;

/// The adapter for the game service of iOS, which measures progress in percent.
class AchievementsApple final : public AchievementService {
public:
    explicit AchievementsApple(Context& context);

    void init() override;
    bool updateAchievement(std::string_view type, int increment, std::string_view id,
                           double max) override;
    bool unlockAchievement(std::string_view id) override;
    void updateLeaderboard(std::string_view name, int value, std::string_view id) override;
    void showLeaderBoard() override;
    void showAchievements() override;

private:
    static constexpr double UNLOCKED_PERCENT = 100;

    bool report(std::string_view id, double percent);
    void show(void (GameCenter::*screen)());
    void onSignedIn(const std::string& event);
    void onSignInFailed(const std::string& event);
    void onScoreSubmitSucceded(const std::string& event);
    void onScoreSubmitFailed(const std::string& event);

    Context& c;
    // Null where the service is not supported.
    GameCenter* service_;
    bool hasController_ = false;
};

} // namespace qv

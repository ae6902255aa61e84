#pragma once

#include "progress/achievements/AchievementService.h"

namespace qv {

class PlayGames;

/// The adapter for a game service that counts steps: Android's, and the desktop's local one.
class AchievementsAndroid final : public AchievementService {
public:
    explicit AchievementsAndroid(Context& context);

    void init() override;
    bool updateAchievement(std::string_view type, int increment, std::string_view id,
                           double max) override;
    bool unlockAchievement(std::string_view id) override;
    void updateLeaderboard(std::string_view name, int value, std::string_view id) override;
    void showLeaderBoard() override;
    void showAchievements() override;
    bool worksOffline() const override;

private:
    void onSignedIn() { recordSignIn(true); }
    void onSignInFailed() { recordSignIn(false); }
    void onSignedOut() { isLoggedIn_ = false; }
    void recordSignIn(bool succeeded);
    bool canShowScreens() const;

    Context& c;
    // Null where the service is not supported.
    PlayGames* service_;
    bool hasClient_ = false;
};

} // namespace qv

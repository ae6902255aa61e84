#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace qv {

/// A game service that measures achievements in percent, as that of iOS does. Each event carries
/// the service's own description of it.
class GameCenter : public EventDispatcher {
public:
    static constexpr Event<std::string> PLAYER_AUTHENTICATED{"playerAuthenticated"};
    static constexpr Event<std::string> PLAYER_NOT_AUTHENTICATED{"playerNotAuthenticated"};
    static constexpr Event<std::string> SCORE_SUBMIT_SUCCEEDED{"scoreSubmitSucceeded"};
    static constexpr Event<std::string> SCORE_SUBMIT_FAILED{"scoreSubmitFailed"};

    /// Replaces the controller that the operations below go through.
    virtual void createController() = 0;
    /// Answers later, with an event.
    virtual void authenticate() = 0;

    /// 100 means unlocked.
    virtual void reportAchievement(std::string_view id, double percent) = 0;
    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard() = 0;
};

} // namespace qv

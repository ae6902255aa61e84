#pragma once

#include "platform/core/EventDispatcher.h"

#include <string_view>

namespace qv {

/// A game service that counts achievements in steps, as Android's does.
class PlayGames : public EventDispatcher {
public:
    static constexpr Event<> SIGN_IN_SUCCEEDED{"signInSucceeded"};
    static constexpr Event<> SIGN_IN_FAILED{"signInFailed"};
    static constexpr Event<> SIGNED_OUT{"signedOut"};

    /// Not every device of a platform has the service installed.
    virtual bool isSupported() = 0;
    virtual bool worksOffline() const { return false; }
    /// Needed once, before anything below.
    virtual void createClient() = 0;
    /// Answers later, with an event.
    virtual void signIn() = 0;

    /// The service unlocks the achievement when its steps are reached.
    virtual void incrementAchievement(std::string_view id, int steps) = 0;
    virtual void unlockAchievement(std::string_view id) = 0;
    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
};

} // namespace qv

#pragma once

#include "platform/core/Owner.h"

#include <memory>
#include <string_view>

namespace qv {

class Context;

/// What the achievement hub needs of a platform's game service. On its own it is a service that
/// does nothing and refuses every report.
class AchievementService : public Owner {
public:
    /// The adapter for this platform, or the do-nothing service when that cannot be made. Off iOS
    /// it also starts the sign-in that is due at start.
    static std::unique_ptr<AchievementService> start(Context& context);

    virtual ~AchievementService() = default;

    /// Starts a sign-in.
    virtual void init() {}
    virtual bool updateAchievement(std::string_view /*type*/, int /*increment*/,
                                   std::string_view /*id*/, double /*max*/) {
        return false;
    }
    virtual bool unlockAchievement(std::string_view /*id*/) { return false; }
    virtual void updateLeaderboard(std::string_view /*name*/, int /*value*/,
                                   std::string_view /*id*/) {}
    virtual void showLeaderBoard() {}
    virtual void showAchievements() {}
    /// Whether the service can be reached without a network.
    virtual bool worksOffline() const { return false; }

    bool isLoggedIn() const { return isLoggedIn_; }

protected:
    bool isLoggedIn_ = false;
};

} // namespace qv

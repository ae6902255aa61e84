/*
 * Chooses the platform's game service and, off iOS, starts its sign-in. A failure to construct it
 * leaves the base service in place, so callers get a usable object.
 */
#include "progress/achievements/AchievementService.h"

#include "app/Console.h"
#include "app/Context.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementsAndroid.h"
#include "progress/achievements/AchievementsApple.h"

#include <utility>

namespace qv {

std::unique_ptr<AchievementService> AchievementService::start(Context& context) {
    if (context.iOS) {
        return std::make_unique<AchievementsApple>(context);
    }
    auto service = std::make_unique<AchievementService>();
    try {
        service = std::make_unique<AchievementsAndroid>(context);
        // The flag is set before init runs, so a sign-in that throws is not tried again by a later
        // start.
        if (!std::exchange(context.mainModel->settings.loggedToGameCenterDuringStart, true)) {
            service->init();
        }
    } catch (const std::exception& error) {
        Console::logWarning("The game service did not start:", error.what());
    }
    return service;
}

} // namespace qv

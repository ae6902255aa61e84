#pragma once

#include "platform/core/Owner.h"

namespace qv {

class Context;
class NotificationScheduler;

/// Calls the player back some days after the game was left. Without a scheduler it does nothing.
class LocalNotifications final : public Owner {
public:
    static constexpr int NOTIF_COMEBACK_1DAY = 2048;
    static constexpr int NOTIF_COMEBACK_2DAY = 2049;
    static constexpr int NOTIF_COMEBACK_3DAY = 2050;
    static constexpr int NOTIF_COMEBACK_WEEK = 2051;
    static constexpr int DAY1_IN_SECONDS = 86400;
    static constexpr int DAY2_IN_SECONDS = 2 * DAY1_IN_SECONDS;
    static constexpr int DAY3_IN_SECONDS = 3 * DAY1_IN_SECONDS;
    /// A working week.
    static constexpr int WEEK_IN_SECONDS = 5 * DAY1_IN_SECONDS;

    explicit LocalNotifications(Context& context);

    void killAllNotifications();
    /// From now on the notices follow the application's life cycle.
    void registerListeners();
    /// Schedules the four notices; each replaces its earlier copy.
    void onExit();

private:
    void onDeactivate();
    void schedule(int id, int delaySeconds);

    Context& c;
    NotificationScheduler* scheduler_;
};

} // namespace qv

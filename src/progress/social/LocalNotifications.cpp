/*
 * Ties four reminders to the application's life cycle: leaving schedules them and coming back
 * cancels them, so they reach only a player who stays away. Nothing happens before
 * registerListeners has been called.
 */
#include "progress/social/LocalNotifications.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "platform/Runtime.h"
#include "platform/host/NotificationScheduler.h"

namespace qv {

LocalNotifications::LocalNotifications(Context& context)
    : c(context), scheduler_(context.runtime.host.services.notifications) {}

void LocalNotifications::killAllNotifications() {
    if (scheduler_) {
        scheduler_->cancelAll();
    }
}

void LocalNotifications::registerListeners() {
    c.runtime.on(Runtime::ACTIVATE, this, &LocalNotifications::killAllNotifications);
    c.runtime.on(Runtime::DEACTIVATE, this, &LocalNotifications::onDeactivate);
    c.runtime.on(Runtime::EXITING, this, &LocalNotifications::onExit);
}

void LocalNotifications::onExit() {
    if (scheduler_) {
        schedule(NOTIF_COMEBACK_1DAY, DAY1_IN_SECONDS);
        schedule(NOTIF_COMEBACK_2DAY, DAY2_IN_SECONDS);
        schedule(NOTIF_COMEBACK_3DAY, DAY3_IN_SECONDS);
        schedule(NOTIF_COMEBACK_WEEK, WEEK_IN_SECONDS);
    }
}

// Clears what is pending before scheduling anew, so the delays count from the latest departure.
void LocalNotifications::onDeactivate() {
    killAllNotifications();
    onExit();
}

// Uses the scheduler unchecked, so callers must test it first, as onExit does. Cancelling by id
// keeps one notice per id: when an exit follows a deactivation, the second round restarts the
// delays and adds no duplicates.
void LocalNotifications::schedule(int id, int delaySeconds) {
    const Notice notice{
        .title = c.i18n->tr("Hey! Don't leave me!"),
        .body = c.i18n->tr("Your chicken hasn't seen you for so long!"),
        .tickerText = c.i18n->tr("Message from your chicken"),
        .delaySeconds = delaySeconds,
        .vibrate = true,
        .playSound = true,
        .soundFile = Sounds::SOUND_DIR + std::string(SoundsEnum::UiLevelUp.files().front()),
    };
    scheduler_->cancel(id);
    scheduler_->schedule(id, notice);
}

} // namespace qv

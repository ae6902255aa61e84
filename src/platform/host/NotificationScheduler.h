#pragma once

#include <string>

namespace qv {

struct Notice {
    std::string title;
    std::string body;
    /// The short text that some devices show in the status bar.
    std::string tickerText;
    int delaySeconds = 0;
    bool vibrate = false;
    bool playSound = false;
    /// Relative to the application's folder.
    std::string soundFile;
};

/// Has the system show notices later, while the application is not running.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void schedule(int id, const Notice& notice) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace qv

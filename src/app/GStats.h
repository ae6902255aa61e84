#pragma once

#include <string>

namespace qv {

class Analytics;
class Context;

/// Usage statistics. On a platform without a tracker every operation does nothing.
class GStats final {
public:
    explicit GStats(Context& c);

    /// Dropped while offline, unless manual dispatch is on.
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, int value = 1);
    void trackView(const std::string& screen);
    /// While on, the platform holds every hit until `dispatch`.
    void switchManualDispatching(bool on);
    /// Sends the held hits, if the device is online.
    void dispatch();

private:
    bool takesHits() const;

    Context& c;
    Analytics* tracker_ = nullptr;
    bool manual_ = false;
};

} // namespace qv

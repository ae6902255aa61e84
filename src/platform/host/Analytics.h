#pragma once

#include <string>

namespace qv {

/// A usage-statistics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Names the account that the hits which follow belong to.
    virtual void useTracker(const std::string& trackerId) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::string& label, int value) = 0;
    virtual void sendView(const std::string& screen) = 0;
    /// While on, hits are held until `dispatch`.
    virtual void setManualDispatch(bool on) = 0;
    virtual void dispatch() = 0;
};

} // namespace qv

#pragma once

#include <string>

namespace qv {

/// What the run asks of the windows directly; everything else goes over the buses.
class HudPort {
public:
    virtual ~HudPort() = default;

    /// Shows or hides the escape-run button. Called at every step, mostly with the same value.
    virtual void heroEscapeRun(bool offered) = 0;
    virtual void enterPause() = 0;
    /// Shows a line, already translated, for a moment.
    virtual void enterStatusWindow(const std::string& text) = 0;
    virtual void enterTutorialFinished() = 0;
    /// Hides or shows the whole window layer, for a picture of the scene alone.
    virtual void setWindowsVisible(bool visible) = 0;
};

} // namespace qv

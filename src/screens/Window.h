#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class EngineContext;
class WindowsManager;

/// A screen that the window manager lays over the main window or the run. It is built once, and by
/// default slides in from the left and out to the right.
class Window : public Container {
public:
    Window(Context& context, EngineContext& engineContext, WindowsManager& manager)
        : c(context), ec(engineContext), wndMgr(manager) {}

    /// Prepares the content and starts the way in; the manager then brings the window to the top.
    virtual void show() { slideIn(); }
    virtual void hide() { slideOut(); }

protected:
    /// Makes the window visible and touchable at once.
    void slideIn(Callback onComplete = nullptr);
    /// Makes the window untouchable at once, and invisible just before `onComplete`. Sliding in
    /// again before that drops both.
    void slideOut(Callback onComplete = nullptr);

    /// Tells a player who is offline so, with a message that is not yet translated.
    bool checkOnline(const char* message = "NO INTERNET CONNECTION");

    /// In layout units.
    double stageWidth() const;
    double stageHeight() const;

    Context& c;
    EngineContext& ec;
    WindowsManager& wndMgr;
};

} // namespace qv

/*
 * Gives windows their common way in and out, with the tweens kept by the manager, and a few
 * services that need the context.
 */
#include "screens/Window.h"

#include "app/Context.h"
#include "app/i18n/I18n.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/host/Device.h"
#include "screens/WindowsManager.h"

namespace qv {

void Window::slideIn(Callback onComplete) {
    setVisible(true);
    setTouchable(true);
    wndMgr.makeIntro(*this, std::move(onComplete));
}

void Window::slideOut(Callback onComplete) {
    // WindowsManager::topWindow() skips untouchable windows, so a veil check right after hide()
    // already sees the window below, though this one is still sliding.
    setTouchable(false);
    wndMgr.makeOutro(*this, [this, onComplete = std::move(onComplete)] {
        setVisible(false);
        if (onComplete) {
            onComplete();
        }
    });
}

bool Window::checkOnline(const char* message) {
    const bool online = c.device.isOnline();
    if (!online) {
        wndMgr.enterStatusWindow(c.i18n->tr(message));
    }
    return online;
}

double Window::stageWidth() const {
    return c.layouts->stageWidth();
}

double Window::stageHeight() const {
    return c.layouts->stageHeight();
}

} // namespace qv

#include "screens/Window.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"
#include "screens/WindowsManager.h"

namespace qv {

void Window::slideIn(Callback onComplete) {
    setVisible(true);
    setTouchable(true);
    wndMgr.makeIntro(*this, std::move(onComplete));
}

void Window::slideOut(Callback onComplete) {
    setTouchable(false);
    wndMgr.makeOutro(*this, [this, onComplete = std::move(onComplete)] {
        setVisible(false);
        if (onComplete) {
            onComplete();
        }
    });
}

double Window::stageWidth() const {
    return c.layouts->stageWidth();
}

double Window::stageHeight() const {
    return c.layouts->stageHeight();
}

} // namespace qv

/*
 * Owns the stack of windows, their slides and the veil. A window counts as open while it is both
 * visible and touchable, and checkBlurBlendOnBack() derives everything else from that: which
 * window is on top, where the veil goes, and what is covered. It therefore has to run after each
 * change to those flags. Building waits until the manager is on the stage, and runs once.
 */
#include "screens/WindowsManager.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "progress/MainModel.h"
#include "progress/social/LocalNotifications.h"
#include "screens/CommonHudComponents.h"
#include "screens/DimmingLayer.h"
#include "screens/StatusWindow.h"
#include "screens/Window.h"
#include "screens/home/MainWindow.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"
#include "ui/DrawnPieces.h"
#include "ui/buttons/BaseButton.h"

#include <algorithm>
#include <utility>

namespace qv {

WindowsManager::WindowsManager(Context& context, EngineContext& engineContext)
    : receipt(context, engineContext), c(context), ec_(engineContext) {
    on(ADDED_TO_STAGE, this, &WindowsManager::onAddedToStage);
}

void WindowsManager::onAddedToStage() {
    off(ADDED_TO_STAGE, this, &WindowsManager::onAddedToStage);
    createWindows();
    stackWindows();
    c.runtime.on(Runtime::KEY_DOWN, this, &WindowsManager::checkKeypress);
}

void WindowsManager::addNewWindow(const std::shared_ptr<Window>& window, bool fitted) {
    window->setVisible(false);
    window->setTouchable(false);
    addChild(window);
    // Fitting comes before the slides are made, because both the intro's target and restX are read
    // from the window's x.
    if (fitted) {
        fitToStage(*window);
    }
    const double offStage = c.layouts->stageWidth();
    Window& sliding = *window;
    windows_[&sliding] = {
        .intro = c.tweens.to(*this, sliding, INTRO_TIME)
                     .value(-offStage, sliding.x(), [&sliding](double x) { sliding.setX(x); })
                     .ease(Ease::CubicOut)
                     .paused(),
        .outro = c.tweens.to(*this, sliding, OUTRO_TIME).x(offStage).ease(Ease::CubicIn).paused(),
        .restX = sliding.x()};
}

void WindowsManager::fitToStage(Window& window) const {
    const double stageWidth = c.layouts->stageWidth();
    const double stageHeight = c.layouts->stageHeight();
    const Rect content = window.localBounds();
    // With the pivot at the content's corner, the position set below is that of the visible
    // content, even if it does not begin at 0, 0.
    window.setPivot(content.x, content.y);
    // The tighter direction decides: a stage of 1200 by 800 and content of 1000 by 400 give 1.2
    // and 2, so the scale is 1.2 times FITTED_SHARE.
    window.setScale(FITTED_SHARE *
                    std::min(stageWidth / content.width, stageHeight / content.height));
    window.setPosition((stageWidth - window.width()) / 2, (stageHeight - window.height()) / 2);
}

void WindowsManager::makeIntro(Window& window, Callback onComplete) {
    const Slides& slides = windows_.at(&window);
    c.s->p(SoundsEnum::UiWindowIntro);
    // Both slides move the same x, so the other one is stopped before this one starts.
    slides.outro.kill();
    window.setX(-c.layouts->stageWidth());
    slides.intro.onComplete(std::move(onComplete)).restart();
}

void WindowsManager::makeOutro(Window& window, Callback onComplete) {
    const Slides& slides = windows_.at(&window);
    c.s->p(SoundsEnum::UiWindowOutro);
    slides.intro.kill();
    // It leaves from wherever it has got to.
    slides.outro.invalidate();
    slides.outro.onComplete(std::move(onComplete)).restart();
}

void WindowsManager::showWindow(Window& window) {
    // The veil stops new touches, but not a second finger that is on a button already.
    BaseButton::dropPressesIn(*this);
    putBelow(window, *commonComponents);
    window.setTouchable(true);
    window.setVisible(true);
    checkBlurBlendOnBack();
    // Has to come after checkBlurBlendOnBack(), which ends by starting the rendering again.
    ec_.engine->pauseRendering();
}

void WindowsManager::checkBlurBlendOnBack() {
    Node* const top = topWindow();
    mainWnd_->setCovered(top != nullptr);
    hudWnd->headerHud->setCoveredBy(top == nullptr ? std::vector<Rect>{} : restingPictures(*top));
    coverWindowsBelowTheTop();
    if (top != nullptr) {
        blur_->raise();
        putBelow(*blur_, *top);
    } else if (blur_->touchable()) {
        blur_->lower();
    } else {
        return;
    }
    ec_.engine->startRendering();
}

std::vector<Rect> WindowsManager::restingPictures(Node& window) const {
    // Where the window will stand once it has slid in, wherever it is now.
    const double shift = windows_.at(&window).restX - window.x();
    std::vector<Rect> pieces = drawnPieces(window, this);
    for (Rect& piece : pieces) {
        piece.x += shift;
    }
    return pieces;
}

Node* WindowsManager::topWindow() const {
    // Searched from the end, as later children are drawn on top.
    const auto top = std::find_if(children().rbegin(), children().rend(), [this](auto& child) {
        return windows_.contains(child.get()) && child->visible() && child->touchable();
    });
    return top == children().rend() ? nullptr : top->get();
}

void WindowsManager::coverWindowsBelowTheTop() {
    bool covering = false;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        const auto found = windows_.find(child->get());
        if (found == windows_.end()) {
            continue;
        }
        Node& window = **child;
        // A window is covered if an open one lies above it. The status window does not count, so
        // with a message over the store over the pause window, the store stays in view and only
        // the pause window fades.
        setCovered(window, found->second, covering);
        covering =
            covering || (window.visible() && window.touchable() && &window != statusWnd_.get());
    }
}

void WindowsManager::setCovered(Node& window, Slides& slides, bool covered) {
    // This runs at each veil check, so an unchanged state must not start the fade anew.
    if (std::exchange(slides.covered, covered) == covered) {
        return;
    }
    slides.cover.kill();
    slides.cover = c.tweens.to(*this, window, COVER_SECONDS).alpha(covered ? 0 : 1);
}

void WindowsManager::putBelow(Node& child, const Node& upper) {
    const std::size_t place = *childIndex(upper);
    // Taking the child out from under `upper` moves `upper` down by one. To put the child at 0
    // below the one at 2, the index is therefore 1; a child from above goes in at `upper`'s own
    // index.
    addChildAt(child.shared_from_this(), *childIndex(child) < place ? place - 1 : place);
}

void WindowsManager::checkKeypress(const KeyPress& press) {
    if (press.key != Key::Back) {
        return;
    }
    // With no HUD there is no run to hold, so the key saves and leaves the game. Otherwise its
    // default is prevented and the engine is suspended, unless a window has popped up.
    if (!hudWnd->visible()) {
        c.mainModel->saveBeforeExit();
        c.notifications->onExit();
        c.runtime.exit();
        return;
    }
    press.preventDefault();
    if (!hudWnd->isAnyWindowPoppedUp) {
        ec_.engine->suspend(true);
    }
}

} // namespace qv

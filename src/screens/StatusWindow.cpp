/*
 * Fits a message onto a small board, slides it in, and starts a timer once it has arrived; the
 * timer slides it out again. The text has to be set before show(), as
 * WindowsManager::enterStatusWindow() does.
 */
#include "screens/StatusWindow.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"
#include "app/content/DefaultValues.h"
#include "screens/WindowsManager.h"
#include "ui/labels/TextFields.h"

namespace qv {

StatusWindow::StatusWindow(Context& context, EngineContext& engineContext, WindowsManager& manager)
    : BoardWindow(context, engineContext, manager,
                  {.title = "STATUS", .titleScale = 0.9, .scale = {0.85, 0.85}, .flowers = false}) {
    header->setY(header->y() + TITLE_DROP);
    const Font& font = c.fonts->getLabelFont();
    message_ = addOnBoard<TextField>({0.5, 0.5}, {}, MESSAGE_BOX.x, MESSAGE_BOX.y, "", font.face,
                                     font.fontSize, font.fontColor);
    message_->centrePivot();
}

void StatusWindow::fillWithText(const std::string& text) {
    // The last message left the field only as wide as its own text, so the full width is restored
    // before the new one is laid out.
    message_->setWidth(MESSAGE_BOX.x);
    message_->setText(text);
    // Only a message too long for the board is drawn smaller.
    shrinkTextToBox(*message_, MESSAGE_SIZE * c.fonts->getLabelFont().fontSize);
    message_->setWidth(message_->textBounds().width + MESSAGE_MARGIN);
    message_->centrePivot();
    placeOnBoard(*message_, {0.5, 0.5});
}

void StatusWindow::show() {
    // Without this, the timer of an earlier message would close the new one too soon.
    staying_.cancelCallbacks();
    slideIn([this] {
        c.timers.after(staying_, c.defaults().statusWindowDuration, [this] { hide(); });
    });
}

void StatusWindow::hide() {
    // The timer calls hide() with no manager method around it, so the window has the veil checked
    // itself.
    slideOut([this] { wndMgr.checkBlurBlendOnBack(); });
}

} // namespace qv

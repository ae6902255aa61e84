/*
 * Builds a board with three picture buttons in a row, each with a label under it. A tap on one
 * slides the board out, saves the player's data and opens that shelf through a member function of
 * the windows manager. Closing with the button goes through `hide`, which also saves but tells the
 * manager to leave the dressroom instead.
 */
#include "screens/shop/dressroom/CustomizeWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/i18n/I18n.h"
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "ui/labels/TextFields.h"

namespace qv {
namespace {

constexpr BoardLook DRESSROOM_BOARD{
    .title = "DRESSROOM", .scale = {0.91, 0.85}, .marginAbove = 150};

} // namespace

CustomizeWindow::CustomizeWindow(Context& context, EngineContext& engineContext,
                                 WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, DRESSROOM_BOARD) {
    addCloseButton([this] { hide(); });
    addEntry(-1, UiTexturesEnum::CUSTOMIZE_HATS, "HATS", &WindowsManager::enterCustomizeHats);
    addEntry(0, UiTexturesEnum::CUSTOMIZE_BODY, "BODIES", &WindowsManager::enterCustomizeBodies);
    addEntry(1, UiTexturesEnum::CUSTOMIZE_SHOES, "SHOES", &WindowsManager::enterCustomizeShoes);
}

void CustomizeWindow::show() {
    slideIn();
    c.gstats->trackEvent("ui", "windowShow", "customizeWindow");
}

void CustomizeWindow::hide() {
    // `leaveCustomize` is handed to the slide as its callback, while the save below runs within
    // this call and does not depend on it.
    slideOut([this] { wndMgr.leaveCustomize(); });
    c.mainModel->saveManager.saveData();
}

void CustomizeWindow::addEntry(int column, std::string_view texture, std::string_view label,
                               void (WindowsManager::*enter)()) {
    const auto open = [this, enter] {
        // Not `hide`: that would give the main window its touches back behind the shelves.
        slideOut();
        c.mainModel->saveManager.saveData();
        std::invoke(enter, wndMgr);
    };
    // Columns -1, 0 and 1 give offsets of -315, 0 and 315 from the board's middle.
    const auto button =
        addOnBoard<TapButton>({0.5, 0.5}, {column * ENTRY_SPACING, -ENTRY_RISE}, c, open, texture);
    button->setScale(ENTRY_SCALE);

    // The label follows the button's own position: 30 + 130 = 160 below it.
    const auto text = makeLabelField(c, c.i18n->tr(label), LABEL_SIZE);
    centreTextAt(*text, {button->x(), button->y() + ENTRY_RISE + LABEL_DROP});
    addChild(text);
}

} // namespace qv

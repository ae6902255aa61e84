/*
 * Collects the items of one type, sorts them by cost and shows a sheet for each on a scrolling
 * strip. The sheets do the buying and dressing, and call back into this window to check the price
 * or to refresh all of them. The window keeps its own typed list of sheets beside the strip, which
 * knows them as plain nodes.
 */
#include "screens/shop/dressroom/ConcreteCustomizeWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "app/i18n/I18n.h"
#include "platform/text/Utf8.h"
#include "screens/WindowsManager.h"
#include "screens/shop/SheetStrip.h"
#include "screens/shop/dressroom/CustomizeElementSheet.h"
#include "ui/buttons/PlankButtons.h"

#include <algorithm>

namespace qv {

// The base is initialised before type_, so the title is made while the argument still holds its
// text.
ConcreteCustomizeWindow::ConcreteCustomizeWindow(Context& context, EngineContext& engineContext,
                                                 WindowsManager& manager, std::string type)
    : ShopWindow(context, engineContext, manager,
                 {.title = toUpper(type).c_str(), .scale = {1.1, 1}, .marginAbove = 150}),
      type_(std::move(type)) {
    addStrip();
    addOnBoard<ButtonGreen>(
        {1, 0}, BACK_OFFSET, c, [this] { backToPrevious(); }, c.i18n->tr("BACK"))
        ->setScale(BACK_SCALE);
    addBalance();
}

void ConcreteCustomizeWindow::show() {
    strip_->start();
    slideIn();
    // The sheets were last brought up to date when built or changed, and the player may differ by
    // now.
    refreshSheets();
    c.gstats->trackEvent("ui", "windowShow", "concreteCustomizeWindow_" + type_);
}

void ConcreteCustomizeWindow::addStrip() {
    std::vector<const CustomizationEntry*> items;
    for (const CustomizationEntry& item : c.cnt->cntCustomizations->customizations) {
        if (item.type == type_) {
            items.push_back(&item);
        }
    }
    // Stable, so items of equal cost keep their content order: costs 300, 100 (A), 100 (B) become
    // A, B, 300.
    std::ranges::stable_sort(items, {}, &CustomizationEntry::cost);
    for (const CustomizationEntry* item : items) {
        sheets_.push_back(std::make_shared<CustomizeElementSheet>(
            c, *item, [this](int price) { return affordsOrOpensStore(price); },
            [this] { refreshSheets(); }));
    }
    strip_ = addOnBoard<SheetStrip>({0, STRIP_Y_SHARE}, {}, c, mainBoard->width(),
                                    SheetStrip::Sheets(sheets_.begin(), sheets_.end()));
    strip_->on(TOUCH, this, &ConcreteCustomizeWindow::onStripTouched);
}

/// A button travels with the finger that drags the strip, so the finger never strays from it.
void ConcreteCustomizeWindow::onStripTouched() {
    if (strip_->wasDragged()) {
        BaseButton::dropPressesIn(*strip_);
    }
}

void ConcreteCustomizeWindow::refreshSheets() {
    for (const auto& sheet : sheets_) {
        sheet->refresh();
    }
}

void ConcreteCustomizeWindow::backToPrevious() {
    slideOut([this] { wndMgr.enterCustomize(); });
}

} // namespace qv

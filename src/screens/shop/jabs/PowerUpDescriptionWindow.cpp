/*
 * Shows one power-up at a time on a board that is built once and refilled. `show` with an id looks
 * up the entry, replaces the header and the page inside a holder at the board's middle, and then
 * shows the window.
 */
#include "screens/shop/jabs/PowerUpDescriptionWindow.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "platform/text/Utf8.h"
#include "screens/WindowsManager.h"
#include "screens/shop/IllustratedText.h"

namespace qv {
namespace {

constexpr BoardLook DESCRIPTION_BOARD{.title = "POWER UP", .flowers = false, .marginAbove = 250};
constexpr IllustratedText::Style DESCRIPTION_STYLE{
    .pictureScale = 1.25, .textSize = 0.75, .textRoom = {740, 480}};

} // namespace

PowerUpDescriptionWindow::PowerUpDescriptionWindow(Context& context, EngineContext& engineContext,
                                                   WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, DESCRIPTION_BOARD),
      elemsHolder_(addOnBoard<Container>({0.5, 0.5}, {})) {
    addCloseButton([this] { wndMgr.exitPowerUpDescription(); }, EXIT_SCALE);
}

void PowerUpDescriptionWindow::show(int powerUpId) {
    const PowerUpEntry& entry = c.cnt->cntPowerUp->entries.at(powerUpId);
    header->setText(c.i18n->tr(entry.title));
    // The page shown before is still in the holder; without this the new one would be drawn over
    // it.
    elemsHolder_->removeChildren();
    elemsHolder_->add<IllustratedText>(c, DESCRIPTION_STYLE, entry.asset,
                                       toUpper(c.i18n->tr(entry.description)));
    // The base window's `show` without arguments, which the header's using-declaration keeps
    // visible beside this overload.
    show();
}

} // namespace qv

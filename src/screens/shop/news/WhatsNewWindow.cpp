/*
 * Shows the player's unseen news one page at a time, each page using up one name from four lists
 * in the model. `hasNews` first drops names that have no content, and `buildNextPage` then takes a
 * name from the first list that still has one. The next button slides the board out and shows it
 * again with another page, or leaves when nothing is left. Each new page begins with `cleanUp`,
 * since that round does not pass through `hide`.
 */
#include "screens/shop/news/WhatsNewWindow.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/Resources.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "platform/text/Utf8.h"
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "screens/shop/IllustratedText.h"
#include "screens/shop/news/EnergyDemo.h"

namespace qv {
namespace {

using NewsList = std::vector<std::string>;

// The window is shown over the run's counters. The room beside the board keeps its flower off
// them where the screen is narrow enough for the board's width to decide its size.
constexpr BoardLook NEWS_BOARD{.title = "WHAT'S NEW",
                               .scale = {1.3, 1.3},
                               .marginAbove = 150,
                               .marginBelow = 150,
                               .marginBeside = 260};
constexpr IllustratedText::Style NEWS_STYLE{
    .pictureScale = 1.5, .textSize = 1, .textRoom = {1020, 560}};
constexpr std::string_view STINKY_EGG_ID = "Zbuk";

/// Whether any entry is left.
template <class Resolve>
bool dropUnknownNews(NewsList& news, Resolve resolve) {
    std::erase_if(news, [&](const std::string& name) {
        const bool unknown = resolve(name) == nullptr;
        if (unknown) {
            Console::logError("Nothing to show as new for", name);
        }
        return unknown;
    });
    return !news.empty();
}

// Pages come from the end of a list. The list must not be empty.
std::string takeLast(NewsList& news) {
    std::string last = std::move(news.back());
    news.pop_back();
    return last;
}

} // namespace

WhatsNewWindow::WhatsNewWindow(Context& context, EngineContext& engineContext,
                               WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, NEWS_BOARD),
      elemsHolder_(addOnBoard<Container>({0.5, 0.5}, {})),
      energyDemo_(std::make_shared<EnergyDemo>(c)) {
    addOnBoard<TapButton>(
        {1, 1}, NEXT_OFFSET, c, [this] { nextTapped(); }, UiTexturesEnum::PLAY_IMG)
        ->setScale(NEXT_SCALE);
}

bool WhatsNewWindow::hasNews() {
    const auto collectable = [this](const auto& id) { return c.cnt->cntCollectables->getById(id); };
    const auto powerUp = [this](const auto& name) { return c.cnt->cntPowerUp->getByName(name); };
    const auto info = [this](const auto& name) {
        return c.staticData->getResourceBitmapData(name);
    };
    // Stopping at the first list that holds a page is enough, since that one is shown next.
    Player& player = c.mainModel->player;
    // `||` stops at the first list with a name left, so the later ones are not checked yet. The
    // order must match that of `buildNextPage`, which looks names up without testing the result.
    return dropUnknownNews(player.newCollectables, collectable) ||
           dropUnknownNews(player.newPowerUps, powerUp) ||
           dropUnknownNews(player.newJABs, powerUp) || dropUnknownNews(player.newActions, info);
}

void WhatsNewWindow::show() {
    cleanUp();
    if (hasNews()) {
        buildNextPage();
    }
    slideIn();
    c.gstats->trackEvent("ui", "window", "whatsNew");
}

void WhatsNewWindow::hide() {
    // The bar stops at once, but the page itself is left in place for the slide out.
    energyDemo_->stop();
    slideOut([this] { cleanUp(); });
}

void WhatsNewWindow::nextTapped() {
    // The name of the page on view has already left its list, so this asks about the pages after
    // it.
    if (hasNews()) {
        slideOut([this] { show(); });
    } else {
        wndMgr.leaveWhatsNew();
    }
}

// Call it only after `hasNews` has returned true: the last branch takes from `newActions` without
// checking that it holds anything.
void WhatsNewWindow::buildNextPage() {
    Player& player = c.mainModel->player;
    NewsList& powerUps = player.newPowerUps.empty() ? player.newJABs : player.newPowerUps;
    if (!player.newCollectables.empty()) {
        showCollectable(*c.cnt->cntCollectables->getById(takeLast(player.newCollectables)));
    } else if (!powerUps.empty()) {
        const PowerUpEntry& entry = *c.cnt->cntPowerUp->getByName(takeLast(powerUps));
        showNew(entry.asset, toUpper(c.i18n->tr(entry.description)));
    } else {
        showNewInfo(takeLast(player.newActions));
    }
}

void WhatsNewWindow::showCollectable(const CollectableEntry& item) {
    // The picture made for the interface is preferred, and the item's own one stands in when none
    // is named.
    const std::string& picture = item.assetUi.empty() ? item.asset : item.assetUi;
    if (item.type != CollectableType::TYPE_FOOD) {
        showNew(picture, toUpper(c.i18n->tr(item.description)));
        return;
    }
    const bool draining = item.id == STINKY_EGG_ID;
    showNew(picture,
            draining ? c.i18n->tr("WATCH OUT! THIS ONE WILL\n COST YOU %0 ENERGY", -item.value)
                     : c.i18n->tr("GRAB AND GET +%0 ENERGY", item.value),
            energyDemo_);
    energyDemo_->start(draining);
}

void WhatsNewWindow::showNew(std::string_view picture, const std::string& text,
                             const std::shared_ptr<Node>& overText) {
    // Set on each page, because `showNewInfo` puts another title on the same header.
    header->setText(c.i18n->tr(NEWS_BOARD.title));
    elemsHolder_->add<IllustratedText>(c, NEWS_STYLE, picture, text, overText);
}

void WhatsNewWindow::showNewInfo(const std::string& name) {
    header->setText(c.i18n->tr("HOW TO FLY?"));
    // Remembered so that `cleanUp` can release this picture's data when the page goes.
    infoName_ = name;
    const auto picture = elemsHolder_->add<Image>(c.staticData->getResourceTexture(name));
    picture->centrePivot();
    // Makes the picture's width a fixed share of the board's: with a share of 0.5, a board of 1000
    // and a picture of 2000, the scale is 0.25.
    picture->setScale(INFO_WIDTH_SHARE * mainBoard->width() / picture->width());
}

void WhatsNewWindow::cleanUp() {
    energyDemo_->stop();
    // The page goes first, so the picture has left the holder before its data is purged.
    elemsHolder_->removeChildren();
    if (!infoName_.empty()) {
        // `exchange` empties the name as it passes it on, so a second `cleanUp`, as when `show`
        // follows `hide`, purges nothing again.
        c.staticData->purgeResourceBitmapData(std::exchange(infoName_, {}));
    }
}

} // namespace qv

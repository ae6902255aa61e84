/*
 * Makes a sheet for each offer that is enabled and not yet liked, and pays coins once its page has
 * been opened. A tap stores the offer and its sheet, starts listening for DEACTIVATE and opens the
 * address; payBonus() then works from the stored pair. sheets_ keeps the sheets for as long as the
 * window lives, so the raw pointer to the tapped one stays valid after the strip has dropped it.
 */
#include "screens/shop/store/StoreWindow.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/Runtime.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementTypes.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "screens/WindowsManager.h"
#include "screens/shop/SheetStrip.h"
#include "screens/shop/store/CoinSheet.h"

#include <array>

namespace qv {

// Pointers to members let one loop and one tap handler serve all offers. The type stands outside
// the unnamed namespace because the header forward-declares it in qv; inside, it would be a
// different type.
struct LikeOffer {
    const char* sku;
    const char* caption;
    std::string DefaultValues::*address;
    bool Store::*liked;
    bool Settings::*enabled;
};

namespace {

constexpr BoardLook STORE_BOARD{.title = "STORE", .scale = {1.2, 0.89}, .marginAbove = 80};

// The buttons' lambdas and pendingOffer_ refer to these entries, so they must outlive the window,
// as constants at namespace scope do.
constexpr std::array LIKE_OFFERS{
    LikeOffer{"vandrelgames", "LIKE \nVANDRELGAMES", &DefaultValues::vandrelgamesFbUrl,
              &Store::likedVandrelgames, &Settings::likeVandrelgamesEnabled},
    LikeOffer{"quorvel", "LIKE \nQUORVEL!", &DefaultValues::quorvelFbUrl, &Store::likedQuorvel,
              &Settings::likeQuorvelEnabled}};

} // namespace

StoreWindow::StoreWindow(Context& context, EngineContext& engineContext, WindowsManager& manager)
    : ShopWindow(context, engineContext, manager, STORE_BOARD) {
    addStrip();
    addChild(header);
    addPlainBalance();
    addCloseButton([this] { wndMgr.leaveStore(); });
}

void StoreWindow::show(Callback leaveCallback) {
    if (leaveCallback) {
        leaveCallbacks_.push_back(std::move(leaveCallback));
    }
    strip_->start();
    slideIn();
    c.gstats->trackView("StoreOpen");
    c.gstats->trackEvent("ui", "window", "store");
}

void StoreWindow::hide() {
    strip_->stop();
    slideOut([this] {
        // The list is emptied before the first call, so a callback that opens the store again adds
        // to a fresh list and not to the one being walked.
        for (const Callback& callback : std::exchange(leaveCallbacks_, {})) {
            callback();
        }
    });
}

void StoreWindow::addStrip() {
    for (const LikeOffer& offer : LIKE_OFFERS) {
        if (!(c.mainModel->store.*offer.liked) && c.mainModel->settings.*offer.enabled) {
            sheets_.push_back(std::make_shared<CoinSheet>(
                c, [this, &offer](BaseButton& sheet) { likeTapped(offer, sheet); }, LIKE_BONUS,
                c.i18n->tr(offer.caption)));
        }
    }
    strip_ = addOnBoard<SheetStrip>({0, STRIP_Y_SHARE}, {}, c, mainBoard->width(),
                                    SheetStrip::Sheets(sheets_.begin(), sheets_.end()));
    strip_->onScrolled = [this] {
        for (const auto& sheet : sheets_) {
            sheet->unmark();
        }
    };
}

void StoreWindow::likeTapped(const LikeOffer& offer, Node& sheet) {
    // The drag test comes first, so a drag ends here without the online check.
    if (!strip_->wasTap() || !checkOnline("YOU NEED TO BE ONLINE")) {
        return;
    }
    const std::string& address = c.defaults().*offer.address;
    if (address.empty()) {
        Console::logError("No address for the store's offer", offer.sku);
        return;
    }
    // The pair and the listener must be in place before openUrl(), since opening the page may
    // itself send the game to the background.
    pendingOffer_ = &offer;
    onDeactivateSheet_ = &sheet;
    c.runtime.on(Runtime::DEACTIVATE, this, &StoreWindow::payBonus);
    c.device.openUrl(address);
}

void StoreWindow::payBonus() {
    // Listening stops first, so one registration pays once.
    c.runtime.off(Runtime::DEACTIVATE, this, &StoreWindow::payBonus);
    c.mainModel->player.addCoins(LIKE_BONUS);
    // The flag keeps the offer out of addStrip() when the window is next built; removeSheet()
    // takes it out of the present one.
    c.mainModel->store.*pendingOffer_->liked = true;
    ec.gameState->gsc.achievements->update(AchievementTypes::SOCIAL_CHICKEN);
    strip_->removeSheet(*onDeactivateSheet_);
}

} // namespace qv

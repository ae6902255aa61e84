/*
 * Lays out the power-up tiles beside a panel for the chosen one, sells its levels and announces a
 * newly available power-up. makeActive() is the centre: taps, opening, purchases and the end of an
 * unlock animation all pass through it, and it brings tiles, panel and texts into line with the
 * player's state. updateAll() compares the tiles with seenIds_ and leaves the first new one in
 * toNotify_, which show() consumes.
 */
#include "screens/shop/upgrades/UpgradeWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/Fonts.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/text/Utf8.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementTypes.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "screens/shop/upgrades/UpgradePowerUpProgress.h"
#include "screens/shop/upgrades/UpgradeWidget.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/labels/TextFields.h"

#include <array>

namespace qv {
namespace {

constexpr BoardLook UPGRADES_BOARD{.title = "UPGRADES", .scale = {1.35, 1.35}, .marginAbove = 100};
constexpr std::array GRID_NAMES{"speedUp", "magness", "coins", "battery", "worm", "clock"};

} // namespace

UpgradeWindow::UpgradeWindow(Context& context, EngineContext& engineContext,
                             WindowsManager& manager)
    : ShopWindow(context, engineContext, manager, UPGRADES_BOARD) {
    // Tiles and details must both exist before makeActive(), which uses the tile list, the
    // progress panel and both texts. If the first power-up is available at level 0, that call
    // already unlocks it while the window is being built.
    addTiles();
    addDetails();
    addBalance();
    addCloseButton([this] { hide(); }, EXIT_SCALE);
    makeActive(*upgradeWidgets_.front());
    ec.hudMediator->wndToWnd.on(WndToWndMediator::ASK_UPGRADES_INDICATOR, this,
                                &UpgradeWindow::onIndicatorAsked);
}

void UpgradeWindow::show() {
    slideIn();
    updateAll();
    makeActive(*upgradeWidgets_.front());
    // Taking the pointer clears it, so the tile is announced once and updateAll() can record
    // another. makeActive() unlocks the power-up and shows its offer; hideDescription() then
    // covers that with the locked text until the animation ends and selects the tile again.
    if (UpgradeWidget* const tile = std::exchange(toNotify_, nullptr)) {
        makeActive(*tile);
        progress_->hideDescription(tile->powerUp);
        tile->animateUnlock();
    }
    c.gstats->trackEvent("ui", "window", "upgrades");
}

void UpgradeWindow::hide() {
    slideOut([this] { wndMgr.leaveUpgrade(); });
}

void UpgradeWindow::addTiles() {
    const ContentPowerUps& powerUps = *c.cnt->cntPowerUp;
    for (std::size_t index = 0; index < GRID_NAMES.size(); ++index) {
        const std::size_t row = index / TILES_PER_ROW;
        // Fills row by row: index 3 is row 1, column 1, at x = 330 + 272 = 602 and y = 238 + 282 =
        // 520.
        const Point at{FIRST_TILE_AT.x +
                           TILE_SPACING.x * static_cast<double>(index % TILES_PER_ROW),
                       FIRST_TILE_AT.y + TILE_SPACING.y * static_cast<double>(row)};
        const auto tile = addOnBoard<UpgradeWidget>(
            {0, 0}, at, c, powerUps.entries.at(powerUps.idOf(GRID_NAMES[index])),
            [this, index] { makeActive(*upgradeWidgets_[index]); });
        if (tile->update()) {
            seenIds_.insert(tile->powerUp.id);
        }
        upgradeWidgets_.push_back(tile);
    }
}

void UpgradeWindow::addDetails() {
    progress_ = addOnBoard<UpgradePowerUpProgress>({0, 0}, {DETAILS_X, PROGRESS_Y}, c,
                                                   [this] { upgradeTapped(); });
    title_ = addOnBoard<LabelAloneComp>({0, 0}, {DETAILS_X, TITLE_Y}, c);
    title_->textfield->setColor(Font::COLOR_GOLDEN_YELLOW);

    description_ = makeLabelField(c, "", DESCRIPTION_SIZE);
    description_->setWidth(DESCRIPTION_ROOM.x);
    description_->setHeight(DESCRIPTION_ROOM.y);
    description_->centrePivot();
    addChild(description_);
    placeOnBoard(*description_, {0, 0}, {DETAILS_X, DESCRIPTION_Y});
}

void UpgradeWindow::updateAll() {
    for (const auto& tile : upgradeWidgets_) {
        // The order of the tests matters. Each tile is refreshed, and each available one is
        // entered as seen even when toNotify_ is already set. If two become available together,
        // the first is announced and the second merely counts as seen.
        if (tile->update() && seenIds_.insert(tile->powerUp.id).second && toNotify_ == nullptr) {
            toNotify_ = tile.get();
        }
    }
}

void UpgradeWindow::onIndicatorAsked() {
    updateAll();
    // toNotify_ stays set until show() takes it, so repeated questions get the same answer.
    if (toNotify_ != nullptr) {
        ec.hudMediator->wndToWnd.refreshUpgradesIndicator();
    }
}

void UpgradeWindow::makeActive(UpgradeWidget& tile) {
    active_ = &tile;
    const PowerUpEntry& powerUp = tile.powerUp;
    if (tile.isAvailable()) {
        Player& player = c.mainModel->player;
        // The unlock must come before progress_->update() and tile.activate(), which both read the
        // level.
        if (player.powerUpLevel(powerUp.id) == 0) {
            player.unlockPowerUp(powerUp.id);
        }
        progress_->update(powerUp);
    } else {
        progress_->hideDescription(powerUp);
        progress_->hideHint();
    }
    for (const auto& other : upgradeWidgets_) {
        if (other.get() != &tile) {
            other->deactivate();
        }
    }
    tile.activate();
    title_->setText(c.i18n->tr(powerUp.title));
    description_->setText(toUpper(c.i18n->tr(powerUp.description)));
    // Passes the full font size rather than the field's present one, which a longer description
    // may have reduced.
    shrinkTextToBox(*description_, DESCRIPTION_SIZE * c.fonts->getLabelFont().fontSize);
}

void UpgradeWindow::upgradeTapped() {
    Player& player = c.mainModel->player;
    const PowerUpEntry& powerUp = active_->powerUp;
    // The price is read before the level rises, since the present level is its index. The button
    // is enabled only below the top level.
    const int price = powerUp.levelUpCost.at(player.powerUpLevel(powerUp.id));
    if (!affordsOrOpensStore(price)) {
        return;
    }
    c.s->p(SoundsEnum::UiUpgradeOrUnlockSfx);
    c.gstats->trackEvent("player", "model", "upgradePowerUp", powerUp.id);
    player.delCoins(price);
    // Counted first, so that the save made by the upgrade holds it too.
    ec.gameState->gsc.achievements->update(AchievementTypes::UPGRADE_POWER_UPS);
    player.levelUpPowerUp(powerUp.id);
    // Redraws stars, price and button from the new level, and disables the button if that was the
    // last one.
    makeActive(*active_);
    progress_->hideHint();
}

} // namespace qv

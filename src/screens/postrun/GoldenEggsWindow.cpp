/*
 * Runs the eggs one at a time through a chain of timers owned by steps_: an egg lands on the
 * stand, the buttons open, a tap sells or breaks it, and that tap books the next step.
 * stats().eggs counts the eggs still waiting, not the one on the stand, so zero after a tap means
 * that was the last. The chain ends in callGameOver or in ressurect, and both hide the window
 * before they hand control on.
 */
#include "screens/postrun/GoldenEggsWindow.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/WorldRows.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/buses/Mediator.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/WindowsManager.h"
#include "screens/postrun/EggStand.h"
#include "ui/ItemPictures.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/LabelAloneComp.h"
#include "world/items/GoldenEggShuffler.h"

namespace qv {

GoldenEggsWindow::GoldenEggsWindow(Context& context, EngineContext& engineContext,
                                   WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, LOOK), price_(c.defaults().goldenEggSellValue) {
    buildCard();
    buildCounter();
    buildButtons();
    stand_ = addOnBoard<EggStand>(CARD_SHARE, {}, c);
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                  &GoldenEggsWindow::onGameOver);
}

void GoldenEggsWindow::buildCard() {
    const auto card = addOnBoard<ImageScaled>(CARD_SHARE, {}, c, UiTexturesEnum::CENTER_BOARD_IMG);
    card->centrePivot();
    card->setWidth(CARD_SIZE.x);
    card->setHeight(CARD_SIZE.y);
}

void GoldenEggsWindow::buildCounter() {
    counterIcon_ = addOnBoard<ImageScaled>({}, COUNTER_ICON_AT, c, UiTexturesEnum::JAJO);
    counterIcon_->centrePivot();
    counterIcon_->setNativeScale(COUNTER_ICON_SCALE);
    counterText_ = addOnBoard<LabelAloneComp>({}, COUNTER_TEXT_AT, c);
    counterText_->setScale(COUNTER_TEXT_SCALE);
}

void GoldenEggsWindow::buildButtons() {
    sellButton_ = addOnBoard<ButtonNormal>(
        SELL_SHARE, {}, c, [this] { sellEgg(); }, c.i18n->tr("SELL FOR %0", price_));
    sellButton_->putExtraTexture(UiTexturesEnum::COIN_SMALL, BUTTON_COIN_SCALE);
    // The stretch is relative to the plank's present width, so a second run would widen it again.
    // With the button's own scale it comes to 1.04 * 1.12, about 1.16 times the original width.
    sellButton_->image->setWidth(sellButton_->image->width() * SELL_PLANK_STRETCH);
    sellButton_->setScale(BUTTON_SCALE);
    breakButton_ = addOnBoard<ButtonGreen>(
        BREAK_SHARE, {}, c, [this] { breakEgg(); }, c.i18n->tr("BREAK"));
    breakButton_->setScale(BUTTON_SCALE);
}

GameStats& GoldenEggsWindow::stats() const {
    return ec.gameState->stats;
}

// With no egg waiting this does nothing, and the window stays out of the way of whoever else
// handles the end of the run.
void GoldenEggsWindow::onGameOver() {
    if (stats().eggs > 0) {
        wndMgr.enterGoldenEggs();
    }
}

void GoldenEggsWindow::show() {
    // A timer left from an earlier showing would otherwise bring in an egg of its own and take one
    // too many off the count.
    steps_.cancelCallbacks();
    slideIn();
    // Both buttons stay shut until the first egg has landed, as there is nothing to sell or break
    // before that.
    setEggReady(false);
    stand_->open();
    refreshCounter();
    nextEggAfter(FIRST_EGG_DELAY);
    c.gstats->trackEvent("ui", "windowShow", "goldenEggs");
}

void GoldenEggsWindow::hide() {
    slideOut();
    stand_->close();
}

void GoldenEggsWindow::nextEggAfter(Millis delay) {
    // Booking on steps_ is what lets show() cancel the step.
    c.timers.after(steps_, delay, [this] { newEggAnimation(); });
}

void GoldenEggsWindow::newEggAnimation() {
    // The count drops as soon as the egg sets off from the counter, but the buttons open only when
    // the stand calls back. With three eggs the counter turns from X 3 to X 2 while the first is
    // on its way.
    stand_->receiveEgg(*counterIcon_, [this] { setEggReady(true); });
    --stats().eggs;
    refreshCounter();
}

void GoldenEggsWindow::refreshCounter() {
    const int waiting = stats().eggs;
    counterText_->setText(c.i18n->tr("X %0", waiting));
    counterText_->setVisible(waiting > 0);
    counterIcon_->setVisible(waiting > 0);
}

// Disabling a button also drops a press that is on it, so each egg gets one action.
void GoldenEggsWindow::setEggReady(bool ready) {
    sellButton_->setEnabled(ready);
    breakButton_->setEnabled(ready);
}

void GoldenEggsWindow::sellEgg() {
    setEggReady(false);
    // The coins are paid at the tap and not at the end of the animation, so the sale doesn't
    // depend on a later timer.
    c.mainModel->player.addCoins(price_);
    stand_->sendEggAway();
    c.s->p(SoundsEnum::UiEggSold);
    // The sold egg left the count when it set off for the stand, so this asks about the others
    // only.
    if (stats().eggs > 0) {
        nextEggAfter(SALE_TIME);
    } else {
        c.timers.after(steps_, SALE_TIME, [this] { callGameOver(); });
    }
    ec.gameState->gsc.achievements->update(AchievementTypes::SELL_STACK_OF_EGGS);
    ec.gameState->credit->eggOpened();
}

void GoldenEggsWindow::breakEgg() {
    const EggReward* drawn = ec.gameState->goldenEggDrawMachine->drawReward();
    const CollectableEntry* reward =
        drawn ? c.cnt->cntCollectables->getById(drawn->collectableId) : nullptr;
    // Covers both an empty draw and an id that the content lacks. Returning before the buttons are
    // disabled leaves the egg on the stand, where it can still be sold or tapped again.
    if (reward == nullptr) {
        Console::logError("A golden egg holds no reward");
        return;
    }
    setEggReady(false);
    c.mainModel->player.statistics.incrementIntValue(PlayerStatsTypes::EGGS_BROKEN, 1);
    stand_->revealReward(*reward, rewardText(*reward, drawn->amount));
    c.s->p(SoundsEnum::UiEggBreak);
    // Must come before goOnAfter, which reads stats().eggs: if the grab changes that count, the
    // next step has to see the new number.
    stats().grab(*reward, drawn->amount);
    goOnAfter(*reward);
    ec.gameState->gsc.achievements->update(AchievementTypes::BREAK_X_EGGS);
    ec.gameState->credit->eggOpened();
}

// An extra life goes first, even with eggs still waiting; their count is left as it is here.
// Otherwise the next egg or the closing follows.
void GoldenEggsWindow::goOnAfter(const CollectableEntry& reward) {
    if (reward.id == "ressurect") {
        c.timers.after(steps_, EXTRA_LIFE_DELAY, [this] { ressurect(); });
    } else if (stats().eggs > 0) {
        nextEggAfter(NEXT_EGG_DELAY);
    } else {
        c.timers.after(steps_, CLOSING_DELAY, [this] { callGameOver(); });
    }
}

// Coins and stars have phrases of their own for one and for many. Anything else gets its title,
// with a count in front only above one: an amount of 3 gives "3 X " and the title, an amount of 1
// the title alone.
std::string GoldenEggsWindow::rewardText(const CollectableEntry& reward, int amount) const {
    const I18n& i18n = *c.i18n;
    if (reward.id == CollectableEntry::COIN_ID) {
        return amount > 1 ? i18n.tr("%0 COINS", amount) : i18n.tr("1 COIN");
    }
    if (reward.id == "Exp") {
        return amount > 1 ? i18n.tr("%0 STARS", amount) : i18n.tr("1 STAR");
    }
    std::string title = reward.title;
    if (title.empty()) {
        const PowerUpEntry* powerUp = c.cnt->cntPowerUp->getById(reward.powerUpId);
        // Nothing else but the egg itself goes without a title.
        title = powerUp ? powerUp->title : "GOLDEN EGG";
    }
    return (amount > 1 ? std::to_string(amount) + " X " : "") + i18n.tr(title);
}

void GoldenEggsWindow::callGameOver() {
    hide();
    ec.hudMediator->stateToWnd.gameOver();
}

void GoldenEggsWindow::ressurect() {
    // Nothing else is pending on steps_ by now: the buttons have been shut since the tap, and this
    // call is the one step that the tap booked.
    hide();
    wndMgr.quitGoldenEgg();
    // The life has waited in the player's stock, since an ignored second-chance offer may still
    // time out behind this window and empty the run's inventory.
    PowerUpCollection& powerUps = *ec.gameState->gsc.powerUp;
    powerUps.addPowerUp(extraLifeId(c));
    powerUps.usePowerUp(extraLifeId(c));
    // Spent, as a life bought on the board is: a crash now must not give it back.
    c.mainModel->saveManager.saveData();
}

} // namespace qv

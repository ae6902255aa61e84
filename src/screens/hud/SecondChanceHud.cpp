/*
 * Runs the offer of another life. A blocked run schedules showLife(), which opens the board and
 * lets the offer stand until a tap, a close or the time-out. A tap uses an owned life, buys one,
 * or goes to the store, from where storeLeft() buys or renews the offer. offer_ decides which of
 * these late calls still count, and close() is the common way back to None with both timers
 * cancelled.
 */
#include "screens/hud/SecondChanceHud.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"
#include "screens/hud/SecondChanceCard.h"
#include "ui/ItemPictures.h"
#include "ui/buttons/SecondChanceButton.h"
#include "world/missions/Missions.h"

namespace qv {

// lifeCost() is called while the card is being built, so powerUpId_ and the game state must
// already be in place.
SecondChanceHud::SecondChanceHud(Context& c, EngineContext& ec, HudWindow& hudWnd)
    : c(c), ec_(ec), hudWnd_(hudWnd), powerUpId_(extraLifeId(c)) {
    card_ = add<SecondChanceCard>(
        c, lifeCost(), [this] { onLifeTapped(); }, [this] { hideLife(); });
    close();

    using Bus = GameStateToWndMediator;
    Bus& bus = ec.hudMediator->stateToWnd;
    bus.on(Bus::BLOCK_PLAYING_HUD, this, &SecondChanceHud::scheduleOffer);
    // A golden egg can free the hero too; a time-out left pending would then end the new life.
    bus.on(Bus::UNBLOCK_PLAYING_HUD, this, &SecondChanceHud::close);
    bus.on(Bus::GAME_OVER, this, &SecondChanceHud::onGameOver);
    bus.on(Bus::HOP_NOTIFY_WHEN_CAUGHT, card_.get(), &SecondChanceCard::showMetresToRecord);
    ec.engine->on(Engine::EVENT_INITIALIZED, this, &SecondChanceHud::close);
    c.mainModel->player.on(Player::EVENT_COINS_ADDED, this, &SecondChanceHud::showBalance);
}

void SecondChanceHud::scheduleOffer() {
    // A second block while one is pending starts the delay afresh instead of making two offers.
    offerDelay_.cancelCallbacks();
    c.timers.after(offerDelay_, OFFER_DELAY, [this] { showLife(); });
}

void SecondChanceHud::showLife() {
    ec_.gameState->gsc.missions->dispatch(MissionTypes::FINISH_GAME_IN_AREA);
    showBalance();
    setVisible(true);
    setTouchable(true);
    hudWnd_.headerHud->setUnderVeil(true);
    // With a window already up, the distance to the record is not asked for.
    if (!hudWnd_.isAnyWindowPoppedUp) {
        ec_.hudMediator->wndToState.askForHopWhenCaught();
    }
    letOfferStand();
}

// Also serves to renew an offer after the store: the wait starts from the beginning and the price
// is read again.
void SecondChanceHud::letOfferStand() {
    offer_ = Offer::Standing;
    timeOut_.cancelCallbacks();
    c.timers.after(timeOut_, c.defaults().gameOverNpcCaughtHeroDuration - OFFSET,
                   [this] { hideLife(); });
    card_->showPrice(lifeCost());
}

void SecondChanceHud::onLifeTapped() {
    // A tap counts only while the offer stands, so a second one during the store visit or after
    // the run's end spends nothing.
    if (offer_ != Offer::Standing) {
        return;
    }
    card_->playOnButton->stopAnimation();
    ec_.hudMediator->wndToState.possibleRessurection();

    if (ownsLife()) {
        useOwnedLife();
    } else if (canAffordLife()) {
        useExtraLife();
    } else {
        offer_ = Offer::WaitingForStore;
        // The offer must not run out while the player is in the store; storeLeft() starts the wait
        // again if the coins still fall short.
        timeOut_.cancelCallbacks();
        hudWnd_.wndMgr.enterStore(guarded([this] { storeLeft(); }));
    }
}

void SecondChanceHud::storeLeft() {
    // The offer may have been closed or have lapsed in the meantime, and then nothing may be
    // bought.
    if (offer_ != Offer::WaitingForStore) {
        return;
    }
    if (canAffordLife()) {
        useExtraLife();
    } else {
        letOfferStand();
    }
}

void SecondChanceHud::useOwnedLife() {
    close();
    PowerUpCollection& powerUps = *ec_.gameState->gsc.powerUp;
    if (!powerUps.hasPowerUp(powerUpId_)) {
        // Moves it out of the player's stock.
        powerUps.addPowerUp(powerUpId_);
    }
    powerUps.usePowerUp(powerUpId_);
    c.mainModel->saveManager.saveData();
}

void SecondChanceHud::useExtraLife() {
    // The price depends on the lives used so far, so the coins are taken before this one is used.
    c.mainModel->player.delCoins(lifeCost());
    c.gstats->trackEvent("player", "model", "useExtraLife");
    close();
    PowerUpCollection& powerUps = *ec_.gameState->gsc.powerUp;
    powerUps.addPowerUp(powerUpId_);
    powerUps.usePowerUp(powerUpId_);
    // A purchase, like any other.
    c.mainModel->saveManager.saveData();
}

void SecondChanceHud::hideLife() {
    // Cancels the time-out before the run is finished, so that it cannot decline a second time.
    close();
    ec_.engine->finish();
    ec_.hudMediator->wndToState.ressurectionAborted();
}

void SecondChanceHud::close() {
    offer_ = Offer::None;
    offerDelay_.cancelCallbacks();
    timeOut_.cancelCallbacks();
    setVisible(false);
    setTouchable(false);
    card_->playOnButton->stopAnimation();
    if (hudWnd_.headerHud) {
        hudWnd_.headerHud->setUnderVeil(false);
    }
}

void SecondChanceHud::onGameOver() {
    // An offer not yet shown is dropped. One already made is marked as lapsed, which leaves the
    // board up but makes taps do nothing.
    offerDelay_.cancelCallbacks();
    if (offer_ != Offer::None) {
        offer_ = Offer::Lapsed;
    }
}

int SecondChanceHud::lifeCost() const {
    const std::vector<int>& prices = c.cnt->cntPowerUp->entries.at(powerUpId_).cost;
    const auto livesUsed = static_cast<std::size_t>(ec_.gameState->stats.secondChanceTimes);
    // Past the end of the list the last price holds: with 100, 200 and 400, the first life costs
    // 100 and the sixth 400. The list must not be empty, or at() throws.
    return prices.at(std::min(livesUsed, prices.size() - 1));
}

bool SecondChanceHud::ownsLife() const {
    return ec_.gameState->gsc.powerUp->hasPowerUp(powerUpId_) ||
           c.mainModel->player.powerUps.hasPowerUp(powerUpId_);
}

bool SecondChanceHud::canAffordLife() const {
    return lifeCost() <= c.mainModel->player.getCoins();
}

void SecondChanceHud::showBalance() {
    card_->showBalance(c.mainModel->player.getCoins());
}

} // namespace qv
